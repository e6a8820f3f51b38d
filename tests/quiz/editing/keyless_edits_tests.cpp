// A change the user makes without a key in an editable field of the quiz
// window (the Edit menu, the notes' contextual menu, a drop, a middle-click
// paste) is an edit as a key is: "Update" is offered, moving waits, and
// Update stores exactly the change, less the control characters pasted. The
// program's own changes start none.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include "EditFixture.h"
#include "platform/ControlText.h"
#include "quiz/layout/MenuBar2.h"
#include "support/Mouse.h"
#include "support/SpellMarks.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

namespace {
const QString kUpdated =
    "First+ Back+ Next+ Last+ New+ Saveh Update- Delete+ Exit+ Images+ Spell+ Teach+";

// Every column of the second question of "Trauma" ("T2?") as the bank holds it.
QMap<QString, QString> secondQuestion(Edit& e) {
  app::RecordSet r = e.db()->select("select * from Questions where Chapter = 'Trauma'");
  r.moveFirst();
  r.moveNext();
  QMap<QString, QString> out;
  for (const QString& column : r.columns()) out[column] = r.field(column);
  return out;
}

// The unlocked quiz window on "Trauma", moved to its second question by a
// click on ">Next>", with the notes panel opened when the field is the notes;
// null when it did not come on screen.
frmMain* onSecondQuestion(Edit& e, const QString& field) {
  frmMain* w = e.openUnlocked("Trauma");
  if (!QTest::qWaitForWindowExposed(w, testsupport::kWaitBound)) return nullptr;
  QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  if (field == "txtNotes") QTest::mouseClick(w->cmdNotes, Qt::LeftButton);
  return w;
}

// The field given the focus, as a click into it gives it, with the text
// between the two positions selected (to the end for -1).
void focusAndSelect(QWidget* field, int from, int to) {
  field->setFocus(Qt::MouseFocusReason);
  QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), testsupport::kWaitBound);
  if (to < 0) to = int(quiz::controlText(field).size());
  if (auto* area = qobject_cast<QTextEdit*>(field)) {
    QTextCursor c(area->document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    area->setTextCursor(c);
  } else {
    static_cast<QLineEdit*>(field)->setSelection(from, to - from);
  }
}

// The entry of the notes' contextual menu, as a right-click shows it.
void pickFromNotesMenu(frmMain* w, const QString& entry) {
  const std::unique_ptr<QMenu> menu = w->txtNotes->contextMenu(QPoint(5, 5));
  const int at = testsupport::menuEntries(*menu).indexOf(entry);
  QVERIFY2(at >= 0, qPrintable(testsupport::menuEntries(*menu).join(", ")));
  menu->actions().at(at)->trigger();
}

// Where a caret at the position of the area's text stands.
QPoint pointAt(QTextEdit* area, int position) {
  QTextCursor c(area->document());
  c.setPosition(position);
  return area->cursorRect(c).center();
}

// After the change the question waits for Update, which stores the field's
// new text and nothing else; moving on and back shows it again.
void updateStoresTheChange(Edit& e, frmMain* w, QWidget* field, const QString& column,
                           const QString& expected, const QMap<QString, QString>& before) {
  QCOMPARE(buttons(w), kPending);
  QCOMPARE(quiz::controlText(field), expected);
  QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
  QMap<QString, QString> after = before;
  after[column] = expected;
  QCOMPARE(secondQuestion(e), after);
  QCOMPARE(buttons(w), kUpdated);
  QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  QTest::mouseClick(w->cmdPrevious, Qt::LeftButton);
  QCOMPARE(quiz::controlText(field), expected);
}
}  // namespace

class EditKeylessTests : public QObject {
  Q_OBJECT
 private slots:
  // Each way of changing a field without a key, on the unlocked question
  // "T2?" (notes "Notes of two", answer "B", level "1", answered wrongly),
  // and the paste key. Whatever pastes or drops text, into a text area or a
  // one-line field, brings it less its control characters (C0, DEL, C1) but
  // the tabs and line breaks. The table of contents' list of wrongly
  // answered questions then shows the question as stored.
  void aChangeWithoutAKeyIsAnEdit_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("from");  // the text selected, or the drop's place
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("brought");  // on the clipboard, or dropped
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    QTest::newRow("question, Edit > Paste")
        << "txtQuestion" << "EditPaste" << 0 << 3 << "Which splint?" << "Question" << "Which splint?";
    QTest::newRow("question, Edit > Cut") << "txtQuestion" << "EditCut" << 0 << 1 << "" << "Question" << "2?";
    QTest::newRow("question, Edit > Delete")
        << "txtQuestion" << "EditClear" << 1 << 2 << "" << "Question" << "T?";
    QTest::newRow("question, drop") << "txtQuestion" << "drop" << 3 << 3 << " Dropped" << "Question"
                                    << "T2? Dropped";
    QTest::newRow("choice C, Edit > Paste") << "txtC" << "EditPaste" << 0 << -1 << "Cee" << "C" << "Cee";
    QTest::newRow("notes, menu Paste")
        << "txtNotes" << "Paste" << 0 << 5 << "Pasted" << "Memo" << "Pasted of two";
    QTest::newRow("notes, menu Cut") << "txtNotes" << "Cut" << 0 << 6 << "" << "Memo" << "of two";
    QTest::newRow("notes, drop") << "txtNotes" << "drop" << 0 << 0 << "Dropped " << "Memo"
                                 << "Dropped Notes of two";
    QTest::newRow("answer letter, Edit > Paste")
        << "txtAnswer" << "EditPaste" << 0 << 1 << "C" << "Answer" << "C";
    QTest::newRow("answer letter, Edit > Delete")
        << "txtAnswer" << "EditClear" << 0 << 1 << "" << "Answer" << "";
    QTest::newRow("level, Edit > Paste") << "txtLevel" << "EditPaste" << 0 << 1 << "2" << "FF" << "2";
    const QString controls = QString::fromUtf16(u"Which\u0001 splint\u001B?\u007F\u0085\u009B");
    QTest::newRow("question, Ctrl+V, control characters")
        << "txtQuestion" << "Ctrl+V" << 0 << 3 << controls << "Question" << "Which splint?";
    QTest::newRow("question, Edit > Paste, control characters")
        << "txtQuestion" << "EditPaste" << 0 << 3 << controls << "Question" << "Which splint?";
    QTest::newRow("question, drop, control characters") << "txtQuestion" << "drop" << 3 << 3
                                                        << QString::fromUtf16(u" Dropped\u009B\u0001")
                                                        << "Question" << "T2? Dropped";
    QTest::newRow("notes, menu Paste, control characters") << "txtNotes" << "Paste" << 0 << 5
                                                           << QString::fromUtf16(u"\u001BPasted\u0085") << "Memo"
                                                           << "Pasted of two";
    QTest::newRow("notes, Ctrl+V, tabs and line breaks")
        << "txtNotes" << "Ctrl+V" << 0 << 5 << QString::fromUtf16(u"One\u0001\tA\r\nB\rC\u007F\nD") << "Memo"
        << "One\tA\nB\nC\nD of two";
    QTest::newRow("answer letter, Ctrl+V, control characters")
        << "txtAnswer" << "Ctrl+V" << 0 << 1 << QString::fromUtf16(u"\u0001C") << "Answer" << "C";
    QTest::newRow("answer letter, Edit > Paste, control characters")
        << "txtAnswer" << "EditPaste" << 0 << 1 << QString::fromUtf16(u"\u009BC") << "Answer" << "C";
    QTest::newRow("answer letter, menu Paste, control characters")
        << "txtAnswer" << "Paste" << 0 << 1 << QString::fromUtf16(u"\u007F\u0085C") << "Answer" << "C";
  }
  void aChangeWithoutAKeyIsAnEdit() {
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, brought);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    Edit e;
    QVERIFY(e.db()->execute("UPDATE Questions SET X = 'X' WHERE Question = 'T2?'"));
    frmMain* w = onSecondQuestion(e, field);
    QVERIFY(w);
    const QMap<QString, QString> before = secondQuestion(e);
    QWidget* control = w->findChild<QWidget*>(field);
    QVERIFY(control);
    QCOMPARE(buttons(w), kUnlocked);
    if (!brought.isEmpty()) QGuiApplication::clipboard()->setText(brought);

    focusAndSelect(control, from, to);
    auto* area = qobject_cast<QTextEdit*>(control);
    if (way == "Ctrl+V") {
      QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "drop") {
      QVERIFY(testsupport::dropText(area->viewport(), pointAt(area, from), brought));
    } else if (way.startsWith("Edit")) {
      MenuBar2()->item(way)->trigger();
    } else if (area) {
      pickFromNotesMenu(w, way);
    } else {
      QVERIFY(testsupport::pickFromContextMenu(control, QPoint(5, 5), way));
    }
    updateStoresTheChange(e, w, control, column, expected, before);

    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    Edit::settle();
    frmContents* toc = frmContents::instance();
    QVERIFY(toc->isVisible());
    QCOMPARE(toc->List2->list(0), column == "Question" ? expected : QString("T2?"));
  }

  // Showing a row, the spelling colour, Learn, Update and Save change the
  // fields' texts or looks, and none of them starts a pending edit.
  void theProgramsOwnChangesStartNoEdit() {
    Edit e;
    e.env.spelling->ready = true;
    QVERIFY(e.db()->execute("UPDATE Questions SET Question = 'the hart of it?' WHERE Question = 'T2?'"));
    frmMain* w = e.openUnlocked("Trauma");
    QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWaitBound));
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(w->txtQuestion->text(), QString("the hart of it?"));
    QCOMPARE(buttons(w), kUnlocked);

    platform::SpellTextArea* q = w->txtQuestion;
    const auto redHart = [q] {
      return testsupport::redColumns(testsupport::shownOnScreen(q->viewport()),
                                     testsupport::letterBox(q, 4, 8));
    };
    testsupport::clickAfterText(q);
    QVERIFY(redHart() > 0);
    QCOMPARE(buttons(w), kUnlocked);
    const std::unique_ptr<QMenu> menu = q->contextMenu(pointAt(q, 5));
    menu->actions().at(testsupport::menuEntries(*menu).indexOf("Learn"))->trigger();
    QCOMPARE(redHart(), 0);
    QCOMPARE(buttons(w), kUnlocked);

    QGuiApplication::clipboard()->setText("The heart of it?");
    focusAndSelect(q, 0, -1);
    w->EditPaste()->trigger();
    QCOMPARE(buttons(w), kPending);
    QTest::mouseClick(w->cmdSave2, Qt::LeftButton);
    QCOMPARE(buttons(w), kUpdated);
    QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    QCOMPARE(buttons(w), kUpdated);

    QTest::mouseClick(w->cmdNew, Qt::LeftButton);
    q->setFocus();
    QTest::keyClicks(q, "Fresh?");
    w->txtAnswer->setFocus();
    QTest::keyClicks(w->txtAnswer, "A");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QCOMPARE(e.count(), 10);
    QCOMPARE(w->lblState->text(), QString("Unlocked"));
    QVERIFY(!w->cmdNext->isHidden() && w->cmdNext->isEnabled());
    QVERIFY(w->cmdExit->isEnabled());
  }
};

// A middle-click pastes the X selection, which only a desktop's window system
// keeps.
class EditMiddleClickTests : public QObject {
  Q_OBJECT
 private slots:
  void middleClickPasteIsAnEdit_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    QTest::newRow("question") << "txtQuestion" << " Selected" << "Question" << "T2? Selected";
    QTest::newRow("notes") << "txtNotes" << " Selected" << "Memo" << "Notes of two Selected";
    QTest::newRow("question, control characters")
        << "txtQuestion" << QString::fromUtf16(u" Sel\u0001ected\u009B\u007F") << "Question" << "T2? Selected";
  }
  void middleClickPasteIsAnEdit() {
    QFETCH(QString, field);
    QFETCH(QString, selected);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    Edit e;
    frmMain* w = onSecondQuestion(e, field);
    QVERIFY(w);
    const QMap<QString, QString> before = secondQuestion(e);
    auto* area = w->findChild<platform::SpellTextArea*>(field);
    QVERIFY(area);
    QGuiApplication::clipboard()->setText(selected, QClipboard::Selection);
    QTextCursor end(area->document());
    end.movePosition(QTextCursor::End);
    QTest::mouseClick(area->viewport(), Qt::MiddleButton, {}, area->cursorRect(end).center() + QPoint(20, 0));
    updateStoresTheChange(e, w, area, column, expected, before);
  }
};

QUORVANE_TEST(EditKeylessTests)
QUORVANE_DESKTOP_TEST(EditMiddleClickTests)
#include "keyless_edits_tests.moc"
