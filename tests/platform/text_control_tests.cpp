// The text controls give back exactly what they were given and what was
// typed, copied and pasted, at any length, a paste less its control
// characters, by whatever way it comes; a text area's contextual menu
// lists each entry once; a text area shows all its text in its colour,
// breaks its lines between words (beside runs with no place to break a line
// while they cost little to lay out) and shows its scroll bar as its text
// needs it.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/Controls.h"
#include "platform/SpellMarker.h"
#include "support/Mouse.h"
#include "support/SpellMarks.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace platform;

namespace {
// A long text with carriage-return breaks and no-break spaces.
QString longText(int length) {
  QString t;
  while (t.size() < length) t += QString("Line\u00A0%1 of a long text.\r").arg(t.size());
  return t.left(length);
}
// Distinct words, blank after blank, of about the given length.
QString wordsText(int length) {
  QString t;
  for (int i = 0; t.size() < length; ++i) t += QString("word%1 ").arg(i);
  return t;
}

// The lines of the area's text as laid out: the first word broken between
// two lines although it is no wider than a line (a bar marks the break), or
// none; and whether every line fits the area's width.
struct Lines {
  QString brokenWord;
  bool fit = true;
};
Lines linesOf(const TextArea& area) {
  Lines out;
  QTextDocument& doc = *area.document();
  doc.documentLayout()->blockBoundingRect(doc.lastBlock());  // lays all of it out
  const QFontMetricsF metrics(doc.defaultFont());
  for (QTextBlock block = doc.firstBlock(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    out.fit = out.fit && layout->lineCount() > 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      out.fit = out.fit && line.naturalTextWidth() <= area.viewport()->width();
      const int end = line.textStart() + line.textLength();
      if (i + 1 == layout->lineCount() || text.at(end - 1).isSpace() || !out.brokenWord.isEmpty()) continue;
      // A word of ten times the line's characters is wider than the line.
      const qsizetype most = 10 * line.textLength();
      qsizetype from = end, to = end;
      while (from > 0 && !text.at(from - 1).isSpace() && to - from < most) --from;
      while (to < text.size() && !text.at(to).isSpace() && to - from < most) ++to;
      if (to - from < most && metrics.horizontalAdvance(text.mid(from, to - from)) <= line.width())
        out.brokenWord = text.mid(from, end - from) + "|" + text.mid(end, to - end);
    }
  }
  return out;
}

QString entryName(const QAction* a) {
  QString t = a->text();
  t.truncate(t.indexOf('\t') < 0 ? t.size() : t.indexOf('\t'));
  return t.remove('&').trimmed().toLower();
}
// Control characters among a tab and line breaks of each kind.
const QString kPasted = QString::fromUtf16(u"\u0001a\u001B\u007Fb\tc\r\nd\u0085\re\u009B\u0008\nf\u000C");
// The control ("area", "field" or "combo box", an editable one; the row's
// name begins with it), the way of pasting of each row, the text pasted and
// what the control keeps of it: no control character but the tab and the
// line breaks, each line break one line feed (the area writes the breaks of
// a text given none so; a one-line field holds no carriage return). A
// one-line field has rows of a lone CR and of a CR LF as well.
void pasteRows(const QStringList& ways) {
  QTest::addColumn<QString>("way");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("kept");
  for (const QString control : {"area", "field", "combo box"})
    for (const QString& way : ways) {
      const QByteArray row = (control + ", " + way).toUtf8();
      QTest::addRow("%s", row.constData()) << way << kPasted << "ab\tc\nd\ne\nf";
      if (control == "area") continue;
      QTest::addRow("%s, lone CR", row.constData()) << way << "B\rC\r" << "B\nC\n";
      QTest::addRow("%s, CR LF", row.constData()) << way << "B\r\nC\r\n" << "B\nC\n";
    }
}

// "one" given to the control, "x" typed at its end, the row's text brought
// there the row's way, "y" typed: the control holds what it keeps of the
// text between them, and Undo takes back "y", the paste and "x", one by one.
void pasteIntoControl() {
  QFETCH(QString, way);
  QFETCH(QString, pasted);
  QFETCH(QString, kept);
  testsupport::TestEnv env;
  QGuiApplication::clipboard()->setText(pasted);
  if (QGuiApplication::clipboard()->supportsSelection())
    QGuiApplication::clipboard()->setText(pasted, QClipboard::Selection);
  TextArea area;
  TextField field;
  ComboBox combo;
  for (Control* c : std::initializer_list<Control*>{&area, &field, &combo}) c->apply(ControlSettings{});
  area.setReadOnly(false);
  const QString tag = QTest::currentDataTag();
  const bool inArea = tag.startsWith("area");
  // The one-line field that takes the text: the field, or the combo box's.
  QLineEdit* line = tag.startsWith("combo box") ? combo.lineEdit() : &field;
  QWidget* control = inArea ? static_cast<QWidget*>(&area) : line == &field ? static_cast<QWidget*>(&field) : &combo;
  const auto text = [&] { return inArea ? area.text() : line->text(); };
  control->resize(300, inArea ? 100 : 30);
  control->show();
  QVERIFY(QTest::qWaitForWindowExposed(control, testsupport::kWaitBound));
  inArea ? area.setText("one") : line->setText("one");
  area.moveCursor(QTextCursor::End);
  line->end(false);
  QTest::keyClick(control, Qt::Key_X);
  // (Past the end of the text: where it ends.)
  const QPoint end = inArea ? area.cursorRect().center() + QPoint(20, 0) : QPoint(line->width() - 5, line->height() / 2);

  if (way == "Ctrl+V") {
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
  } else if (way == "Shift+Insert") {
    QTest::keyClick(control, Qt::Key_Insert, Qt::ShiftModifier);
  } else if (way == "menu Paste") {
    if (inArea) {
      const std::unique_ptr<QMenu> menu = area.contextMenu(area.cursorRect().center());
      const qsizetype paste = testsupport::menuEntries(*menu).indexOf("Paste");
      QVERIFY(paste >= 0);
      menu->actions().at(paste)->trigger();
    } else {
      QVERIFY(testsupport::pickFromContextMenu(control, QPoint(5, 5), "Paste"));
    }
  } else if (way == "middle click") {
    QTest::mouseClick(inArea ? area.viewport() : line, Qt::MiddleButton, {}, end);
  } else {
    QVERIFY(testsupport::dropText(inArea ? area.viewport() : line, end, pasted));
  }
  QCOMPARE(text(), "onex" + kept);
  QTest::keyClick(control, Qt::Key_Y);
  QCOMPARE(text(), "onex" + kept + "y");
  // (A drop is the toolkit's own step of undo.)
  if (way == "drop") return;
  for (const QString& undone : {"onex" + kept, QString("onex"), QString("one")}) {
    inArea ? area.undo() : line->undo();
    QCOMPARE(text(), undone);
  }
}
}  // namespace

class TextControlTests : public QObject {
  Q_OBJECT
 private slots:
  void textAreaGivesBackWhatItHolds_data() {
    QTest::addColumn<QString>("given");
    // What a typed Return becomes; none for a text only given back unedited.
    QTest::addColumn<QString>("typedBreak");
    QTest::newRow("carriage returns") << QString("One\rTwo\r\rThree") << QString("\r");
    QTest::newRow("CR LF") << QString("One\r\nTwo") << QString("\r\n");
    QTest::newRow("line feeds") << QString("One\nTwo\n") << QString("\n");
    QTest::newRow("no break") << QString("One") << QString("\n");
    QTest::newRow("no-break spaces") << QString("\u00A0One\u00A0two\u00A0") << QString("\n");
    QTest::newRow("empty") << QString() << QString("\n");
    QTest::newRow("48,000 characters") << longText(48000) << QString("\r");
    // Carriage returns, CR LF pairs and line feeds mixed in one text.
    QTest::newRow("mixed, line feed first") << QString("One\nTwo\rThree\r\nFour\r\rFive\n") << QString();
    QTest::newRow("mixed, carriage return first") << QString("One\rTwo\r\nThree\nFour\n\r") << QString();
    QTest::newRow("mixed, CR LF first") << QString("One\r\nTwo\rThree\n\r\nFour") << QString();
  }
  void textAreaGivesBackWhatItHolds() {
    QFETCH(QString, given);
    QFETCH(QString, typedBreak);
    testsupport::TestEnv env;
    for (TextArea* area : {new TextArea, static_cast<TextArea*>(new SpellTextArea)}) {
      std::unique_ptr<TextArea> owner(area);
      area->setReadOnly(false);
      area->setText(given);
      QCOMPARE(area->text(), given);
      area->setTextColor(Qt::red);  // formatting changes no character
      area->moveCursor(QTextCursor::End);
      QTest::keyClick(area, Qt::Key_Up, Qt::ShiftModifier);  // nor does a selection
      QCOMPARE(area->text(), given);
      if (typedBreak.isNull()) continue;
      area->moveCursor(QTextCursor::End);
      QTest::keyClick(area, Qt::Key_Return);
      area->insertPlainText("z\u00A0z");
      QCOMPARE(area->text(), given + typedBreak + "z\u00A0z");
      area->selectAll();
      QCOMPARE(area->selText(), area->text());
      // Copied and pasted back, every character comes again.
      const QString typed = area->text();
      QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
      area->moveCursor(QTextCursor::End);
      QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(area->text(), typed + typed);
    }
  }

  // The text colour reaches every character, also the misspelled words the
  // spelling coloured red or all the text in another colour, and the text
  // typed next.
  void textAreaShowsAllItsTextInItsColour_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("the text given in the colour") << QString("given");
    QTest::newRow("misspelled words coloured red") << QString("spelling");
    QTest::newRow("the text in another colour") << QString("other");
  }
  void textAreaShowsAllItsTextInItsColour() {
    QFETCH(QString, before);
    testsupport::TestEnv env;
    env.spelling->ready = true;
    for (TextArea* area : {new TextArea, static_cast<TextArea*>(new SpellTextArea)}) {
      std::unique_ptr<TextArea> owner(area);
      auto* spelling = dynamic_cast<SpellTextArea*>(area);
      if (before == "spelling" && !spelling) continue;  // a plain area has no spelling to colour
      area->setReadOnly(false);
      area->resize(300, 120);
      area->show();
      area->setTextColor(Qt::blue);
      area->setText("Several words of text\r\rand a last line");
      area->setTextColor(Qt::blue);
      if (before == "spelling") {
        spelling->hiliteErrors();
      } else if (before == "other") {
        area->setTextColor(Qt::red);
      }
      QVERIFY(testsupport::redPixels(area) > 0 || before == "given");
      area->setTextColor(Qt::blue);
      QCOMPARE(testsupport::redPixels(area), 0);
      QVERIFY(testsupport::pixelsIn(area, Qt::blue) > 0);
      area->moveCursor(QTextCursor::End);
      QTest::keyClicks(area, " more");
      QCOMPARE(testsupport::redPixels(area), 0);
    }
  }

  // A run far longer than any word is broken between characters to fit the
  // area; words are broken between them, also once such a run was replaced
  // or deleted, within its paragraph or with its paragraph (a next text of
  // fewer paragraphs, the whole text pasted over, the run's line deleted
  // with the line break before it), and before it has come. Undone, the run
  // breaks the words again.
  void textAreaBreaksLinesBetweenWords_data() {
    QTest::addColumn<QString>("run");
    QTest::addColumn<bool>("ownLine");  // the run stands on a line of its own after the words
    QTest::addColumn<QString>("gone");  // "replaced" by the words alone, "deleted" or "pasted" over
    QTest::addColumn<bool>("undone");
    const QString run(20000, 'x');
    QTest::newRow("a word's length") << QString(40, 'x') << false << "replaced" << false;
    QTest::newRow("a run replaced") << run << false << "replaced" << false;
    QTest::newRow("a run deleted") << run << false << "deleted" << false;
    QTest::newRow("a run's line, a next text of fewer lines") << run << true << "replaced" << false;
    QTest::newRow("a run's line, all pasted over") << run << true << "pasted" << false;
    QTest::newRow("a run's line, all pasted over and undone") << run << true << "pasted" << true;
    QTest::newRow("a run's line deleted") << run << true << "deleted" << false;
    QTest::newRow("a run's line deleted and undone") << run << true << "deleted" << true;
  }
  void textAreaBreaksLinesBetweenWords() {
    QFETCH(QString, run);
    QFETCH(bool, ownLine);
    QFETCH(QString, gone);
    QFETCH(bool, undone);
    testsupport::TestEnv env;
    TextArea area;
    area.setReadOnly(false);
    area.resize(300, 200);
    area.show();
    const QString words = wordsText(3000);
    const QString given = words + (ownLine ? "\r" : "") + run;
    area.setText(given);
    QVERIFY(linesOf(area).fit);
    if (gone == "deleted") {
      QTextCursor c = area.textCursor();
      c.movePosition(QTextCursor::End);
      c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, int(given.size() - words.size()));
      area.setTextCursor(c);
      QTest::keyClick(&area, Qt::Key_Backspace);
    } else if (gone == "pasted") {
      QGuiApplication::clipboard()->setText(words);
      QTest::keyClick(&area, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
    } else {
      area.setText(words);
    }
    QCOMPARE(area.text(), words);
    Lines lines = linesOf(area);
    QVERIFY(lines.fit);
    QVERIFY2(lines.brokenWord.isEmpty(), qPrintable(lines.brokenWord));
    QVERIFY(area.document()->firstBlock().layout()->lineCount() > 10);
    if (!undone) return;
    QTest::keyClick(&area, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(area.text(), given);
    lines = linesOf(area);
    QVERIFY(lines.fit);
    QVERIFY(!lines.brokenWord.isEmpty());
  }

  // Ordinary words stay whole beside links, paths and other runs with no
  // place to break a line, while the runs longer than a word, each counted
  // as the square of its length, come to no more than 300,000,000 in all:
  // one run of 17,320 characters, three of 10,000, 75 of 2,000, wherever
  // they stand, as given, typed or pasted. Beyond that the lines break
  // anywhere, words too. Runs that Qt breaks (between ideographs, after
  // hyphens and slashes, between the words of Thai and the syllables of
  // Burmese) cost nothing; Korean breaks at spaces only, Lao at blanks, and
  // Thai letters that form no words nowhere.
  void textAreaKeepsWordsWholeBesideRuns_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("typed");   // at the end of the last run
    QTest::addColumn<QString>("pasted");  // among the words of the middle
    QTest::addColumn<bool>("whole");
    const QString words = wordsText(1500);
    // Words, then each run followed by a blank (or what is given) and words.
    const auto among = [&](const QStringList& runs, const QString& after = " ") {
      QString t = words;
      for (const QString& run : runs) t += run + after + words;
      return t;
    };
    // Runs of the length, the last of its own, with a few words after each.
    const auto many = [](int count, int length, int last) {
      QString t;
      for (int i = 1; i <= count; ++i)
        t += QString(i == count ? last : length, QChar('a' + i % 26)) + " is a run, and these are words: ";
      return t;
    };
    const auto run = [](int length) { return QString(length, 'k'); };
    const auto repeated = [](const QString& piece, int length) {
      return piece.repeated(length / piece.size() + 1).left(length);
    };
    const QString link = "https://example.com/" + run(2001 - 20);
    const QStringList three = {run(10000), run(10000), run(10000)};
    const QStringList threeAndOne = {run(10000), run(10000), run(10001)};
    QTest::newRow("a link of 2,001") << among({link}) << "" << "" << true;
    QTest::newRow("one run of 17,320") << among({run(17320)}) << "" << "" << true;
    QTest::newRow("one run of 17,321") << among({run(17321)}) << "" << "" << false;
    QTest::newRow("three runs of 10,000") << among(three) << "" << "" << true;
    QTest::newRow("10,000, 10,000 and 10,001") << among(threeAndOne) << "" << "" << false;
    QTest::newRow("three of 10,000, in paragraphs") << among(three, "\r") << "" << "" << true;
    QTest::newRow("10,000, 10,000 and 10,001, in paragraphs") << among(threeAndOne, "\r") << "" << "" << false;
    QTest::newRow("75 runs of 1,999") << many(75, 1999, 1999) << "" << "" << true;
    QTest::newRow("75 runs of 2,000") << many(75, 2000, 2000) << "" << "" << true;
    QTest::newRow("74 runs of 2,000 and one of 2,001") << many(75, 2000, 2001) << "" << "" << false;
    const QString ideographs = repeated("\u6F22\u5B57\u306E\u6587", 20000);
    const QString korean = repeated("\uD55C\uAD6D\uC5B4", 20000);
    QTest::newRow("ideographs, 20,000") << among({ideographs}) << "" << "" << true;
    QTest::newRow("hyphenated, 20,000") << among({repeated("well-known-", 20000)}) << "" << "" << true;
    QTest::newRow("a path of 20,000") << among({repeated("/usr/share/doc", 20000)}) << "" << "" << true;
    QTest::newRow("Korean without a space, 20,000") << among({korean}) << "" << "" << false;
    const QString thai = repeated("ภาษาไทยเป็นภาษาราชการของประเทศไทยนักเรียนอ่านหนังสือทุกวัน", 20000);
    QString thaiAlphabet;  // letters that form no words
    for (char16_t c = u'\u0E01'; c <= u'\u0E2E'; ++c) thaiAlphabet += QChar(c);
    QTest::newRow("Thai without a blank, 20,000") << among({thai}) << "" << "" << true;
    QTest::newRow("Thai letters forming no words, 20,000")
        << among({repeated(thaiAlphabet, 20000)}) << "" << "" << false;
    QTest::newRow("Thai with 17,321 letters forming no words")
        << among({thai + repeated(thaiAlphabet, 17321) + thai}) << "" << "" << false;
    QTest::newRow("Thai with 5,000 letters forming no words")
        << among({thai + repeated(thaiAlphabet, 5000) + thai}) << "" << "" << true;
    QTest::newRow("Lao without a blank, 20,000")
        << among({repeated("ພາສາລາວເປັນພາສາທາງການຂອງປະເທດລາວ", 20000)}) << "" << "" << false;
    QTest::newRow("Burmese without a blank, 20,000")
        << among({repeated("မြန်မာဘာသာစကားသည်မြန်မာနိုင်ငံ၏ရုံးသုံးဘာသာစကားဖြစ်သည်", 20000)}) << "" << "" << true;
    QTest::newRow("three of 10,000, a letter typed") << among(three) << "k" << "" << false;
    QTest::newRow("three of 10,000, a letter typed and erased") << among(three) << "k\b" << "" << true;
    QTest::newRow("a link of 2,001 pasted") << words + words << "" << link << true;
    QTest::newRow("a run of 17,321 pasted") << words + words << "" << run(17321) << false;
  }
  void textAreaKeepsWordsWholeBesideRuns() {
    QFETCH(QString, given);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(bool, whole);
    testsupport::TestEnv env;
    TextArea area;
    area.setReadOnly(false);
    area.resize(300, 200);
    area.show();
    area.setText(given);
    QTextCursor c = area.textCursor();
    if (!typed.isEmpty()) {
      c.setPosition(int(given.size() - wordsText(1500).size() - 1));
      area.setTextCursor(c);
      for (const QChar key : typed) QTest::keyClick(&area, key == '\b' ? Qt::Key_Backspace : Qt::Key_K);
    }
    if (!pasted.isEmpty()) {
      c.setPosition(int(given.size() / 2));
      c.movePosition(QTextCursor::StartOfWord);
      area.setTextCursor(c);
      QGuiApplication::clipboard()->setText(pasted + " ");
      QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
      QVERIFY(area.text().contains(pasted));
    }
    const Lines lines = linesOf(area);
    QVERIFY(lines.fit);
    QVERIFY2(lines.brokenWord.isEmpty() == whole, qPrintable(lines.brokenWord));
  }

  // A long paragraph of Thai without a blank is measured, from samples of
  // it, as breaking its lines between its words: far within the area's
  // limit, where as many Latin letters in one run are far over it. (What
  // the measure takes is bench_word_wrap_cost's.)
  void longThaiIsMeasuredFromSamples() {
    const QString phrase = "ภาษาไทยเป็นภาษาราชการของประเทศไทยนักเรียนอ่านหนังสือทุกวัน";
    const QString thai = phrase.repeated(400000 / phrase.size() + 1).left(400000);
    const qint64 thaiCost = WordWrapCost::of(thai);
    QVERIFY2(thaiCost < TextArea::kWordWrapCostLimit / 100, qPrintable(QString::number(thaiCost)));
    QVERIFY(WordWrapCost::of(QString(thai.size(), 'a')) > TextArea::kWordWrapCostLimit);
  }

  // The scroll bar shows while the text is taller than the area, whatever
  // text it replaced.
  void textAreaShowsItsScrollBarAsNeeded_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("shown");
    const QString lines = QString("line\r").repeated(30), longer = wordsText(40000);
    QTest::newRow("short after long") << longer << QString("short") << false;
    QTest::newRow("empty after long") << longer << QString() << false;
    QTest::newRow("long after short") << QString("short") << longer << true;
    QTest::newRow("long after long") << longer << wordsText(30000) << true;
    QTest::newRow("a few lines after short") << QString("short") << lines << true;
    QTest::newRow("a few lines after long") << longer << lines << true;
    QTest::newRow("short after a few lines") << lines << QString("short") << false;
  }
  void textAreaShowsItsScrollBarAsNeeded() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, shown);
    testsupport::TestEnv env;
    TextArea area;
    area.resize(300, 200);
    area.show();
    area.setText(before);
    area.setText(after);
    QCoreApplication::processEvents();
    QCOMPARE(area.verticalScrollBar()->isVisible(), shown);
    QCOMPARE(area.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(area.text(), after);
  }

  // Typed line breaks of an area that was given none follow its setting.
  void textAreaWritesTypedBreaksAsSet() {
    testsupport::TestEnv env;
    TextArea area;
    area.setLineBreak("\r");
    area.setText("One");
    area.moveCursor(QTextCursor::End);
    QTest::keyClick(&area, Qt::Key_Return);
    QTest::keyClicks(&area, "Two");
    QCOMPARE(area.text(), QString("One\rTwo"));
  }

  // A field keeps any length and every character, unless it is declared short.
  void textFieldHoldsAnyLength() {
    testsupport::TestEnv env;
    TextField field;
    const QString text = longText(48000);
    field.setText(text);
    QCOMPARE(field.text(), text);
    field.apply(ControlSettings{});
    field.setText(text);
    QCOMPARE(field.text(), text);
    ControlSettings oneLetter;
    oneLetter.maxLength = 1;
    field.apply(oneLetter);
    field.setText("AB");
    QCOMPARE(field.text(), QString("A"));
  }

  // Whatever pastes or drops text into a field (an editable combo box's
  // too) or an area brings it less
  // its control characters but the tab and the line breaks (the area
  // writes each as its own), at the caret: C0, DEL and C1 controls show
  // nothing. A paste is one step of undo of its own, as the toolkit's is.
  void aPasteBringsNoControlCharacter_data() { pasteRows({"Ctrl+V", "Shift+Insert", "menu Paste", "drop"}); }
  void aPasteBringsNoControlCharacter() { pasteIntoControl(); }

  // The window's Copy, Paste and Cut replace the toolkit's own entries;
  // the toolkit's other entries stay, and nothing is listed twice. (The
  // spell-checking area lists its spelling entries alone: spell_marker_tests.)
  void contextMenuListsEachEntryOnce() {
    testsupport::TestEnv env;
    QAction copy("&Copy"), paste("&Paste"), cut("Cu&t");
    {
      auto owner = std::make_unique<TextArea>();
      TextArea* area = owner.get();
      area->setText("Some text");
      area->selectAll();
      std::unique_ptr<QMenu> plain = area->contextMenu(QPoint(2, 2));
      area->hooks.constructContextualMenu = [&](QMenu& m) {
        m.addAction(&copy);
        m.addAction(&paste);
        m.addAction(&cut);
      };
      std::unique_ptr<QMenu> menu = area->contextMenu(QPoint(2, 2));
      QStringList names;
      for (QAction* a : menu->actions())
        if (!a->isSeparator()) names << entryName(a);
      QCOMPARE(names.removeDuplicates(), 0);
      QVERIFY(names.contains("select all"));
      QCOMPARE(menu->actions().mid(menu->actions().size() - 3),
               (QList<QAction*>{&copy, &paste, &cut}));
      QVERIFY(plain->actions().size() > 3);
    }
  }

  // A key typed raises KeyDown alone. A change the user makes without a key
  // (the toolkit's paste, cut, delete, undo and drop, an input method's
  // commit, a composition started over a selection, which takes it out, a
  // spelling suggestion) raises Edited alone, once. The program's changes (a
  // text given, the colours of the text, marking turned off and on, a word
  // learnt) raise neither, nor does a composition shown and taken away, or
  // the empty composition ibus answers a click with.
  void editedIsTheUsersChangeWithoutAKey_data() {
    QTest::addColumn<int>("keyDowns");
    QTest::addColumn<int>("edits");
    for (const char* control : {"area", "field"}) {
      const auto row = [control](const char* step) -> QTestData& {
        return QTest::addRow("%s: %s", control, step);
      };
      row("key") << 1 << 0;
      row("Ctrl+V") << 2 << 0;  // Ctrl and V
      row("paste") << 0 << 1;
      row("cut") << 0 << 1;
      row("delete") << 0 << 1;
      row("undo") << 0 << 1;
      row("drop") << 0 << 1;
      row("input method's commit") << 0 << 1;
      row("composition over a selection") << 0 << 1;
      row("composition shown and taken away") << 0 << 0;
      row("empty composition") << 0 << 0;
      row("text given") << 0 << 0;
    }
    QTest::newRow("area: suggestion") << 0 << 1;
    QTest::newRow("area: colours") << 0 << 0;
    QTest::newRow("area: marking off and on") << 0 << 0;
    QTest::newRow("area: word learnt") << 0 << 0;
  }
  void editedIsTheUsersChangeWithoutAKey() {
    QFETCH(int, keyDowns);
    QFETCH(int, edits);
    testsupport::TestEnv env;
    env.spelling->ready = true;
    env.spelling->max = 5;
    QGuiApplication::clipboard()->setText("pasted");
    SpellTextArea area;
    TextField field;
    area.apply(ControlSettings{});
    field.apply(ControlSettings{});
    area.setCheckSpelling(true);
    int keysSeen = 0, editsSeen = 0;
    for (Control* c : std::initializer_list<Control*>{&area, &field}) {
      c->hooks.keyDown = [&](const QString&) {
        ++keysSeen;
        return false;
      };
      c->hooks.edited = [&] { ++editsSeen; };
    }
    area.resize(300, 100);
    area.show();
    field.show();
    area.setText("the hart of it");
    area.moveCursor(QTextCursor::End);
    field.setText("one");
    const QString name = QTest::currentDataTag();
    const bool inArea = name.startsWith("area");
    QWidget* control = inArea ? static_cast<QWidget*>(&area) : &field;
    const auto all = [&] { inArea ? area.selectAll() : field.selectAll(); };
    const QString step = name.mid(name.indexOf(": ") + 2);
    const auto text = [&] { return inArea ? area.text() : field.text(); };
    QString before = text();
    if (step == "key") {
      QTest::keyClick(control, Qt::Key_X);
    } else if (step == "Ctrl+V") {
      QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    } else if (step == "paste") {
      inArea ? area.paste() : field.paste();
    } else if (step == "cut") {
      all();
      inArea ? area.cut() : field.cut();
    } else if (step == "delete") {
      all();
      inArea ? area.textCursor().removeSelectedText() : field.del();
    } else if (step == "undo") {
      QTest::keyClick(control, Qt::Key_X);
      keysSeen = editsSeen = 0;
      before = text();
      inArea ? area.undo() : field.undo();
    } else if (step == "drop") {
      QWidget* target = inArea ? area.viewport() : static_cast<QWidget*>(&field);
      QVERIFY(testsupport::dropText(target, inArea ? area.cursorRect().center() : QPoint(30, 5), "dropped"));
    } else if (step == "input method's commit") {
      QInputMethodEvent commit;
      commit.setCommitString("é");
      QCoreApplication::sendEvent(control, &commit);
    } else if (step.startsWith("composition")) {
      if (step.endsWith("selection")) all();
      QInputMethodEvent shown("´", {});
      QCoreApplication::sendEvent(control, &shown);
      QInputMethodEvent gone;
      QCoreApplication::sendEvent(control, &gone);
    } else if (step == "empty composition") {
      QInputMethodEvent empty;
      QCoreApplication::sendEvent(control, &empty);
    } else if (step == "text given") {
      if (inArea) {
        area.setText("given");
        area.setTextHilited("the hart given");
      } else {
        field.setText("given");
      }
    } else if (step == "suggestion") {
      QTextCursor hart(area.document());
      hart.setPosition(5);
      const std::unique_ptr<QMenu> menu = area.contextMenu(area.cursorRect(hart).center());
      QCOMPARE(menu->actions().first()->text(), QString("heart"));
      menu->actions().first()->trigger();
    } else if (step == "colours") {
      area.hiliteErrors(Qt::black);
      area.setTextColor(Qt::blue);
      area.hiliteErrors();
    } else if (step == "marking off and on") {
      area.setCheckSpelling(false);
      area.setCheckSpelling(true);
    } else if (step == "word learnt") {
      area.hiliteErrors();
      learnWord("hart");
    }
    QCoreApplication::processEvents();
    QCOMPARE(keysSeen, keyDowns);
    QCOMPARE(editsSeen, edits);
    // Each change of the user's changed the text.
    if (keyDowns + edits > 0) QVERIFY(text() != before);
  }
};

// A middle click pastes the X selection, which only a desktop's window
// system keeps.
class TextControlMiddleClickTests : public QObject {
  Q_OBJECT
 private slots:
  void middleClickBringsNoControlCharacter_data() { pasteRows({"middle click"}); }
  void middleClickBringsNoControlCharacter() {
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    pasteIntoControl();
  }
};

QUORVANE_TEST(TextControlTests)
QUORVANE_DESKTOP_TEST(TextControlMiddleClickTests)
#include "text_control_tests.moc"
