#include "platform/PrintDialogFileCheck.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileIdentity.h"
#include "platform/JobFile.h"
#include "platform/RegularFiles.h"
#include "platform/Services.h"

namespace platform {

namespace {
// The dialog's own check of the fields, run by its Print button. It skips
// its part about the file while the file name field is disabled.
constexpr const char* kDialogsCheck = "_q_checkFields";

// How often a name is looked at again that changes under each look (another
// program swapping files there) before it is refused.
constexpr int kMostLooks = 40;

// Opening a file never waits for another program, nor makes a terminal the
// program's own.
constexpr int kNeverWaits = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The dialog's own words, as it translates them.
constexpr const char* kIsAFolder = QT_TRANSLATE_NOOP("QPrintDialog", "%1 is a directory.\nPlease choose a different file name.");
constexpr const char* kNotWritable =
    QT_TRANSLATE_NOOP("QPrintDialog", "File %1 is not writable.\nPlease choose a different file name.");
constexpr const char* kOverwrite = QT_TRANSLATE_NOOP("QPrintDialog", "%1 already exists.\nDo you want to overwrite it?");
QString dialogsText(const char* text, const QString& file) {
  return QCoreApplication::translate("QPrintDialog", text).arg(file);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }

 private:
  int fd_;
};

// What stands at the path itself (a link is not followed); nothing when
// nothing does or it cannot be told.
std::optional<struct stat> standing(const QByteArray& path) {
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return std::nullopt;
  return st;
}

std::optional<struct stat> opened(const Descriptor& file) {
  struct stat st {};
  if (!file.isOpen() || ::fstat(file.get(), &st) != 0) return std::nullopt;
  return st;
}

bool sameFile(const std::optional<struct stat>& a, const std::optional<struct stat>& b) {
  return a && b && fileIdentity(*a) == fileIdentity(*b);
}
}  // namespace

PrintDialogFileCheck::PrintDialogFileCheck(QPrintDialog& dialog) : dialog_(dialog) {
  // Print (and Return, which presses it) runs this check in place of the
  // dialog's, which this check runs in turn. A dialog made otherwise keeps
  // its own check alone.
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  if (!buttons || !QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) return;
  pressed_ = QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [this] { check(); });
}

PrintDialogFileCheck::~PrintDialogFileCheck() { QObject::disconnect(pressed_); }

void PrintDialogFileCheck::check() {
  chosen_.clear();
  const QLineEdit* field = dialog_.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!field || !field->isEnabled()) {  // printed on a printer
    QMetaObject::invokeMethod(&dialog_, kDialogsCheck);
    return;
  }
  const QString typed = field->text();
  const QString chosen = QDir::isRelativePath(typed) ? QDir::homePath() + '/' + typed : typed;
  if (!takesThePrintout(chosen)) return;
  chosen_ = chosen;
  finishWithoutFileCheck();
}

bool PrintDialogFileCheck::takesThePrintout(const QString& chosen) {
  for (int looks = 0; looks < kMostLooks; ++looks) {
    switch (look(chosen)) {
      case Found::takesThePrintout:
        return true;
      case Found::refused:
        return false;
      case Found::changed:
        // A box was up or another program moved files meanwhile: the name
        // is checked again as it stands now, unless the dialog has ended.
        if (!dialog_.isVisible()) return false;
        break;
    }
  }
  dialogs().message(printoutNotWritten(chosen));
  return false;
}

PrintDialogFileCheck::Found PrintDialogFileCheck::look(const QString& chosen) {
  const QString destination = followLinks(chosen);
  if (destination.isEmpty()) {  // links in a loop
    dialogs().message(printoutNotWritten(chosen));
    return Found::refused;
  }
  const QByteArray path = QFile::encodeName(destination);
  const std::optional<struct stat> seen = standing(path);
  if (!seen) return lookAtNewFile(destination);
  if (S_ISLNK(seen->st_mode)) return Found::changed;  // a link put there since it was followed
  if (S_ISDIR(seen->st_mode)) {
    ask(dialogsText(kIsAFolder, destination), false);
    return Found::refused;
  }
  // A pipe, a socket or a device is never opened, not even for a look.
  if (!S_ISREG(seen->st_mode)) {
    dialogs().message(printoutNotWritten(chosen));
    return Found::refused;
  }
  // Opened to write as a regular file only, which never opens anything
  // else put at the name since the look (that is looked at afresh).
  const Descriptor written(openRegularFile(path.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | kNeverWaits, 0));
  const std::optional<struct stat> found = opened(written);
  if (!found) {
    if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENXIO || errno == EISDIR) return Found::changed;
    ask(dialogsText(kNotWritable, destination), false);
    return Found::refused;
  }
  if (!ask(dialogsText(kOverwrite, destination), true))
    return Found::refused;
  if (!dialog_.isVisible()) return Found::refused;  // the dialog ended under the question
  // The answer is for the file asked about: where the name leads to another
  // by now, the name is checked again.
  if (followLinks(chosen) != destination || !sameFile(standing(path), found)) return Found::changed;
  return Found::takesThePrintout;
}

PrintDialogFileCheck::Found PrintDialogFileCheck::lookAtNewFile(const QString& destination) {
  // Made only where nothing stands, and removed again only while the name
  // still names the file made.
  const QByteArray path = QFile::encodeName(destination);
  const Descriptor made(openRegularFile(path.constData(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | kNeverWaits, 0666));
  if (!made.isOpen()) {
    if (errno == EEXIST) return Found::changed;
    ask(dialogsText(kNotWritable, destination), false);
    return Found::refused;
  }
  if (sameFile(standing(path), opened(made))) ::unlink(path.constData());
  return Found::takesThePrintout;
}

bool PrintDialogFileCheck::ask(const QString& text, bool question) {
  // As the dialog's own boxes are made (QMessageBox::warning and ::question),
  // the name shown as it is written.
  QMessageBox box(question ? QMessageBox::Question : QMessageBox::Warning, dialog_.windowTitle(), text,
                  QMessageBox::NoButton, &dialog_);
  box.setTextFormat(Qt::PlainText);
  if (question) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
  }
  const QMetaObject::Connection ended =
      QObject::connect(&dialog_, &QDialog::finished, &box, [&box] { box.done(QMessageBox::No); });
  box.exec();
  QObject::disconnect(ended);
  return question && box.standardButton(box.clickedButton()) == QMessageBox::Yes;
}

void PrintDialogFileCheck::finishWithoutFileCheck() {
  // The dialog's check leaves the file alone while its field is disabled;
  // the printer to file is known by the printer chosen, not by the field.
  // The field is enabled again afterwards, and takes the keyboard back if it
  // had it (disabling it passes the keyboard on).
  const QPointer<QLineEdit> field = dialog_.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!field) return;
  const bool hadKeyboard = dialog_.focusWidget() == field;
  field->setEnabled(false);
  QMetaObject::invokeMethod(&dialog_, kDialogsCheck);
  if (!field) return;
  field->setEnabled(true);
  if (hadKeyboard) field->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform
