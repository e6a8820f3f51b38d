#include "platform/PrintDialogFileCheck.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QSignalBlocker>

#include <sys/stat.h>

#include "platform/JobFile.h"
#include "platform/Services.h"

namespace platform {

namespace {
// The dialog's own check of the fields, run by its Print button.
constexpr const char* kDialogsCheck = "_q_checkFields";

// True when the file a name leads to (links followed) may be opened to
// write: a regular file, a folder, or none yet.
bool mayBeOpened(const QString& destination) {
  if (destination.isEmpty()) return false;
  struct stat st {};
  if (::lstat(QFile::encodeName(destination).constData(), &st) != 0) return true;
  return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode);
}

void setQuietly(QLineEdit& field, const QString& text) {
  const QSignalBlocker quiet(&field);
  field.setText(text);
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
  const QPointer<QLineEdit> field = dialog_.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!field || !field->isEnabled()) {  // printed on a printer
    QMetaObject::invokeMethod(&dialog_, kDialogsCheck);
    return;
  }
  const QString typed = field->text();
  const QString chosen = QDir::isRelativePath(typed) ? QDir::homePath() + '/' + typed : typed;
  const QString destination = followLinks(chosen);
  if (!mayBeOpened(destination)) {
    dialogs().message(printoutNotWritten(chosen));
    return;
  }
  // The dialog's check is given the file the name leads to, in its field
  // meanwhile: it makes a file to try the name and removes it again by the
  // name it was given, which for a link to no file would take the link away
  // and leave the file. The printer then takes the name chosen, so that a
  // link stays one, and the field shows the name as typed again.
  chosen_ = chosen;
  setQuietly(*field, destination);
  QMetaObject::invokeMethod(&dialog_, kDialogsCheck);
  if (field) setQuietly(*field, typed);
}

}  // namespace platform
