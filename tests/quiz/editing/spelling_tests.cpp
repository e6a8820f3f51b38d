// The question, the choices and the notes mark misspelled words as they are
// typed, store exactly what was typed, and offer the spelling entries in
// their contextual menus (the notes adding Copy, Paste and Cut).
#include <QMenu>
#include <QTest>

#include "EditFixture.h"
#include "support/SpellMarks.h"
#include "support/TestMain.h"

using namespace edittest;
using testsupport::markedWords;
using testsupport::menuEntries;

namespace {
const char* const kAreas[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"};

platform::SpellTextArea* area(frmMain* w, const char* name) {
  return w->control<platform::SpellTextArea>(name);
}

// The contextual menu of the area for a click on the character at position.
std::unique_ptr<QMenu> menuAt(platform::SpellTextArea* a, int position) {
  QTextCursor c(a->document());
  c.setPosition(position + 1);
  return a->contextMenu(a->cursorRect(c).center());
}
}  // namespace

class EditSpellingTests : public QObject {
  Q_OBJECT
 private slots:
  // In each of the six areas a misspelled word is marked once a separator
  // follows it, not while it is typed; Update stores the texts as typed.
  void misspelledWordsMarkedAsTypedAndStoredAsTyped() {
    Edit e;
    e.env.spelling->ready = true;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNotes);
    for (const char* name : kAreas) {
      platform::SpellTextArea* a = area(w, name);
      a->selectAll();
      QTest::keyClicks(a, "the hart of blud");
      QCOMPARE(markedWords(a), QStringList{"hart"});
      QTest::keyClick(a, Qt::Key_Return);
      QCOMPARE(markedWords(a), QStringList({"hart", "blud"}));
      QTest::keyClicks(a, "the hart");
    }
    QVERIFY(!w->cmdSave2->isHidden());
    platform::push(w->cmdSave2);
    const QString typed = "the hart of blud\nthe hart";
    for (const char* column : {"Question", "A", "B", "C", "D", "Memo"})
      QCOMPARE(e.stored(typed, column), typed);
  }

  // The question's and the choices' menus hold the spelling entries alone;
  // the notes' add Copy, Paste and Cut once each; a word without
  // suggestions says so. "Learn" takes the word's marks away in every area.
  void contextMenusOfTheAreas() {
    Edit e;
    e.env.spelling->ready = true;
    e.env.spelling->max = 5;
    frmMain* w = e.openUnlocked("Trauma");
    platform::push(w->cmdNotes);
    for (const char* name : kAreas) area(w, name)->setText("the hart zzyzx");
    const QStringList edit = {"Copy", "Paste", "Cut"};
    for (const char* name : kAreas) {
      const bool notes = QByteArray(name) == "txtNotes";
      const QStringList added = notes ? QStringList{"-"} + edit : QStringList();
      QCOMPARE(menuEntries(*menuAt(area(w, name), 4)), QStringList({"heart", "Learn"}) + added);
      QCOMPARE(menuEntries(*menuAt(area(w, name), 9)),
               QStringList({"(No Suggestions)", "Learn"}) + added);
      QCOMPARE(menuEntries(*menuAt(area(w, name), 0)), notes ? edit : QStringList());
      QCOMPARE(markedWords(area(w, name)), QStringList({"hart", "zzyzx"}));
    }
    const std::unique_ptr<QMenu> menu = menuAt(w->txtA, 4);
    menu->actions().at(1)->trigger();  // Learn
    QCOMPARE(e.env.spelling->learned, QStringList{"hart"});
    for (const char* name : kAreas) QCOMPARE(markedWords(area(w, name)), QStringList{"zzyzx"});
  }
};

QUORVANE_TEST(EditSpellingTests)
#include "spelling_tests.moc"
