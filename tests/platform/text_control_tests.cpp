// The text controls give back exactly what they were given and what was
// typed, at any length; a text area's contextual menu lists each entry once;
// a text area shows all its text in its colour, breaks its lines between
// words (a run far longer than any word between characters) and shows its
// scroll bar as its text needs it.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/Controls.h"
#include "support/SpellMarks.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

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
      qsizetype from = end, to = end;
      while (from > 0 && !text.at(from - 1).isSpace()) --from;
      while (to < text.size() && !text.at(to).isSpace()) ++to;
      if (metrics.horizontalAdvance(text.mid(from, to - from)) <= line.width())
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
  // or deleted, and before it has come.
  void textAreaBreaksLinesBetweenWords_data() {
    QTest::addColumn<QString>("run");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("a word's length") << QString(40, 'x') << false;
    QTest::newRow("a run replaced") << QString(20000, 'x') << false;
    QTest::newRow("a run deleted") << QString(20000, 'x') << true;
  }
  void textAreaBreaksLinesBetweenWords() {
    QFETCH(QString, run);
    QFETCH(bool, deleted);
    testsupport::TestEnv env;
    TextArea area;
    area.setReadOnly(false);
    area.resize(300, 200);
    area.show();
    const QString words = wordsText(3000);
    area.setText(words + run);
    QVERIFY(linesOf(area).fit);
    if (deleted) {
      QTextCursor c = area.textCursor();
      c.movePosition(QTextCursor::End);
      c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, int(run.size()));
      area.setTextCursor(c);
      QTest::keyClick(&area, Qt::Key_Backspace);
      QCOMPARE(area.text(), words);
    } else {
      area.setText(words);
    }
    const Lines lines = linesOf(area);
    QVERIFY(lines.fit);
    QVERIFY2(lines.brokenWord.isEmpty(), qPrintable(lines.brokenWord));
    QVERIFY(area.document()->firstBlock().layout()->lineCount() > 10);
  }

  // Beside a run without a blank as long as lines are broken between words
  // for (in the text as given, in a paragraph of its own, a few of them, or
  // pasted among the words), the words stay whole: only the run, wider than
  // a line, is broken between characters.
  void textAreaKeepsWordsWholeBesideARun_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("pasted");
    const QString run(TextArea::kLongestRunBetweenWords - 1, 'x');
    const QString words = wordsText(1500);
    QTest::newRow("a run, then words") << run + " " + words << QString();
    QTest::newRow("words, a run, words") << words + run + " " + words << QString();
    QTest::newRow("a run in a paragraph of its own") << words + "\r" + run + "\r" + words << QString();
    QTest::newRow("runs between words") << (words + run + " ").repeated(3) + words << QString();
    QTest::newRow("a run pasted among words") << words + words << run;
  }
  void textAreaKeepsWordsWholeBesideARun() {
    QFETCH(QString, given);
    QFETCH(QString, pasted);
    testsupport::TestEnv env;
    TextArea area;
    area.setReadOnly(false);
    area.resize(300, 200);
    area.show();
    area.setText(given);
    if (!pasted.isEmpty()) {
      QTextCursor c = area.textCursor();
      c.setPosition(int(given.size() / 2));
      c.movePosition(QTextCursor::StartOfWord);
      area.setTextCursor(c);
      QGuiApplication::clipboard()->setText(pasted + " ");
      QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
      QVERIFY(area.text().contains(pasted));
    }
    const Lines lines = linesOf(area);
    QVERIFY(lines.fit);
    QVERIFY2(lines.brokenWord.isEmpty(), qPrintable(lines.brokenWord));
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
};

QUORVANE_TEST(TextControlTests)
#include "text_control_tests.moc"
