// The standard dialogs, shown modally over the active window.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>

#include "platform/RealServiceParts.h"

namespace platform {
namespace {

// A box shows at most this many characters of its text, and this many of its
// lines.
constexpr qsizetype kShownMost = 1200;
constexpr qsizetype kLinesShownMost = 21;

// The end of the text's first n characters, not inside a surrogate pair.
qsizetype cutBefore(const QString& text, qsizetype n) {
  return n > 0 && text.at(n - 1).isHighSurrogate() ? n - 1 : n;
}

// Stored texts keep carriage returns; Qt's boxes want "\n". Every line break
// counts as one line: CR LF, CR, LF and the Unicode line and paragraph
// separators (which Qt's labels break lines at too). A text too long or of
// too many lines for any screen (one naming a title of thousands of
// characters or hundreds of lines) is shown with its middle left out, so that
// the box and its buttons stay in view.
QString forDisplay(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (const QChar lineBreak : {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
    text.replace(lineBreak, u'\n');
  if (text.count('\n') >= kLinesShownMost) {
    const QStringList lines = text.split('\n');
    const qsizetype kept = kLinesShownMost / 2;  // before and after the mark
    text = lines.first(kept).join('\n') + QStringLiteral("\n\u2026\n") +
           lines.last(kept).join('\n');
  }
  if (text.size() <= kShownMost) return text;
  const qsizetype head = cutBefore(text, kShownMost / 2);
  const qsizetype tail = text.size() - cutBefore(text, text.size() - kShownMost / 2);
  return text.left(head) + QStringLiteral(" \u2026 ") + text.right(tail);
}

// Runs a box showing the text as it stands: texts come from the bank and from
// the user, and are never read as markup.
QMessageBox::StandardButton runBox(QMessageBox::Icon icon, const QString& text,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, QApplication::applicationName(), QString(), buttons,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setText(forDisplay(text));
  box.setDefaultButton(defaultButton);
  return QMessageBox::StandardButton(box.exec());
}

class QtDialogs : public Dialogs {
 public:
  void message(const QString& text) override {
    runBox(QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
  }

  bool askYesNo(const QString& text) override {
    return runBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::Yes) == QMessageBox::Yes;
  }

  QString openFile(const QString& title, const QString& filter) override {
    return openFile(title, filter, QString());
  }
  QString openFile(const QString& title, const QString& filter, const QString& folder) override {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
  }

  std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) override {
    QColor c = QColorDialog::getColor(initial, QApplication::activeWindow(), prompt);
    if (!c.isValid()) return std::nullopt;
    return c;
  }

  QStringList fontFamilies() override {
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    return families;
  }
};

}  // namespace

std::shared_ptr<Dialogs> makeQtDialogs() { return std::make_shared<QtDialogs>(); }

}  // namespace platform
