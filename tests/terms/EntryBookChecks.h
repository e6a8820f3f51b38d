#pragma once
// Checks of the design the terminology library and the narrative review
// window share (terms::EntryBook), run on either window through its table:
// the entry a New and Update made stays the one on show, Delete acts on the
// title the title area names, titles of any length, and a bank that is
// locked, damaged or missing the window's table.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <optional>

#include "TermsFixture.h"
#include "support/BankFaults.h"
#include "support/SpellMarks.h"
#include "support/TabLeaves.h"
#include "support/Waits.h"

namespace entrybook {

using termstest::clickRow;
using termstest::dropText;
using termstest::longTitle;
using termstest::rowOf;
using termstest::type;

// What a failure adds when another program keeps the bank locked.
inline const QString& kBusy = testsupport::kBusySentence;

// The titles (or the texts) of the window's table, in table order.
template <class W>
QStringList stored(app::Connection& db, const W* w, bool texts = false) {
  const terms::EntryTable& t = w->entryTable();
  QStringList out;
  app::RecordSet r = db.select("SELECT * FROM " + t.table);
  for (r.moveFirst(); !r.eof(); r.moveNext()) out << r.field(texts ? t.textColumn : t.titleColumn);
  return out;
}

template <class W>
QStringList shown(const W* w) {
  return {w->txtTerm->text(), w->txtDef->text(), w->lblTerm->text(), w->lblDef->text()};
}
inline QStringList showing(const QString& title, const QString& text) {
  return {title, text, title, text};
}

// New, Update and Delete enabled, as "101".
template <class W>
QString buttons(const W* w) {
  QString s;
  for (auto* b : {w->cmdNew, w->cmdSave, w->cmdDelete}) s += b->isEnabled() ? "1" : "0";
  return s;
}

inline QString deleteQuestion(const QString& title) {
  return "Do you really want to delete definition " + termstest::quoted(title) + "? ";
}

// What Delete says after Yes when no entry has the title.
template <class W>
QString noSuchEntry(const W* w, const QString& title) {
  const QString noun = w->entryTable().noun;
  return "The " + noun + " " + termstest::quoted(title) + " could not be deleted. No " + noun + " has that title.";
}

// The toggle pressed twice: locked, then unlocked again (New, Update and
// Delete enabled).
template <class W>
void relock(W* w) {
  QTest::mouseClick(w->cmdUnlock, Qt::LeftButton);
  QTest::mouseClick(w->cmdUnlock, Qt::LeftButton);
}

// The first entry chosen and the areas unlocked: Tab and Shift+Tab leave
// the title area and the text area, typing nothing there.
template <class W>
void tabLeavesBothAreas(W* w) {
  clickRow(w->List1, 0);
  platform::push(w->cmdUnlock);
  for (platform::TextArea* area : {w->txtTerm, w->txtDef}) {
    testsupport::verifyTabLeaves(area);
    if (QTest::currentTestFailed()) return;
  }
}

// New, a title and a text, Update: one row, listed at the end and chosen,
// on show as stored. Correcting it and pressing Update again changes that row;
// Delete then removes it from the table and the list and clears the areas.
template <class W>
void newUpdateUpdateDelete(app::Connection& db, testsupport::TestEnv& env, W* w) {
  const QStringList before = stored(db, w);
  const QStringList listedBefore = termstest::rows(w->List1);
  platform::push(w->cmdUnlock);
  QTest::mouseClick(w->cmdNew, Qt::LeftButton);
  type(w->txtTerm, " Syncope ");
  type(w->txtDef, "Fainting.");
  QTest::mouseClick(w->cmdSave, Qt::LeftButton);
  QCOMPARE(stored(db, w), before + QStringList{"Syncope"});
  QCOMPARE(termstest::rows(w->List1), listedBefore + QStringList{"Syncope"});
  QCOMPARE(w->List1->listIndex(), listedBefore.size());
  QCOMPARE(w->txtK->text(), "Syncope");
  QCOMPARE(shown(w), showing("Syncope", "Fainting."));
  QCOMPARE(w->txtCount->text(), QString::number(before.size() + 1));
  QCOMPARE(buttons(w), "101");

  w->txtDef->moveCursor(QTextCursor::End);
  type(w->txtDef, " Brief.");
  QTest::mouseClick(w->cmdSave, Qt::LeftButton);
  w->txtTerm->setText("Syncope, fainting");
  type(w->txtDef, "!");
  QTest::mouseClick(w->cmdSave, Qt::LeftButton);
  QCOMPARE(stored(db, w), before + QStringList{"Syncope, fainting"});
  QCOMPARE(stored(db, w, true).last(), "Fainting. Brief.!");
  QCOMPARE(termstest::rows(w->List1), listedBefore + QStringList{"Syncope"});
  QCOMPARE(w->txtCount->text(), QString::number(before.size() + 1));

  env.dialogs->expectYesNo(true, deleteQuestion("Syncope, fainting"));
  QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
  QCOMPARE(stored(db, w), before);
  QCOMPARE(termstest::rows(w->List1), listedBefore);
  QCOMPARE(shown(w), showing("", ""));
  QCOMPARE(w->txtCount->text(), QString::number(before.size()));
  QVERIFY(env.dialogs->allAnswersUsed());
}

// A title pasted with what its window trims at its ends (New, the paste, a
// text, Update) is listed as stored: choosing another entry and then that row
// shows the new entry, and Delete finds and deletes it.
template <class W>
void pastedTitleIsReachable(app::Connection& db, testsupport::TestEnv& env, W* w, const QString& pasted,
                            const QString& storedTitle) {
  const QStringList before = stored(db, w);
  const QStringList listedBefore = termstest::rows(w->List1);
  QTest::mouseClick(w->cmdUnlock, Qt::LeftButton);
  QTest::mouseClick(w->cmdNew, Qt::LeftButton);
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keyClick(w->txtTerm, Qt::Key_V, Qt::ControlModifier);
  type(w->txtDef, "Pasted.");
  QTest::mouseClick(w->cmdSave, Qt::LeftButton);
  QCOMPARE(stored(db, w), before + QStringList{storedTitle});
  QCOMPARE(termstest::rows(w->List1), listedBefore + QStringList{storedTitle});

  clickRow(w->List1, 0);
  QCOMPARE(shown(w).first(), listedBefore.first());
  clickRow(w->List1, listedBefore.size());
  QCOMPARE(shown(w), showing(storedTitle, "Pasted."));

  env.dialogs->expectYesNo(true, deleteQuestion(storedTitle));
  QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
  QVERIFY(env.dialogs->allAnswersUsed());
  QCOMPARE(env.dialogs->unexpected(), QStringList());
  QCOMPARE(stored(db, w), before);
  QCOMPARE(termstest::rows(w->List1), listedBefore);
  QCOMPARE(w->txtCount->text(), QString::number(before.size()));
}

// Delete acts on the title the title area names, also after an earlier
// Delete; the list row that goes is the one showing that title. A title no
// entry has is asked about first, then the window says no entry has it and
// deletes nothing.
template <class W>
void deleteAfterDelete(app::Connection& db, testsupport::TestEnv& env, W* w, const QString& first,
                       const QString& second) {
  const QStringList before = stored(db, w);
  const QStringList listedBefore = termstest::rows(w->List1);
  clickRow(w->List1, rowOf(w->List1, first));
  platform::push(w->cmdUnlock);
  env.dialogs->expectYesNo(true, deleteQuestion(first));
  QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
  QCOMPARE(shown(w), showing("", ""));
  QVERIFY(!w->cmdDelete->isEnabled());

  type(w->txtTerm, second);
  relock(w);
  env.dialogs->expectYesNo(true, deleteQuestion(second));
  QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
  QStringList after = before, listedAfter = listedBefore;
  for (const QString& gone : {first, second}) {
    after.removeOne(gone);
    listedAfter.removeOne(gone);
  }
  QCOMPARE(stored(db, w), after);
  QCOMPARE(termstest::rows(w->List1), listedAfter);
  QCOMPARE(w->txtCount->text(), QString::number(after.size()));
  QCOMPARE(shown(w), showing("", ""));

  type(w->txtTerm, "No such entry");
  relock(w);
  env.dialogs->expectYesNo(true, deleteQuestion("No such entry"));
  env.dialogs->expectMessage(noSuchEntry(w, "No such entry"));
  QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
  QCOMPARE(stored(db, w), after);
  QCOMPARE(termstest::rows(w->List1), listedAfter);
  QVERIFY(!w->cmdDelete->isEnabled());
  QVERIFY(env.dialogs->allAnswersUsed());
}

// The entry with the long title (stored before the window opened) is chosen,
// changed and deleted whole.
template <class W>
void longTitleRoundTrip(app::Connection& db, testsupport::TestEnv& env, W* w) {
  const QString title = longTitle();
  const int row = rowOf(w->List1, title);
  QVERIFY(row >= 0);
  clickRow(w->List1, row);
  QCOMPARE(w->txtK->text(), title);
  QCOMPARE(shown(w), showing(title, "Long text."));

  w->txtDef->moveCursor(QTextCursor::End);
  type(w->txtDef, " More.");
  QTest::mouseClick(w->cmdSave, Qt::LeftButton);
  QVERIFY(stored(db, w).contains(title));
  QVERIFY(stored(db, w, true).contains("Long text. More."));

  const int before = stored(db, w).size();
  platform::push(w->cmdUnlock);
  env.dialogs->expectYesNo(true, deleteQuestion(title));
  QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
  QVERIFY(!stored(db, w).contains(title));
  QCOMPARE(stored(db, w).size(), before - 1);
  QCOMPARE(rowOf(w->List1, title), -1);
  QVERIFY(env.dialogs->allAnswersUsed());
}

// How the bank goes wrong under a window.
using Fault = testsupport::BankFault;
using Breakage = testsupport::BankBreakage;

// Opened on the broken bank, the window says once what it could not read and
// claims nothing: no rows, no count, nothing on show. A new entry is not
// stored and says so; the bank, once free, holds what it held. A bank
// without a table every window needs ends the program instead.
template <class W>
void opensOnABrokenBank(testsupport::TestEnv& env, Fault fault, const QString& table,
                        const QString& message) {
  std::shared_ptr<app::Connection> db = app::Connection::open(env.bankPath());
  const QString countRows = "SELECT COUNT(*) FROM " + table;
  const qint64 before = db->count(countRows);
  Breakage broken(env.bankPath(), fault, table);
  QVERIFY(broken.ok());
  env.dialogs->expectMessage(message);
  W* w = nullptr;
  platform::guard([&] { w = W::instance(); });
  QVERIFY(env.dialogs->allAnswersUsed());
  QCOMPARE(env.dialogs->messages().size(), 1);
  if (message == "Cannot open the database.  Aborting.") {
    QVERIFY(env.application->quitRequested());
    return;
  }
  QVERIFY(w);
  QCOMPARE(w->List1->listCount(), 0);
  QCOMPARE(w->txtCount->text(), "");
  QCOMPARE(shown(w), showing("", ""));

  platform::push(w->cmdUnlock);
  platform::push(w->cmdNew);
  QCOMPARE(w->txtCount->text(), "");  // no number from a count never read
  type(w->txtTerm, "Syncope");
  type(w->txtDef, "Fainting.");
  env.dialogs->expectMessage("The " + w->entryTable().noun + " " + termstest::quoted("Syncope") + " was not saved." +
                             (fault == Fault::Locked ? kBusy : QString()));
  platform::push(w->cmdSave);
  QVERIFY(env.dialogs->allAnswersUsed());
  QCOMPARE(w->List1->listCount(), 0);
  QCOMPARE(buttons(w), "010");
  broken.release();
  if (fault == Fault::Locked) QCOMPARE(db->count(countRows), before);
}

// Under another program's lock each command says once what it did not do;
// the list, the count and the table stay as the bank holds them. Delete asks
// its question first unless the window reads the bank before asking.
template <class W>
void commandUnderALock(app::Connection& db, testsupport::TestEnv& env, W* w, const QString& command,
                       const QString& chosen, const QString& other, bool deleteAsksFirst) {
  clickRow(w->List1, rowOf(w->List1, chosen));
  platform::push(w->cmdUnlock);
  const QStringList titles = stored(db, w), texts = stored(db, w, true);
  const QStringList listed = termstest::rows(w->List1);
  const QString count = w->txtCount->text();
  const QString noun = "The " + w->entryTable().noun + " ";
  testsupport::BankLocker locker(env.bankPath());
  QVERIFY(locker.locked());

  if (command == "choose") {
    env.dialogs->expectMessage(noun + termstest::quoted(other) + " could not be read from the database." + kBusy);
    clickRow(w->List1, rowOf(w->List1, other));
    QCOMPARE(shown(w), showing("", ""));  // nothing read is shown
  } else if (command == "update") {
    type(w->txtDef, " changed");
    env.dialogs->expectMessage(noun + termstest::quoted(chosen) + " was not saved." + kBusy);
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QCOMPARE(buttons(w), "010");  // still to be saved
  } else if (command == "insert") {
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    type(w->txtTerm, "Syncope");
    env.dialogs->expectMessage(noun + termstest::quoted("Syncope") + " was not saved." + kBusy);
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
  } else if (command == "search") {
    if constexpr (requires { w->txtSearch; }) {
      env.dialogs->expectMessage("The " + w->entryTable().nouns +
                                 " could not be read from the database." + kBusy);
      type(w->txtSearch, "P");
      QCOMPARE(shown(w), showing("", ""));
    }
  } else if (command == "delete") {
    if (deleteAsksFirst) env.dialogs->expectYesNo(true, deleteQuestion(chosen));
    env.dialogs->expectMessage(noun + termstest::quoted(chosen) + " could not be deleted." + kBusy);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    QCOMPARE(shown(w).first(), chosen);
    QCOMPARE(w->txtCount->text(), count);
  }
  QVERIFY(env.dialogs->allAnswersUsed());
  QCOMPARE(env.dialogs->unexpected(), QStringList());
  QCOMPARE(termstest::rows(w->List1), listed);
  locker.release();
  QCOMPARE(stored(db, w), titles);
  QCOMPARE(stored(db, w, true), texts);
}

// The text areas colour misspelled words as the screen shows them, and
// colouring is never an edit. Choosing the entry (its text "the hart of it")
// shows its misspelled words red and the rest black, with no step in the
// undo history; a misspelled word typed is red once it is finished; five
// keys typed are taken back by five Ctrl+Z; "Learn" takes the red away.
template <class W>
void spellingIsColouredAndNoEdit(testsupport::TestEnv& env, W* w, const QString& title) {
  using testsupport::columnsIn;
  using testsupport::letterBox;
  env.spelling->ready = true;
  QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
  clickRow(w->List1, rowOf(w->List1, title));
  platform::SpellTextArea* text = w->txtDef;
  QCOMPARE(text->text(), "the hart of it");
  const auto letters = [&](int from, int to, Qt::GlobalColor colour) {
    return columnsIn(testsupport::shownOnScreen(text->viewport()), letterBox(text, from, to), colour);
  };
  const auto red = [&](int from, int to) { return letters(from, to, Qt::red) > letterBox(text, from, to).width() / 2; };
  QVERIFY(red(4, 8));
  QVERIFY(red(12, 14));
  QCOMPARE(letters(0, 3, Qt::red), 0);
  QVERIFY(letters(0, 3, Qt::black) > 0);
  QCOMPARE(text->document()->availableUndoSteps(), 0);
  QCOMPARE(w->txtTerm->document()->availableUndoSteps(), 0);

  testsupport::clickAfterText(text);
  QVERIFY(text->hasFocus());
  type(text, " blud");
  QVERIFY(red(4, 8));
  QCOMPARE(letters(15, 19, Qt::red), 0);  // still being typed
  QTest::keyClick(text, Qt::Key_Home);
  QVERIFY(red(15, 19));
  QVERIFY(red(4, 8));
  for (int i = 0; i < 5; ++i) QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(text->text(), "the hart of it");
  QTest::keyClick(text, Qt::Key_Home);  // the word the caret was in is finished

  QTextCursor hart(text->document());
  hart.setPosition(5);
  const std::unique_ptr<QMenu> menu = text->contextMenu(text->cursorRect(hart).center());
  const QList<QAction*> entries = menu->actions();
  const auto learn = std::find_if(entries.begin(), entries.end(), [](QAction* a) { return a->text() == "Learn"; });
  QVERIFY(learn != entries.end());
  (*learn)->trigger();
  QCOMPARE(letters(4, 8, Qt::red), 0);
  QVERIFY(red(12, 14));
}

// The large labels follow a change the user makes without a key as they
// follow a key, and a change of the text offers Update, so that it can be
// stored (New and Delete stay as they were): text dropped at the end of the
// title area and of the text area, a spelling suggestion picked for a word
// of the text (the entry's text is "the hart of it"), and the window's Paste
// button where the window shows it (which pastes no control character).
template <class W>
void labelsFollowAChangeWithoutAKey(testsupport::TestEnv& env, W* w, const QString& title) {
  env.spelling->ready = true;
  env.spelling->max = 5;
  QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
  clickRow(w->List1, rowOf(w->List1, title));
  QCOMPARE(shown(w), showing(title, "the hart of it"));
  const QString before = buttons(w);
  const auto end = [](QTextEdit* area) {
    QTextCursor c(area->document());
    c.movePosition(QTextCursor::End);
    return area->cursorRect(c).center();
  };
  QVERIFY(termstest::dropText(w->txtTerm->viewport(), end(w->txtTerm), " too"));
  QCOMPARE(shown(w), showing(title + " too", "the hart of it"));
  QCOMPARE(buttons(w), before);  // as a key in the title area leaves them
  QVERIFY(termstest::dropText(w->txtDef->viewport(), end(w->txtDef), " now"));
  QCOMPARE(shown(w), showing(title + " too", "the hart of it now"));
  QString offered = before;
  offered[1] = '1';
  QCOMPARE(buttons(w), offered);

  QTextCursor hart(w->txtDef->document());
  hart.setPosition(5);
  const std::unique_ptr<QMenu> menu = w->txtDef->contextMenu(w->txtDef->cursorRect(hart).center());
  QCOMPARE(menu->actions().first()->text(), "heart");
  menu->actions().first()->trigger();
  QCOMPARE(shown(w), showing(title + " too", "the heart of it now"));

  if (!w->PushButton1->isHidden()) {
    env.clipboard->setText(QString::fromUtf16(u" Pas\u0001ted.\u009B"));  // less its controls
    w->txtDef->moveCursor(QTextCursor::End);
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    QCOMPARE(shown(w), showing(title + " too", "the heart of it now Pasted."));
  }
  QCOMPARE(buttons(w), offered);
}

}  // namespace entrybook

Q_DECLARE_METATYPE(entrybook::Fault)
