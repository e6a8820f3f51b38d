// The standard dialogs, shown modally over the active window.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/AskedOver.h"
#include "platform/Isolated.h"
#include "platform/Window.h"
#include "platform/RealServiceParts.h"

namespace platform {
namespace {

// A box shows at most this many characters of its text, and this many of its
// lines.
constexpr qsizetype kShownMost = 1200;
constexpr int kLinesShownMost = 21;

// The screen every box fits, with its frame and buttons and room for a
// desktop's panels: its text takes at most three fifths of its height.
constexpr QSize kScreenFitted(1280, 800);
constexpr double kTextShareOfHeight = 0.6;

// The text's first and last n code units, or as many whole characters as lie
// within them, with a mark for what is left out between them. A cut falls
// between characters as the reader sees them: a letter keeps its accents, an
// emoji its skin tone, a family joined into one its members and a flag both
// its letters.
QString headAndTail(const QString& text, qsizetype n) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  const auto cutAt = [&](qsizetype at, bool onwards) {
    graphemes.setPosition(at);
    if (graphemes.isAtBoundary()) return at;
    return onwards ? graphemes.toNextBoundary() : graphemes.toPreviousBoundary();
  };
  const qsizetype head = cutAt(n, false);
  const qsizetype tail = cutAt(std::max(text.size() - n, head), true);
  // What the head leaves open of a quoted name's isolate, or of its
  // overrides, ends before the mark, and what was open where the tail
  // begins opens again after it: the mark keeps its own direction, and the
  // tail's marks end what they ended in the whole text.
  return text.left(head) + closingMarks(text.left(head)) + QStringLiteral(" \u2026 ") +
         openingMarks(text.left(tail)) + text.mid(tail);
}

// Stored texts keep carriage returns; Qt's boxes want "\n". Every line break
// counts as one line: CR LF, CR, LF, the Unicode line and paragraph
// separators and the marks Qt's text layout ends a paragraph at (U+FDD0 and
// U+FDD1), which the box shows as line breaks too. A text too long or of too
// many lines for any screen (one naming a title of thousands of characters
// or hundreds of lines) is shown with its middle left out.
QString forDisplay(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (const char16_t lineBreak : {u'\r', char16_t(QChar::LineSeparator), char16_t(QChar::ParagraphSeparator),
                                   u'\xfdd0', u'\xfdd1'})
    text.replace(QChar(lineBreak), u'\n');
  if (text.count('\n') >= kLinesShownMost) {
    // The first and the last lines kept, before and after the mark, found
    // where they end and begin: a text of a great many lines is not split
    // into them.
    const qsizetype kept = kLinesShownMost / 2;
    qsizetype headEnd = -1, tailStart = text.size();
    for (qsizetype k = 0; k < kept; ++k) headEnd = text.indexOf('\n', headEnd + 1);
    for (qsizetype k = 0; k < kept; ++k) tailStart = text.lastIndexOf('\n', tailStart - 1);
    text = text.left(headEnd) + QStringLiteral("\n\u2026\n") + text.mid(tailStart + 1);
  }
  return text.size() <= kShownMost ? text : headAndTail(text, kShownMost / 2);
}

// What is left of the box's text once it fits the height of the screen its
// box stands on: a few hundred characters can still lay out taller than any
// screen (tabs stand 80 pixels apart, a wide character may take as much as
// ten narrow ones). The text is laid out as the box's own label lays it out,
// at the narrowest width the box gives it: QMessageBox wraps a text that is
// wider than half the screen (at most 500 pixels), less its icon and margins,
// at that width, and a wider box only takes fewer lines. As much of the
// text's beginning and end is kept as fits, in equal parts.
QString fitToScreen(QMessageBox& box, const QString& text) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label || !box.layout()) return text;
  box.ensurePolished();
  box.layout()->activate();
  const QRect screen = box.screen()->availableGeometry();
  const int boxWidth = std::min(std::min(screen.width(), kScreenFitted.width()) / 2, 500);
  const int width = boxWidth - label->x() - box.layout()->contentsMargins().right();
  const int height = int(std::min(screen.height(), kScreenFitted.height()) * kTextShareOfHeight);
  const bool wrapped = label->wordWrap();
  label->setWordWrap(true);
  const auto fits = [&](const QString& t) {
    label->setText(t);
    return label->heightForWidth(width) <= height;
  };
  QString shown = text;
  if (!fits(text)) {
    // The most characters kept on either side of the mark that fit.
    qsizetype fitting = 0, tooMany = text.size() / 2 + 1;
    while (tooMany - fitting > 1) {
      const qsizetype kept = (fitting + tooMany) / 2;
      (fits(headAndTail(text, kept)) ? fitting : tooMany) = kept;
    }
    shown = headAndTail(text, fitting);
  }
  label->setWordWrap(wrapped);
  return shown;
}

// A box asked over a window. As the box goes (answered, or closed), that
// window takes the front and the keyboard focus back, to the control that
// had the focus, unless the desktop has the keyboard on another program by
// then: the student answered and went there before the program heard of
// the answer. The window asks for them as the box goes, before the program
// goes on, so that a window the student picks a moment later comes after
// it and keeps the front. Another window of this program holding the
// keyboard then is not one gone to: while the box is up the program's other
// windows do not take the keyboard, so that window has kept it since before
// the box, which the student answered before the window manager moved the
// keyboard to it.
class Box : public QMessageBox {
 public:
  Box(Icon icon, StandardButtons buttons, QWidget* owner)
      : QMessageBox(icon, QApplication::applicationName(), QString(), buttons, owner), owner_(owner) {}

  void setVisible(bool visible) override {
    if (visible || !isVisible()) return QMessageBox::setVisible(visible);
    const bool giveBack = owner_ && !ended_ && keyboard().holder(owner_) != Keyboard::Holder::anotherProgram;
    QMessageBox::setVisible(false);
    if (giveBack && owner_->isVisible()) bringToFront(owner_);
  }

  // Ends the box as No (or OK, its only button) would, as the window it was
  // asked over closes: that window takes no front back.
  void end() {
    ended_ = true;
    done(standardButtons() & No ? No : Ok);
  }

 private:
  QPointer<QWidget> owner_;
  bool ended_ = false;
};

// Runs a box showing the text as it stands: texts come from the bank and from
// the user, and are never read as markup. The box is asked over the window in
// front, so that the window manager too gives the front back to that window.
// A box answered before the window manager gave it the keyboard (a quick
// answer while the desktop is busy) can count in Qt as the focus window
// though the keyboard never left that window; Qt destroys the closed box's
// window at once and tells a moment later that the program lost its focus,
// after the window was made active again, and no focus event gives it back:
// the window manager keeps the keyboard on the window while the program has
// no active window and takes no key. The program's watch for a lost focus
// (watchForLostFocus) then makes the window active again, unless the student
// has gone to another window meanwhile.
QMessageBox::StandardButton runBox(QMessageBox::Icon icon, const QString& text,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton) {
  const QPointer<QWidget> owner = windowInFront();
  QMessageBox::StandardButton answer;
  {
    Box box(icon, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(fitToScreen(box, forDisplay(text)));
    box.setDefaultButton(defaultButton);
    answer = runAskedOver(owner, [&box] { box.end(); }, TakesKeyboard::yes,
                          [&box] { return QMessageBox::StandardButton(box.exec()); });
  }
  return answer;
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
  // The dialogs Qt's own getOpenFileName and getColor run, each a loop
  // asked over the window in front.
  QString openFile(const QString& title, const QString& filter, const QString& folder) override {
    QFileDialog dialog(QApplication::activeWindow(), title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const bool chosen = runAskedOver(windowInFront(), [&dialog] { dialog.reject(); }, TakesKeyboard::yes,
                                     [&dialog] { return dialog.exec() == QDialog::Accepted; });
    return chosen ? dialog.selectedFiles().value(0) : QString();
  }

  std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) override {
    QColorDialog dialog(initial, QApplication::activeWindow());
    if (!prompt.isEmpty()) dialog.setWindowTitle(prompt);
    const bool chosen = runAskedOver(windowInFront(), [&dialog] { dialog.reject(); }, TakesKeyboard::yes,
                                     [&dialog] { return dialog.exec() == QDialog::Accepted; });
    if (!chosen || !dialog.selectedColor().isValid()) return std::nullopt;
    return dialog.selectedColor();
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
