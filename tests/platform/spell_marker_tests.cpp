// Spelling marked as it is typed, with the real Hunspell word list: a word is
// marked once finished and never while the caret types it, the mark goes when
// the word is corrected or learnt, the text itself never changes; and the
// spell-checking area's contextual menu.
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include "platform/Controls.h"
#include "platform/HunspellSpelling.h"
#include "platform/SpellMarker.h"
#include "support/RealSpelling.h"
#include "support/SpellMarks.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace platform;
using testsupport::lineBox;
using testsupport::markedWords;
using testsupport::menuEntries;
using testsupport::redColumns;
using testsupport::shownOnScreen;

namespace {

// A test home with Hunspell's en_US word list installed as the spelling
// service (its learned-word file in the test's own folder). The test starts
// at a turn of the event loop of its own, as a user's step does: what a test
// before it left for later is done, and the turn's allowance of text to
// check is whole.
struct RealSpelling {
  testsupport::TestEnv env;
  std::shared_ptr<HunspellSpelling> hunspell = std::make_shared<HunspellSpelling>();

  RealSpelling() {
    QCoreApplication::processEvents();
    const QString folder = env.home() + "/dictionary";
    QDir().mkpath(folder);
    QFile::copy("/usr/share/hunspell/en_US.dic", folder + "/en_US.dic");
    QFile::copy("/usr/share/hunspell/en_US.aff", folder + "/en_US.aff");
    hunspell->initialize(folder + "/en_US.dic");
    hunspell->setMaxSuggestions(5);
    Services s = services();
    s.spelling = hunspell;
    install(s);
  }

  // An editable area, shown, marking as typed or not.
  static std::unique_ptr<SpellTextArea> area(const QString& text = {}, bool checking = true) {
    auto a = std::make_unique<SpellTextArea>();
    ControlSettings s;
    s.checkSpelling = checking;
    a->apply(s);
    a->resize(400, 200);
    a->show();
    a->setText(text);
    a->moveCursor(QTextCursor::End);
    return a;
  }
};

void caretAt(QTextEdit* area, int position) {
  QTextCursor c = area->textCursor();
  c.setPosition(position);
  area->setTextCursor(c);
}

// The point of the area's text just inside the word starting at position.
QPoint pointAt(QTextEdit* area, int position) {
  QTextCursor c(area->document());
  c.setPosition(position + 1);
  return area->cursorRect(c).center();
}

// Two areas side by side in one window on the screen, marking as typed.
struct TwoAreas {
  RealSpelling sp;
  QWidget window;
  SpellTextArea* left = new SpellTextArea;
  SpellTextArea* right = new SpellTextArea;

  TwoAreas() {
    auto* row = new QHBoxLayout(&window);
    for (SpellTextArea* a : {left, right}) {
      ControlSettings s;
      s.checkSpelling = true;
      s.scrollBarVertical = true;
      a->apply(s);
      a->setFixedSize(300, 90);
      row->addWidget(a);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWaitBound));
  }
};

// A paragraph longer than the area shows, with the word in it now and then.
QString paragraphWith(const QString& word) {
  QString text;
  for (int i = 0; i < 30; ++i) text += (i % 3 ? "some words " : word + " ");
  return text + "end.";
}

// The red pixels of what the screen shows of the area, and of the area
// painted afresh: a mark missing from the screen tells them apart.
int redShown(QTextEdit* area) {
  const QImage shown = shownOnScreen(area->viewport());
  return testsupport::redPixels(shown, shown.rect());
}
int redPainted(QTextEdit* area) {
  const QImage painted = area->viewport()->grab().toImage();
  return testsupport::redPixels(painted, painted.rect());
}

// Counts the times the area's text is laid out: Qt's layout reports each
// pass over the text (however much of it changed) once.
struct LayoutPasses {
  int count = 0;
  explicit LayoutPasses(QTextEdit* area) {
    QObject::connect(area->document()->documentLayout(), &QAbstractTextDocumentLayout::update, area,
                     [this] { ++count; });
  }
  int since(int before) const { return count - before; }
};

// Whether the block shows any of its text in red.
bool showsRed(const QTextBlock& block) {
  const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
  return std::any_of(formats.begin(), formats.end(),
                     [](const QTextLayout::FormatRange& r) { return r.format.foreground().color() == Qt::red; });
}

// Whether the block's formats show its text at the position in red.
bool redAt(const QTextBlock& block, int at) {
  const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
  return std::any_of(formats.begin(), formats.end(), [at](const QTextLayout::FormatRange& r) {
    return r.start <= at && at < r.start + r.length && r.format.foreground().color() == Qt::red;
  });
}

}  // namespace

class SpellMarkerTests : public QObject {
  Q_OBJECT
 private slots:
  // A word is marked when a separator follows it, the caret leaves it or
  // the area loses the focus; while the caret types it, it is not.
  void typedWordIsMarkedOnceFinished() {
    RealSpelling sp;
    auto a = RealSpelling::area();
    QTest::keyClicks(a.get(), "We recieve");
    QCOMPARE(markedWords(a.get()), QStringList());
    QTest::keyClick(a.get(), ' ');
    QCOMPARE(markedWords(a.get()), QStringList{"recieve"});
    QTest::keyClicks(a.get(), "it importent");
    QTest::keyClick(a.get(), Qt::Key_Left);
    QTest::keyClick(a.get(), Qt::Key_Left);
    QCOMPARE(markedWords(a.get()), QStringList{"recieve"});  // still in the word
    QTest::keyClick(a.get(), Qt::Key_Home);
    QCOMPARE(markedWords(a.get()), QStringList({"recieve", "importent"}));
    QTest::keyClick(a.get(), Qt::Key_End);
    QTest::keyClicks(a.get(), " wroong");
    QTest::keyClick(a.get(), Qt::Key_Return);
    QTest::keyClicks(a.get(), "teh");
    QCOMPARE(markedWords(a.get()), QStringList({"recieve", "importent", "wroong"}));
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(a.get(), &out);
    QCOMPARE(markedWords(a.get()), QStringList({"recieve", "importent", "wroong", "teh"}));
    QCOMPARE(a->text(), QString("We recieve it importent wroong\nteh"));
  }

  // A text given by the program is finished: its misspelled words are marked
  // at once. Correcting a word takes its mark away as the caret leaves it;
  // learning a word from any area's menu takes it away in every area.
  void correctingOrLearningTakesTheMarkAway() {
    RealSpelling sp;
    auto a = RealSpelling::area("They recieve the parcle.");
    auto other = RealSpelling::area("A parcle\nand a recieve");
    QCOMPARE(markedWords(a.get()), QStringList({"recieve", "parcle"}));
    caretAt(a.get(), 8);  // "They rec|ieve"
    QTest::keyClick(a.get(), Qt::Key_Delete);
    QTest::keyClick(a.get(), Qt::Key_Delete);
    QTest::keyClicks(a.get(), "ei");
    QCOMPARE(markedWords(a.get()), QStringList{"parcle"});
    QTest::keyClick(a.get(), Qt::Key_End);
    QCOMPARE(markedWords(a.get()), QStringList{"parcle"});
    QCOMPARE(a->text(), QString("They receive the parcle."));
    caretAt(a.get(), 13);  // the marks after a word typed in move with their words
    QTest::keyClicks(a.get(), "big ");
    QCOMPARE(markedWords(a.get()), QStringList{"parcle"});
    for (int i = 0; i < 4; ++i) QTest::keyClick(a.get(), Qt::Key_Backspace);
    QCOMPARE(markedWords(a.get()), QStringList{"parcle"});
    QCOMPARE(a->text(), QString("They receive the parcle."));

    const std::unique_ptr<QMenu> menu = a->contextMenu(pointAt(a.get(), 17));
    QAction* learn = menu->actions().value(menuEntries(*menu).indexOf("Learn"));
    QVERIFY(learn);
    learn->trigger();
    QCOMPARE(markedWords(a.get()), QStringList());
    QCOMPARE(markedWords(other.get()), QStringList{"recieve"});
    QVERIFY(sp.hunspell->check("parcle"));
  }

  // The marks are drawn over the text: the same keys typed with checking
  // off and on leave the same text, formats and undo steps, and a text given
  // with its own line breaks comes back byte for byte.
  void marksNeverChangeTheText() {
    RealSpelling sp;
    auto on = RealSpelling::area();
    auto off = RealSpelling::area({}, false);
    for (QTextEdit* a : {on.get(), off.get()}) {
      QTest::keyClicks(a, "Importent: recieve teh ");
      QTest::keyClick(a, Qt::Key_Backspace);
      QTest::keyClicks(a, "x!");
    }
    QCOMPARE(markedWords(on.get()), QStringList({"Importent", "recieve", "tehx"}));
    QCOMPARE(markedWords(off.get()), QStringList());
    QCOMPARE(on->text(), off->text());
    QCOMPARE(on->document()->toHtml(), off->document()->toHtml());
    QCOMPARE(on->document()->availableUndoSteps(), off->document()->availableUndoSteps());

    const QString given = "Recieve\r\nthe  parcle\r\n";
    on->setText(given);
    QCOMPARE(markedWords(on.get()), QStringList({"Recieve", "parcle"}));
    QCOMPARE(on->text(), given);
  }

  // A run of letters longer than any word is no word: it is not marked,
  // neither as given nor as a key extends it, while the words around it are
  // (the words of a long text once the program is idle); a run of the
  // longest a word may be still is.
  void aRunLongerThanAnyWordIsNoWord_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("marked");
    QTest::newRow("the longest a word may be") << int(kLongestWord) << true;
    QTest::newRow("one letter longer") << int(kLongestWord + 1) << false;
    QTest::newRow("200,000 letters") << 200000 << false;
  }
  void aRunLongerThanAnyWordIsNoWord() {
    QFETCH(int, length);
    QFETCH(bool, marked);
    RealSpelling sp;
    const QString run = QString("qwrtp").repeated(length / 5 + 1).left(length);
    auto a = RealSpelling::area("We recieve " + run + " teh");
    const QStringList expected = marked ? QStringList({"recieve", run, "teh"}) : QStringList({"recieve", "teh"});
    QTRY_COMPARE_WITH_TIMEOUT(markedWords(a.get()), expected, testsupport::kWaitBound);
    caretAt(a.get(), 11 + length);
    QTest::keyClick(a.get(), 'z');
    QTest::keyClick(a.get(), Qt::Key_End);
    QTRY_COMPARE_WITH_TIMEOUT(markedWords(a.get()), QStringList({"recieve", "teh"}), testsupport::kWaitBound);
    QCOMPARE(a->text(), "We recieve " + run + "z teh");
  }

  // A coloured text of a thousand short lines is laid out a few times, not
  // once a line: given and checked while idle, coloured anew (the lines in
  // view at once, the others while idle) and checked again for a word
  // learnt, each step lays it out once or twice, and each slice of the
  // check while idle once more (the text is about four slices long).
  void shortLinesAreLaidOutOnceAStep() {
    RealSpelling sp;
    QString text;
    for (int i = 0; i < 1000; ++i) text += "the parcle we recieve is the parcle we recieve at the door\n";
    auto a = RealSpelling::area();
    LayoutPasses passes(a.get());
    const auto lastLineRed = [&] { return showsRed(a->document()->lastBlock().previous()); };
    const auto fewPasses = [](int step, int whileIdle) {
      return step <= 3 && whileIdle <= 8 ? QString() : QString("%1 at once, %2 in all").arg(step).arg(whileIdle);
    };
    int before = passes.count;
    a->setTextHilited(text);
    int step = passes.since(before);
    QTRY_COMPARE_WITH_TIMEOUT(markedWords(a.get()).size(), 4000, testsupport::kWaitBound);
    QVERIFY(lastLineRed());
    QCOMPARE(fewPasses(step, passes.since(before)), QString());

    a->setTextColor(Qt::blue);
    QTRY_VERIFY_WITH_TIMEOUT(!lastLineRed(), testsupport::kWaitBound);
    before = passes.count;
    a->hiliteErrors(Qt::black);
    step = passes.since(before);
    QTRY_VERIFY_WITH_TIMEOUT(lastLineRed(), testsupport::kWaitBound);
    QCOMPARE(fewPasses(step, passes.since(before)), QString());

    before = passes.count;
    learnWord("parcle");
    step = passes.since(before);
    QTRY_COMPARE_WITH_TIMEOUT(markedWords(a.get()).size(), 2000, testsupport::kWaitBound);
    QCOMPARE(fewPasses(step, passes.since(before)), QString());
    QVERIFY(lastLineRed());
    QCOMPARE(a->text(), text);
    QCOMPARE(a->document()->availableUndoSteps(), 0);
  }

  // A change of every line's look on a long text of short lines (the
  // colours given, a word learnt, the colours taken away) is painted at once
  // where the user looks, at the text's end, and reaches the other lines a
  // slice at a time while idle: right after the step the first line, far
  // above the view, still has its formats of before, and only later those
  // of the step.
  void aNewLookShowsTheLinesInViewFirst_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("word");  // in every line
    QTest::addColumn<bool>("redBefore");
    QTest::newRow("coloured") << "coloured" << "recieve" << false;
    QTest::newRow("a word learnt") << "learnt" << "parcle" << true;
    QTest::newRow("uncoloured") << "uncoloured" << "recieve" << true;
  }
  void aNewLookShowsTheLinesInViewFirst() {
    QFETCH(QString, step);
    QFETCH(QString, word);
    QFETCH(bool, redBefore);
    RealSpelling sp;
    const QString line = "the parcle we recieve";
    const auto a = RealSpelling::area(QString(line + "\n").repeated(5000) + line);
    QTRY_COMPARE_WITH_TIMEOUT(markedWords(a.get()).size(), 10002, testsupport::kWaitBound);
    const QTextBlock first = a->document()->firstBlock(), last = a->document()->lastBlock();
    if (step != "coloured") {
      a->hiliteErrors(Qt::black);
      QTRY_VERIFY_WITH_TIMEOUT(showsRed(first) && showsRed(last), testsupport::kWaitBound);
    }
    const int at = int(line.indexOf(word));
    const auto redOnScreen = [&] {
      const QRect box = testsupport::letterBox(a.get(), last.position() + at, last.position() + at + int(word.size()));
      return redColumns(shownOnScreen(a->viewport()), box) * 2 > box.width();
    };
    QCOMPARE(redOnScreen(), redBefore);
    QCOMPARE(redAt(first, at), redBefore);

    if (step == "coloured") a->hiliteErrors(Qt::black);
    else if (step == "learnt") learnWord(word);
    else a->setTextColor(Qt::blue);
    QCOMPARE(redAt(first, at), redBefore);
    QCOMPARE(redOnScreen(), !redBefore);
    QTRY_COMPARE_WITH_TIMEOUT(redAt(first, at), !redBefore, testsupport::kWaitBound);
    QCOMPARE(redAt(first, int(line.indexOf("recieve"))), step != "uncoloured");
  }

  // Turning checking on marks the text there, in red on screen; off takes
  // every mark away.
  void checkingOnAndOff() {
    RealSpelling sp;
    auto a = RealSpelling::area("The recieve", false);
    QVERIFY(!a->checksSpelling());
    QCOMPARE(markedWords(a.get()), QStringList());
    QCOMPARE(testsupport::redPixels(a.get()), 0);
    a->setCheckSpelling(true);
    QCOMPARE(markedWords(a.get()), QStringList{"recieve"});
    QVERIFY(testsupport::redPixels(a.get()) > 10);
    a->setText("The receive");
    QCOMPARE(testsupport::redPixels(a.get()), 0);
    a->setText("The recieve");
    a->setCheckSpelling(false);
    QCOMPARE(markedWords(a.get()), QStringList());
    QCOMPARE(testsupport::redPixels(a.get()), 0);
  }

  // The menu of a misspelled word holds its suggestions and "Learn" (or the
  // note that there are none), of a known word nothing; the window's own
  // entries follow. A suggestion replaces the word.
  void contextMenuOffersTheWordsEntriesAlone() {
    RealSpelling sp;
    auto a = RealSpelling::area("They recieve qxzqjxv here");
    const QStringList suggestions = sp.hunspell->suggest("recieve");
    QVERIFY(suggestions.contains("receive"));
    QCOMPARE(menuEntries(*a->contextMenu(pointAt(a.get(), 5))), suggestions + QStringList{"Learn"});
    QVERIFY(sp.hunspell->suggest("qxzqjxv").isEmpty());
    QCOMPARE(menuEntries(*a->contextMenu(pointAt(a.get(), 13))),
             QStringList({"(No Suggestions)", "Learn"}));
    QCOMPARE(menuEntries(*a->contextMenu(pointAt(a.get(), 0))), QStringList());

    a->hooks.constructContextualMenu = [](QMenu& m) { m.addAction("Extra"); };
    QCOMPARE(menuEntries(*a->contextMenu(pointAt(a.get(), 0))), QStringList{"Extra"});
    const std::unique_ptr<QMenu> menu = a->contextMenu(pointAt(a.get(), 5));
    QCOMPARE(menuEntries(*menu).mid(suggestions.size()), QStringList({"Learn", "-", "Extra"}));
    menu->actions().at(suggestions.indexOf("receive"))->trigger();
    QCOMPARE(a->text(), QString("They receive qxzqjxv here"));
    QCOMPARE(markedWords(a.get()), QStringList{"qxzqjxv"});
  }

  // A change typed and then the text emptied by the program (as a question
  // whose notes are empty is shown) and given again: the document sets its
  // cursors aside while it is emptied, and the marker keeps none of them
  // across the change it is told of; the next text is marked as any and
  // takes typing. A letter typed and rubbed out, an input method's
  // composition cancelled or committed empty, with marking on or off.
  // A text whose lines break anywhere (a run too costly to break between
  // words) breaks them between words again as it is emptied.
  void aTextEmptiedRightAfterTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("checking");
    QTest::addColumn<QString>("before");  // put before the notes' words
    for (const char* typed : {"a letter rubbed out", "a composition cancelled", "a composition committed empty"})
      for (const bool checking : {true, false})
        QTest::addRow("%s, marking %s", typed, checking ? "on" : "off") << QString(typed) << checking << QString();
    QTest::newRow("a letter rubbed out after a run with no place to break")
        << "a letter rubbed out" << true << QString(30000, 'x') + "\n";
  }
  void aTextEmptiedRightAfterTyping() {
    QFETCH(QString, typed);
    QFETCH(bool, checking);
    QFETCH(QString, before);
    RealSpelling sp;
    auto a = RealSpelling::area(before + "The notes end in qzxwv", checking);
    a->setFocus();
    if (typed == "a letter rubbed out") {
      QTest::keyClick(a.get(), Qt::Key_S);
      QTest::keyClick(a.get(), Qt::Key_Backspace);
    } else {
      testsupport::endedComposition(a.get(), typed == "a composition committed empty");
    }
    QCOMPARE(a->text(), before + "The notes end in qzxwv");
    QCOMPARE(a->wordWrapMode(), before.isEmpty() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
    a->setText(QString());
    QCOMPARE(a->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    a->setText("Other notes recieve");
    a->moveCursor(QTextCursor::End);
    QTest::keyClicks(a.get(), " teh parcle");
    QTest::keyClick(a.get(), Qt::Key_Home);
    QCOMPARE(a->text(), QString("Other notes recieve teh parcle"));
    QTRY_COMPARE_WITH_TIMEOUT(markedWords(a.get()),
                              checking ? QStringList({"recieve", "teh", "parcle"}) : QStringList(),
                              testsupport::kWaitBound);
    a->setText(QString());
    QCOMPARE(a->text(), QString());
    QCOMPARE(markedWords(a.get()), QStringList());
  }

  // A spell-checking area that goes while it has the keyboard and a word is
  // being typed: its marker goes first, while the area is whole, so the
  // focus-out that the area's going sends reaches no marker of a widget
  // that is no text area any more.
  void anAreaGoneWhileAWordIsTyped() {
    RealSpelling sp;
    SpellTextArea* a = RealSpelling::area("The notes end in").release();
    a->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(a, testsupport::kWaitBound));
    a->setFocus();
    QTest::keyClicks(a, " qzxwv");
    QVERIFY(a->hasFocus());
    QCOMPARE(markedWords(a), QStringList());  // the word being typed
    bool goneFromWholeArea = false;
    connect(a->findChild<SpellMarker*>(), &QObject::destroyed, this,
            [&] { goneFromWholeArea = qobject_cast<SpellTextArea*>(static_cast<QObject*>(a)) != nullptr; });
    delete a;
    QVERIFY(goneFromWholeArea);
  }

  // A paste in the middle of the text, of plain text or of paragraphs and
  // lists as another program or the area itself puts them on the clipboard,
  // writes nothing on the console and leaves the pasted misspelling marked
  // once the caret moves on.
  void pastingInTheMiddleWarnsNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("html");  // none: plain text alone
    const QString one = "They recieve the parcel here.";
    const QString two = "A first line.\nThey recieve the parcel here.";
    const QString word = "mispelt ", lines = "one mispelt\ntwo ";
    QTest::newRow("word") << one << 5 << word << QString();
    QTest::newRow("lines") << one << 5 << lines << QString();
    QTest::newRow("list") << one << 5 << word << "<ul><li>mispelt</li><li>too</li></ul>";
    QTest::newRow("list, last paragraph") << two << 19 << word << "<ul><li>mispelt</li><li>too</li></ul>";
    QTest::newRow("paragraphs") << one << 17 << lines << "<p>one mispelt</p><p>two</p>";
    QTest::newRow("paragraphs, last paragraph") << two << 31 << lines << "<p>one mispelt</p><p>two</p>";
    QTest::newRow("table") << two << 19 << word << "<table><tr><td>mispelt</td></tr></table>";
  }
  void pastingInTheMiddleWarnsNothing() {
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(QString, plain);
    QFETCH(QString, html);
    RealSpelling sp;
    auto a = RealSpelling::area(text);
    auto* pasted = new QMimeData;
    pasted->setText(plain);
    if (!html.isEmpty()) pasted->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(pasted);
    caretAt(a.get(), at);
    const testsupport::CursorWarnings console;
    QTest::keyClick(a.get(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(a.get(), Qt::Key_End);
    QCOMPARE(console.warnings(), QStringList());
    QVERIFY(a->toPlainText().size() > text.size());
    QVERIFY(markedWords(a.get()).contains("mispelt"));
  }
};

// What the screen shows of the marks right after the user's step: the whole
// mark once it is due, none once it is gone, also in a paragraph scrolled
// partly out of view.
class SpellMarksOnScreenTests : public QObject {
  Q_OBJECT
 private slots:
  // A word typed and left by a key that only moves the caret shows its
  // whole wavy line at once.
  void aWordLeftByAKeyShowsItsWholeMark_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("paragraph");  // typed at its end
    QTest::addColumn<int>("key");
    QTest::newRow("Home") << "We have" << 0 << int(Qt::Key_Home);
    QTest::newRow("Up") << "A first line\nWe have" << 1 << int(Qt::Key_Up);
    QTest::newRow("Left") << "We have" << 0 << int(Qt::Key_Left);
    QTest::newRow("Home, scrolled") << paragraphWith("have") + "\nOne more.\nAnd one more.\nThe last."
                                    << 0 << int(Qt::Key_Home);
  }
  void aWordLeftByAKeyShowsItsWholeMark() {
    QFETCH(QString, given);
    QFETCH(int, paragraph);
    QFETCH(int, key);
    TwoAreas d;
    SpellTextArea* a = d.left;
    a->setText(given);
    const QTextBlock block = a->document()->findBlockByNumber(paragraph);
    caretAt(a, block.position() + block.length() - 1);
    QTest::keyClicks(a, " importent");
    const int end = a->textCursor().position();
    const QByteArray row = QTest::currentDataTag();
    if (row == "Home, scrolled") {  // the word's line well in view, the paragraph's start not
      a->verticalScrollBar()->setValue(a->verticalScrollBar()->value() + 20);
      QVERIFY(a->verticalScrollBar()->value() > 20);
    }
    QCOMPARE(redColumns(shownOnScreen(a->viewport()), lineBox(a, end - 9, end)), 0);
    if (row == "Left")  // out of the word, past the blank
      for (int i = 0; i < 10; ++i) QTest::keyClick(a, Qt::Key_Left);
    QTest::keyClick(a, Qt::Key(key));
    const QRect word = lineBox(a, end - 9, end);
    QVERIFY(a->viewport()->rect().contains(word));
    QCOMPARE(redColumns(shownOnScreen(a->viewport()), word), word.width());
    QCOMPARE(redShown(a), redPainted(a));
  }

  // Learning a word from one area's menu takes its wavy line away in the
  // other area at once, where it was that area's only misspelling, in a
  // paragraph scrolled partly out of view (whose marks scrolling keeps).
  void learningTakesTheMarkAwayEverywhereAtOnce() {
    TwoAreas d;
    d.left->setText("They recieve the parcle.");
    d.right->setText(paragraphWith("parcle"));
    shownOnScreen(d.right);  // painted once, then scrolled
    d.right->verticalScrollBar()->setValue(d.right->verticalScrollBar()->maximum() / 2);
    QVERIFY(d.right->verticalScrollBar()->value() > 0);
    QVERIFY(redShown(d.right) > 20);
    QCOMPARE(redShown(d.right), redPainted(d.right));
    const std::unique_ptr<QMenu> menu = d.left->contextMenu(pointAt(d.left, 17));
    QAction* learn = menu->actions().value(menuEntries(*menu).indexOf("Learn"));
    QVERIFY(learn);
    learn->trigger();
    QCOMPARE(redShown(d.right), 0);
    QCOMPARE(redColumns(shownOnScreen(d.left->viewport()), lineBox(d.left, 17, 23)), 0);
  }
};

QUORVANE_TEST(SpellMarkerTests)
QUORVANE_DESKTOP_TEST(SpellMarksOnScreenTests)
#include "spell_marker_tests.moc"
