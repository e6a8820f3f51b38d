// Spelling marked as it is typed, with the real Hunspell word list: a word is
// marked once finished and never while the caret types it, the mark goes when
// the word is corrected or learnt, the text itself never changes; and the
// spell-checking area's contextual menu.
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QMenu>
#include <QTest>

#include "platform/Controls.h"
#include "platform/HunspellSpelling.h"
#include "platform/SpellMarker.h"
#include "support/SpellMarks.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

using namespace platform;
using testsupport::markedWords;
using testsupport::menuEntries;

namespace {

// A test home with Hunspell's en_US word list installed as the spelling
// service (its learned-word file in the test's own folder).
struct RealSpelling {
  testsupport::TestEnv env;
  std::shared_ptr<HunspellSpelling> hunspell = std::make_shared<HunspellSpelling>();

  RealSpelling() {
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
};

QUORVANE_TEST(SpellMarkerTests)
#include "spell_marker_tests.moc"
