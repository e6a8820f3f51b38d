// The terminology library: opening, choosing, searching, New and Update,
// Delete, Lock/Unlock, Read, Paste, Exit, and the windows that open it.
#include <QPointer>
#include <functional>
#include <optional>

#include "TestPaths.h"
#include "EntryBookChecks.h"
#include "TermsFixture.h"
#include "platform/Pictures.h"
#include "contents/frmContents.h"
#include "quiz/layout/frmMain.h"
#include "support/Waits.h"

using namespace termstest;

namespace {
// What the areas and the large labels show: term, definition, and the labels.
QStringList shown(frmTerms* w) {
  return {w->txtTerm->text(), w->txtDef->text(), w->lblTerm->text(), w->lblDef->text()};
}
QStringList showing(const QString& term, const QString& def) { return {term, def, term, def}; }
#define COMPARE_SHOWN(w, t, d) QCOMPARE(shown(w), showing(t, d))

QList<bool> buttons(frmTerms* w) {
  return {w->cmdNew->isEnabled(), w->cmdSave->isEnabled(), w->cmdDelete->isEnabled()};
}
const QList<bool> kAllOff{false, false, false};
const QList<bool> kAfterUpdate{true, false, true};
const QList<bool> kAfterTyping{false, true, false};
using Steps = std::function<void(frmTerms*)>;
}  // namespace

Q_DECLARE_METATYPE(Steps)

class LibraryTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithTheSortedListAndTheFirstRowShown() {
    Fixture f;
    frmTerms* w = frmTerms::instance();
    QCOMPARE(w->windowTitle(), "Terminology Library");
    QVERIFY(w->isVisible());
    QCOMPARE(rows(w->List1),
             QStringList({"Apnea", "apnea", "Bradycardia", "Ödem", "Pat's sign", "Pulse"}));
    QCOMPARE(w->List1->listIndex(), -1);
    COMPARE_SHOWN(w, "Pulse", "The beat of the heart.");  // first in table order
    QCOMPARE(w->txtCount->text(), "6");
    QCOMPARE(w->cmdUnlock->text(), "Unlock");
    QVERIFY(!w->txtTerm->isReadOnly() && !w->txtDef->isReadOnly());
    QCOMPARE(buttons(w), kAllOff);
    QCOMPARE(w->txtLook->text(), "txtLook");
    QVERIFY(w->PushButton1->isHidden());
  }

  void opensOnAnEmptyTable() {
    Fixture f(QList<app::BankTerm>{});
    frmTerms* w = frmTerms::instance();
    QCOMPARE(w->List1->listCount(), 0);
    QCOMPARE(w->txtCount->text(), "0");
    COMPARE_SHOWN(w, "", "");  // the term label loses "Untitled"
  }

  // Every key searches; the whole term must match unless the user types a
  // wildcard; the list, its choice and the buttons stay as they were.
  void searchesAtEveryKeyRelease() {
    Fixture f;
    frmTerms* w = frmTerms::instance();
    clickRow(w->List1, rowOf(w->List1, "Pulse"));
    QCOMPARE(w->lblSearch->text(), "Search");
    type(w->txtSearch, "BRADY");
    COMPARE_SHOWN(w, "", "");
    QCOMPARE(w->lblSearch->text(), "Click To Clear");
    type(w->txtSearch, "cardia");
    COMPARE_SHOWN(w, "Bradycardia", "A slow heart rate.");
    QCOMPARE(w->List1->listIndex(), rowOf(w->List1, "Pulse"));
    QCOMPARE(w->txtK->text(), "Pulse");
    QCOMPARE(buttons(w), QList<bool>({false, false, true}));

    const QList<std::pair<QString, QStringList>> cases = {
        {"%card%", showing("Bradycardia", "A slow heart rate.")},
        {"p_lse", showing("Pulse", "The beat of the heart.")},
        {"pat's sign", showing("Pat's sign", "A sign named after Pat.")},
        {"ödem", showing("Ödem", "Swelling from fluid.")},
        {"apnea", showing("Apnea", "Absence of breathing.")},  // the first of the twins
        {"zzz", showing("", "")},
        {"'; DROP TABLE Terms; --", showing("", "")},
    };
    for (const auto& [text, expected] : cases) {
      QTest::mouseClick(w->lblSearch, Qt::LeftButton);
      QCOMPARE(w->txtSearch->text(), "");
      QCOMPARE(w->lblSearch->text(), "Search");
      type(w->txtSearch, text);
      QCOMPARE(shown(w), expected);
    }
    QCOMPARE(f.terms().size(), 6);

    // A click on the caption clears the field without a search.
    type(w->txtSearch, QString());
    QTest::mouseClick(w->lblSearch, Qt::LeftButton);
    type(w->txtSearch, "pulse");
    QTest::mouseClick(w->lblSearch, Qt::LeftButton);
    QCOMPARE(w->txtSearch->text(), "");
    COMPARE_SHOWN(w, "Pulse", "The beat of the heart.");
  }

  // A choice shows the first row with that term in any case and enables
  // Delete; removing a row is no choice.
  void choosingShowsTheFirstMatchingRow_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("def");
    QTest::newRow("plain") << "Bradycardia" << "Bradycardia" << "A slow heart rate.";
    QTest::newRow("twin") << "apnea" << "Apnea" << "Absence of breathing.";
    QTest::newRow("quote") << "Pat's sign" << "Pat's sign" << "A sign named after Pat.";
    QTest::newRow("non-ASCII") << "Ödem" << "Ödem" << "Swelling from fluid.";
  }
  void choosingShowsTheFirstMatchingRow() {
    QFETCH(QString, row);
    QFETCH(QString, term);
    QFETCH(QString, def);
    Fixture f;
    frmTerms* w = frmTerms::instance();
    clickRow(w->List1, rowOf(w->List1, row));
    QCOMPARE(w->txtK->text(), row);
    COMPARE_SHOWN(w, term, def);
    QCOMPARE(buttons(w), QList<bool>({false, false, true}));
  }

  // Delete: No changes nothing; Yes deletes the first row with the term area's
  // text, removes the chosen row without choosing another, counts afresh and
  // clears the areas.
  void deleteAsksAndDeletesTheFirstMatch_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("deleted");
    QTest::newRow("twin") << "apnea" << "Apnea";
    QTest::newRow("quote") << "Pat's sign" << "Pat's sign";
    QTest::newRow("non-ASCII") << "Ödem" << "Ödem";
  }
  void deleteAsksAndDeletesTheFirstMatch() {
    QFETCH(QString, row);
    QFETCH(QString, deleted);
    Fixture f;
    frmTerms* w = frmTerms::instance();
    const QStringList before = f.terms();
    clickRow(w->List1, rowOf(w->List1, row));
    const QString ask = "Do you really want to delete definition " + quoted(deleted) + "? ";
    f.env.dialogs->expectYesNo(false, ask);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    QCOMPARE(f.terms(), before);
    QCOMPARE(w->List1->listCount(), 6);

    f.env.dialogs->expectYesNo(true, ask);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    QStringList after = before;
    after.removeOne(deleted);
    QCOMPARE(f.terms(), after);
    QCOMPARE(rowOf(w->List1, row), -1);
    QCOMPARE(w->List1->listCount(), 5);
    QCOMPARE(w->List1->listIndex(), -1);
    COMPARE_SHOWN(w, "", "");
    QCOMPARE(w->txtK->text(), row);  // no choice ran
    QCOMPARE(w->txtCount->text(), "5");
    QVERIFY(!w->cmdDelete->isEnabled());
    QVERIFY(f.env.dialogs->allAnswersUsed());
  }

  // A term whose title holds direction controls and line breaks is quoted
  // line by line, each line in its own isolate, by the library's and the
  // vocabulary builder's boxes: the rest of the sentence stays outside and
  // reads as written.
  void termsAreQuotedInTheirOwnIsolate_data() { testsupport::addRowsForEachName(); }
  void termsAreQuotedInTheirOwnIsolate() {
    QFETCH(int, name);
    const testsupport::MarkedName term = testsupport::markedNames().at(name);
    Fixture f({{term.name, "A marked term."}, {"Pulse", "The beat of the heart."}}, {term.name});
    frmTerms* w = frmTerms::instance();
    clickRow(w->List1, rowOf(w->List1, term.name));
    f.env.dialogs->expectYesNo(false, "Do you really want to delete definition " + term.quoted() + "? ");
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    frmVocab* v = frmVocab::instance();
    f.env.dialogs->expectYesNo(false, "You already have the word " + term.quoted() +
                                          " in your vocabulary test.  Do you want a duplicate word added?");
    doubleClickRow(v->List1, rowOf(v->List1, term.name));
    QVERIFY(f.env.dialogs->allAnswersUsed());
    for (const QString& box : f.env.dialogs->messages()) {
      const QString turned = testsupport::turnedAround(box);
      QVERIFY2(turned.isEmpty(), qPrintable(turned));
    }
    QCOMPARE(f.terms(), QStringList({term.name, "Pulse"}));
    QCOMPARE(f.vocab(), QStringList{term.name});
  }

  // The term area names the row Delete removes, and the list row that goes is
  // the one showing it: the chosen row stays when it shows another term.
  void deleteFollowsTheTermArea() {
    Fixture f;
    frmTerms* w = frmTerms::instance();
    clickRow(w->List1, rowOf(w->List1, "Pulse"));
    w->txtTerm->setText("BRADYCARDIA");
    f.env.dialogs->expectYesNo(true, "Do you really want to delete definition " + quoted("BRADYCARDIA") + "? ");
    platform::push(w->cmdDelete);
    QVERIFY(f.terms().contains("Pulse"));
    QVERIFY(!f.terms().contains("Bradycardia"));
    QVERIFY(rowOf(w->List1, "Pulse") >= 0);
    QCOMPARE(rowOf(w->List1, "Bradycardia"), -1);

    // With no list row chosen the row on show is deleted, and the first list
    // row showing its term goes.
    type(w->txtSearch, "apnea");
    f.env.dialogs->expectYesNo(true, "Do you really want to delete definition " + quoted("Apnea") + "? ");
    platform::push(w->cmdDelete);
    QCOMPARE(f.terms(), QStringList({"Pulse", "Pat's sign", "apnea", "Ödem"}));
    QCOMPARE(rows(w->List1), QStringList({"apnea", "Ödem", "Pat's sign", "Pulse"}));
    QCOMPARE(w->txtCount->text(), "4");
  }

  // Delete after the term area was edited asks its question first, naming
  // the edited term, and only then looks the term up: a term no row has is
  // said to be missing, a bank another program keeps locked is said to have
  // kept the delete from being done; No changes nothing. Nothing is deleted.
  void deleteAsksBeforeLookingUpTheEditedTerm_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("then");
    QTest::newRow("no term has it") << " rate" << true << false << "Pulse rate"
                                    << "The term " + quoted("Pulse rate") + " could not be deleted. No term has that title.";
    QTest::newRow("answered No") << " rate" << false << false << "Pulse rate" << "";
    QTest::newRow("locked bank") << "\bBradycardia" << true << true << "Bradycardia"
                                 << "The term " + quoted("Bradycardia") + " could not be deleted." + entrybook::kBusy;
  }
  void deleteAsksBeforeLookingUpTheEditedTerm() {
    QFETCH(QString, typed);
    QFETCH(bool, yes);
    QFETCH(bool, locked);
    QFETCH(QString, term);
    QFETCH(QString, then);
    Fixture f;
    frmTerms* w = frmTerms::instance();
    const QStringList terms = f.terms(), listed = rows(w->List1);
    clickRow(w->List1, rowOf(w->List1, "Pulse"));
    platform::push(w->cmdUnlock);
    if (typed.startsWith('\b')) {  // typed over the whole term
      w->txtTerm->selectAll();
      typed.remove(0, 1);
    } else {
      w->txtTerm->moveCursor(QTextCursor::End);
    }
    type(w->txtTerm, typed);
    QCOMPARE(w->txtTerm->text(), term);
    std::optional<testsupport::BankLocker> locker;
    if (locked) {
      locker.emplace(f.env.bankPath());
      QVERIFY(locker->locked());
    }
    f.env.dialogs->declineUnscripted = true;
    f.env.dialogs->expectYesNo(yes);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    QStringList said{entrybook::deleteQuestion(term)};
    if (!then.isEmpty()) said << then;
    QCOMPARE(f.env.dialogs->messages(), said);
    if (locker) locker->release();
    QCOMPARE(f.terms(), terms);
    QCOMPARE(rows(w->List1), listed);
    QCOMPARE(w->txtCount->text(), "6");
    QCOMPARE(w->txtTerm->text(), term);
  }

  // After New and Update the new term is on show: Updates change it, Delete
  // removes it.
  void newUpdateUpdateDelete() {
    Fixture f;
    entrybook::newUpdateUpdateDelete(*f.db, f.env, frmTerms::instance());
  }

  // A term pasted with white space at its ends is listed as stored, and
  // found again by choosing that row and by Delete.
  void pastedTermIsReachable() {
    Fixture f;
    entrybook::pastedTitleIsReachable(*f.db, f.env, frmTerms::instance(), "  Title\r\n", "Title");
  }

  void spellingIsColouredAndNoEdit() {
    Fixture f(QList<app::BankTerm>{{"Pulse", "The beat of the heart."}, {"Spelling", "the hart of it"}});
    entrybook::spellingIsColouredAndNoEdit(f.env, frmTerms::instance(), "Spelling");
  }

  void labelsFollowAChangeWithoutAKey() {
    Fixture f(QList<app::BankTerm>{{"Pulse", "The beat of the heart."}, {"Spelling", "the hart of it"}});
    entrybook::labelsFollowAChangeWithoutAKey(f.env, frmTerms::instance(), "Spelling");
  }

  // A definition far longer than the screen, in one paragraph or in lines,
  // long or short, is checked a slice at a time while the program is idle,
  // and the program answers between the slices (testsupport::colouredToItsEnd).
  void aLongDefinitionIsColouredToItsEnd_data() { testsupport::addLongTextRows(); }
  void aLongDefinitionIsColouredToItsEnd() {
    QFETCH(QString, text);
    Fixture f(QList<app::BankTerm>{{"Pulse", "The beat of the heart."}, {"Long", text}});
    auto slow = std::make_shared<testsupport::SlowSpelling>();
    platform::Services services = platform::services();
    services.spelling = slow;
    platform::install(services);
    frmTerms* w = frmTerms::instance();
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    clickRow(w->List1, rowOf(w->List1, "Long"));
    testsupport::colouredToItsEnd(w->txtDef, text, *slow);
  }

  void deleteAfterDelete() {
    Fixture f;
    entrybook::deleteAfterDelete(*f.db, f.env, frmTerms::instance(), "Bradycardia", "Pulse");
  }

  // A term longer than a line edit keeps is chosen, changed and deleted whole.
  void longTermRoundTrip() {
    Fixture f(glossary() + QList<app::BankTerm>{{longTitle(), "Long text."}});
    entrybook::longTitleRoundTrip(*f.db, f.env, frmTerms::instance());
  }

  // With nothing on show, Update changes no row and says so, and Delete of a
  // term no row has asks, says no term has it and deletes nothing.
  void nothingOnShowChangesNoRow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("failed search") << "search";
    QTest::newRow("empty table") << "empty";
    QTest::newRow("right after a delete") << "delete";
    QTest::newRow("renamed list row") << "renamed";
  }
  void nothingOnShowChangesNoRow() {
    QFETCH(QString, how);
    Fixture f(how == "empty" ? QList<app::BankTerm>{} : glossary());
    frmTerms* w = frmTerms::instance();
    platform::push(w->cmdUnlock);
    if (how == "search") type(w->txtSearch, "nothing like it");
    if (how == "delete") {
      clickRow(w->List1, rowOf(w->List1, "Pulse"));
      f.env.dialogs->expectYesNo(true);
      platform::push(w->cmdDelete);
      platform::push(w->cmdUnlock);
      platform::push(w->cmdUnlock);
    }
    if (how == "renamed") {
      // A changed term keeps its old text in the list: choosing that row
      // finds nothing.
      clickRow(w->List1, rowOf(w->List1, "Pulse"));
      w->txtTerm->setText("Heart beat");
      platform::push(w->cmdSave);
      clickRow(w->List1, 0);
      clickRow(w->List1, rowOf(w->List1, "Pulse"));
    }
    COMPARE_SHOWN(w, "", "");
    const QStringList terms = f.terms(), defs = f.definitions();
    type(w->txtTerm, "Asthma");
    type(w->txtDef, " changed");
    QCOMPARE(buttons(w), kAfterTyping);
    // The message offers only what can be done: New is enabled for it, and
    // an empty list offers no choice.
    const QString notSaved = "The term " + quoted("Asthma") + " was not saved.";
    f.env.dialogs->expectMessage(how == "empty" ? notSaved + " Press New to add it."
                                                : notSaved + " Choose it in the list, or press New to add it.");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QCOMPARE(buttons(w), QList<bool>({true, true, false}));
    QCOMPARE(f.terms(), terms);
    QCOMPARE(f.definitions(), defs);
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    type(w->txtTerm, "Asthma");
    type(w->txtDef, "Narrowed airways.");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QCOMPARE(f.terms(), terms + QStringList{"Asthma"});

    platform::push(w->cmdUnlock);
    platform::push(w->cmdUnlock);
    w->txtTerm->setText("Nothing like it");
    f.env.dialogs->expectYesNo(true, entrybook::deleteQuestion("Nothing like it"));
    f.env.dialogs->expectMessage(entrybook::noSuchEntry(w, "Nothing like it"));
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    QCOMPARE(f.terms(), terms + QStringList{"Asthma"});
    QVERIFY(!w->cmdDelete->isEnabled());
    QVERIFY(f.env.dialogs->allAnswersUsed());
  }

  // An Update writes the field the user did not touch back exactly as stored,
  // white space at its ends included, and the typed field loses the white
  // space at its ends.
  void updateKeepsTheUntouchedFieldByteForByte_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("def");
    QTest::addColumn<bool>("typeInDefinition");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("storedTerm");
    QTest::addColumn<QString>("storedDef");
    QTest::newRow("definition typed") << " \t Pulse\r\n " << "The beat." << true << " Felt.\t \n"
                                      << " \t Pulse\r\n " << "The beat. Felt.";
    QTest::newRow("term typed") << "Pulse" << "  The beat.\r\n " << false << " rate \t "
                                << "Pulse rate" << "  The beat.\r\n ";
  }
  void updateKeepsTheUntouchedFieldByteForByte() {
    QFETCH(QString, term);
    QFETCH(QString, def);
    QFETCH(bool, typeInDefinition);
    QFETCH(QString, typed);
    Fixture f({{term, def}});
    frmTerms* w = frmTerms::instance();
    COMPARE_SHOWN(w, term, def);
    platform::push(w->cmdUnlock);
    platform::SpellTextArea* area = typeInDefinition ? w->txtDef : w->txtTerm;
    area->moveCursor(QTextCursor::End);
    type(area, typed);
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QTEST(f.terms().value(0), "storedTerm");
    QTEST(f.definitions().value(0), "storedDef");
    QCOMPARE(f.terms().size(), 1);
  }

  // A typed term and definition lose the white space at their ends (spaces,
  // tabs, line breaks of every kind, no-break spaces), on New and on Update;
  // what stands between the words stays. The list shows the term as stored.
  void typedTextsLoseTheWhiteSpaceAtTheirEnds_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("spaces") << "  " << "   ";
    QTest::newRow("tabs") << "\t" << "\t\t";
    QTest::newRow("CR LF") << "\r\n" << "\r\n";
    QTest::newRow("LF and CR") << "\n" << "\r";
    QTest::newRow("mixed") << " \t\r\n\u00A0" << "\u2028 \u2029\t ";
  }
  void typedTextsLoseTheWhiteSpaceAtTheirEnds() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QString term = "Slow\theart rate", def = "A slow\nheart rate.";
    for (const bool asNew : {true, false}) {
      Fixture f;
      frmTerms* w = frmTerms::instance();
      if (!asNew) clickRow(w->List1, rowOf(w->List1, "Bradycardia"));
      platform::push(w->cmdUnlock);
      if (asNew) QTest::mouseClick(w->cmdNew, Qt::LeftButton);
      // Put in as a paste puts it, line breaks and all.
      for (auto [area, text] : {std::pair{w->txtTerm, term}, std::pair{w->txtDef, def}}) {
        area->selectAll();
        area->insertPlainText(before + text + after);
      }
      const QString typedTerm = w->txtTerm->text();
      QVERIFY(typedTerm != term);
      QTest::mouseClick(w->cmdSave, Qt::LeftButton);
      const int row = asNew ? 6 : 5;  // the new row, or Bradycardia's
      QCOMPARE(f.terms().value(row), term);
      QCOMPARE(f.definitions().value(row), def);
      QCOMPARE(f.terms().size(), asNew ? 7 : 6);
      if (asNew) QCOMPARE(rows(w->List1).last(), term);
    }
  }

  // Right after opening, typing in the definition enables Update, which then
  // changes the row on show (the first in table order), trimmed.
  void updateEditsTheRowOnShowRightAfterOpening() {
    Fixture f;
    frmTerms* w = frmTerms::instance();
    QCOMPARE(w->cmdUnlock->text(), "Unlock");
    w->txtTerm->moveCursor(QTextCursor::End);
    w->txtDef->moveCursor(QTextCursor::End);
    type(w->txtTerm, "  ");
    QCOMPARE(buttons(w), kAllOff);
    QCOMPARE(w->lblTerm->text(), "Pulse  ");
    type(w->txtDef, " Felt at the wrist.  ");
    QCOMPARE(w->lblDef->text(), "The beat of the heart. Felt at the wrist.  ");
    QCOMPARE(buttons(w), kAfterTyping);
    platform::push(w->cmdSave);
    QCOMPARE(f.terms().first(), "Pulse");
    QCOMPARE(f.definitions().first(), "The beat of the heart. Felt at the wrist.");
    QCOMPARE(buttons(w), kAfterUpdate);

    // A changed term is stored; the list keeps the old text.
    clickRow(w->List1, rowOf(w->List1, "Pat's sign"));
    w->txtTerm->setText("Pat's sign, Ödem");
    platform::push(w->cmdSave);
    QVERIFY(f.terms().contains("Pat's sign, Ödem"));
    QVERIFY(rowOf(w->List1, "Pat's sign") >= 0);
  }

  // New raises the count at once; Update inserts, trimmed, and lists the term
  // as stored at the end. The new term is then the one on show: the next
  // Update changes it.
  void newAndUpdateInsert() {
    Fixture f;
    frmTerms* w = frmTerms::instance();
    platform::push(w->cmdUnlock);
    QCOMPARE(w->cmdUnlock->text(), "Lock");
    QCOMPARE(buttons(w), QList<bool>({true, true, true}));
    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    QCOMPARE(w->txtCount->text(), "7");
    QCOMPARE(buttons(w), kAfterTyping);
    QCOMPARE(w->txtLook->text(), "New");
    COMPARE_SHOWN(w, "", "");
    QCOMPARE(w->focusWidget(), w->txtTerm);

    type(w->txtTerm, " Dyspnéa's ");
    QCOMPARE(w->lblTerm->text(), " Dyspnéa's ");
    type(w->txtDef, "Hard breathing.  ");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QCOMPARE(f.terms().last(), "Dyspnéa's");
    QCOMPARE(f.definitions().last(), "Hard breathing.");
    QCOMPARE(rows(w->List1).last(), "Dyspnéa's");
    QCOMPARE(w->txtCount->text(), "7");
    QCOMPARE(buttons(w), kAfterUpdate);

    // The stored term is on show; a changed definition changes its row.
    COMPARE_SHOWN(w, "Dyspnéa's", "Hard breathing.");
    QCOMPARE(w->txtLook->text(), "txtLook");
    w->txtDef->moveCursor(QTextCursor::End);
    type(w->txtDef, "\nMore.");
    platform::push(w->cmdSave);
    QCOMPARE(f.terms().count("Dyspnéa's"), 1);
    QCOMPARE(f.definitions().last(), "Hard breathing.\nMore.");
    QCOMPARE(rows(w->List1).count("Dyspnéa's"), 1);

    // The stored term is found by search.
    type(w->txtSearch, "DYSPNÉA'S");
    COMPARE_SHOWN(w, "Dyspnéa's", "Hard breathing.\nMore.");

    // New twice: the count rises by two with nothing stored.
    platform::push(w->cmdNew);
    platform::push(w->cmdNew);
    QCOMPARE(w->txtCount->text(), "9");
    w->txtCount->setText("12 terms");
    platform::push(w->cmdNew);
    QCOMPARE(w->txtCount->text(), "13");
  }

  // A write the database refuses is reported and changes nothing else: the
  // list keeps its rows and Update stays enabled for another try.
  void refusedWritesAreReported() {
    Fixture f;
    frmTerms* w = frmTerms::instance();
    for (const char* when : {"INSERT", "UPDATE", "DELETE"})
      QVERIFY(f.db->execute(QString("CREATE TRIGGER refuse_%1 BEFORE %1 ON Terms "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(when)));
    clickRow(w->List1, rowOf(w->List1, "Ödem"));
    type(w->txtDef, "x");
    f.env.dialogs->expectMessage("The term " + quoted("Ödem") + " was not saved.");
    platform::push(w->cmdSave);
    QCOMPARE(buttons(w), kAfterTyping);

    platform::push(w->cmdUnlock);
    f.env.dialogs->expectYesNo(true);
    f.env.dialogs->expectMessage("The term " + quoted("Ödem") + " could not be deleted.");
    platform::push(w->cmdDelete);
    QCOMPARE(w->List1->listCount(), 6);
    QCOMPARE(w->txtCount->text(), "6");

    platform::push(w->cmdNew);
    type(w->txtTerm, "Pat's new sign");
    f.env.dialogs->expectMessage("The term " + quoted("Pat's new sign") + " was not saved.");
    platform::push(w->cmdSave);
    QCOMPARE(w->List1->listCount(), 6);
    QCOMPARE(buttons(w), kAfterTyping);
    QCOMPARE(f.terms().size(), 6);
    QCOMPARE(f.definitions().at(4), "Swelling from fluid.");
    QVERIFY(f.env.dialogs->allAnswersUsed());
  }

  // The toggle's caption is its only record; a choice enables Delete again.
  void lockAndUnlock() {
    Fixture f;
    frmTerms* w = frmTerms::instance();
    platform::push(w->cmdUnlock);
    platform::push(w->cmdUnlock);
    QCOMPARE(w->cmdUnlock->text(), "Unlock");
    QVERIFY(w->txtTerm->isReadOnly() && w->txtDef->isReadOnly());
    QCOMPARE(buttons(w), kAllOff);
    clickRow(w->List1, 0);
    QCOMPARE(buttons(w), QList<bool>({false, false, true}));
    QTest::keyClicks(w->txtDef, "x");
    QCOMPARE(w->txtDef->text(), "Absence of breathing.");
    f.env.clipboard->content = "pasted";
    platform::push(w->PushButton1);
    QCOMPARE(w->txtDef->text(), "Absence of breathing.");
    platform::push(w->cmdUnlock);
    QVERIFY(!w->txtTerm->isReadOnly() && !w->txtDef->isReadOnly());
    w->txtDef->moveCursor(QTextCursor::End);
    platform::push(w->PushButton1);
    QCOMPARE(w->txtDef->text(), "Absence of breathing.pasted");
    QCOMPARE(buttons(w), QList<bool>({true, true, true}));
  }

  // Every key released in the definition turns New off, Update on and
  // Delete off, whether it changed the text or not (an arrow, a blank at the
  // end, a letter rubbed out); a key released in the term changes no
  // button. A change made without a key (the Paste button) turns Update on
  // and leaves New and Delete as they were. The term on show is Bradycardia,
  // chosen; nothing is stored.
  void keysSetTheButtons_data() {
    QTest::addColumn<Steps>("before");  // brings the buttons the keys begin from
    QTest::addColumn<Steps>("keys");
    QTest::addColumn<QList<bool>>("after");
    const Steps none([](frmTerms*) {});
    const Steps unlock([](frmTerms* w) { platform::push(w->cmdUnlock); });
    const Steps updated([](frmTerms* w) {
      platform::push(w->cmdUnlock);
      platform::push(w->cmdSave);
      QCOMPARE(buttons(w), kAfterUpdate);
    });
    const Steps arrow([](frmTerms* w) { QTest::keyClick(w->txtDef, Qt::Key_Left); });
    const Steps termKeys([](frmTerms* w) {
      type(w->txtTerm, "s");
      QTest::keyClick(w->txtTerm, Qt::Key_Left);
      QTest::keyClick(w->txtTerm, Qt::Key_Backspace);
    });
    const Steps paste([](frmTerms* w) { platform::push(w->PushButton1); });
    const QList<bool> chosen{false, false, true};
    QTest::newRow("an arrow key") << none << arrow << kAfterTyping;
    QTest::newRow("a blank at the end") << none << Steps([](frmTerms* w) { type(w->txtDef, " "); }) << kAfterTyping;
    QTest::newRow("a letter, rubbed out") << none << Steps([](frmTerms* w) {
      type(w->txtDef, "x");
      QTest::keyClick(w->txtDef, Qt::Key_Backspace);
    }) << kAfterTyping;
    QTest::newRow("unlocked, an arrow key") << unlock << arrow << kAfterTyping;
    QTest::newRow("updated, an arrow key") << updated << arrow << kAfterTyping;
    QTest::newRow("the term's keys") << none << termKeys << chosen;
    QTest::newRow("unlocked, the term's keys") << unlock << termKeys << QList<bool>{true, true, true};
    QTest::newRow("a paste") << none << paste << QList<bool>{false, true, true};
    QTest::newRow("updated, a paste") << updated << paste << QList<bool>{true, true, true};
  }
  void keysSetTheButtons() {
    QFETCH(Steps, before);
    QFETCH(Steps, keys);
    QFETCH(QList<bool>, after);
    Fixture f;
    f.env.clipboard->content = " More.";
    frmTerms* w = frmTerms::instance();
    clickRow(w->List1, rowOf(w->List1, "Bradycardia"));
    w->txtTerm->moveCursor(QTextCursor::End);
    before(w);
    w->txtDef->moveCursor(QTextCursor::End);
    keys(w);
    QCOMPARE(buttons(w), after);
    QCOMPARE(f.definitions().value(5), "A slow heart rate.");
  }

  // Tab and Shift+Tab leave the term and the definition, typing nothing.
  void tabLeavesBothAreas() {
    Fixture f;
    entrybook::tabLeavesBothAreas(frmTerms::instance());
  }

  // Read stops what is being said and queues the areas' texts, stored or not.
  void readSpeaksTermThenDefinition() {
    Fixture f;
    frmTerms* w = frmTerms::instance();
    w->txtDef->moveCursor(QTextCursor::End);
    type(w->txtDef, " Unsaved.");
    QTest::mouseClick(w->cmdRead, Qt::LeftButton);
    const auto& said = f.env.speech->said;
    QCOMPARE(said.size(), 3);
    QCOMPARE(said[0].text, " ");
    QVERIFY(said[0].interrupt);
    QCOMPARE(said[1].text, "Pulse !");
    QVERIFY(!said[1].interrupt);
    QCOMPARE(said[2].text, "The beat of the heart. Unsaved. .");
    QVERIFY(!said[2].interrupt);
  }

  // Both "Terminology" buttons show the one library and leave their window
  // open; a second press brings the open library, as it was, to the front.
  void openedByTheContentsAndTheQuiz() {
    Fixture f;
    frmContents* toc = frmContents::instance();
    toc->show();
    QTest::mouseClick(toc->cmdTerms, Qt::LeftButton);
    QPointer<frmTerms> w = frmTerms::existing();
    QVERIFY(w && w->isVisible());
    QVERIFY(toc->isVisible());
    type(w->txtSearch, "apnea");
    platform::push(w->cmdUnlock);

    frmMain* quiz = frmMain::instance();
    quiz->show();
    QTest::mouseClick(quiz->cmdTerms, Qt::LeftButton);
    QCOMPARE(frmTerms::existing(), w.data());
    QVERIFY(quiz->isVisible());
    QCOMPARE(w->txtSearch->text(), "apnea");
    QCOMPARE(w->cmdUnlock->text(), "Lock");
    QCOMPARE(platform::Window::openWindows().count(w.data()), 1);
  }

  // Exit closes the library and lets speech finish; the next opening starts
  // afresh. "Create Custom Test" opens the one builder in front.
  void exitAndCreateCustomTest() {
    Fixture f;
    frmTerms* w = frmTerms::instance();
    QTest::mouseClick(w->cmdCreate, Qt::LeftButton);
    QPointer<frmVocab> v = frmVocab::existing();
    QVERIFY(v && v->isVisible());
    platform::push(w->cmdCreate);
    QCOMPARE(frmVocab::existing(), v.data());
    QVERIFY(w->isVisible());

    platform::push(w->cmdRead);
    platform::push(w->cmdNew);
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    QVERIFY(!frmTerms::existing());
    QCOMPARE(f.env.speech->said.size(), 3);  // nothing stopped it
    w = frmTerms::instance();
    QCOMPARE(w->txtLook->text(), "txtLook");
    QCOMPARE(w->txtCount->text(), "6");
    QCOMPARE(buttons(w), kAllOff);
  }

  // Renders the library to build/frmTerms.png to look at.
  void renderToPicture() {
    Fixture f;
    f.env.useRuntimeFolder();
    app::forgetPictures();
    app::installPictureLookup();
    frmTerms* w = frmTerms::instance();
    clickRow(w->List1, rowOf(w->List1, "Bradycardia"));
    QVERIFY(!w->Canvas1->backdrop().isNull());
    QVERIFY(w->grab().save(QStringLiteral(QUORVANE_BUILD_DIR "/frmTerms.png")));
    w->resize(w->width() * 3 / 2, w->height() * 3 / 2);
    QVERIFY(w->grab().save(QStringLiteral(QUORVANE_BUILD_DIR "/frmTerms_large.png")));
    platform::setPictureLookup({});
  }
};

QUORVANE_TEST(LibraryTest)
#include "library_tests.moc"
