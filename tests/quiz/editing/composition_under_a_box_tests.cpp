// A dead key's accent pending in a field of the quiz window (a composition
// of the input method) as a box comes up. The input method here does what
// ibus was seen doing: it puts its pre-edit into the field each time the
// field loses the keyboard (another control takes it, or a box), until the
// program tells it to forget it. The boxes are the real ones. As a box takes
// the keyboard the composition ends, put nowhere: one box, none inside it,
// none after it is answered, and nothing of the accent reaches the field or
// the bank.
#include <QGuiApplication>
#include <QTest>

#include "EditFixture.h"
#include "quiz/session/frmInput.h"
#include "support/ActiveWindowChanges.h"
#include "support/BoxesUp.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

namespace {
const QString kAccent = QStringLiteral("\u00B4");
const QString kLevelCheck = QStringLiteral("You must enter either 1 or 2");
const QString kDelete = QStringLiteral("Do you really want to delete this question? ");

// The field of the window by the row's name; the search field is shown by
// Search.
QWidget* fieldNamed(frmMain* w, const QString& name) {
  if (name == "level") return w->txtLevel;
  if (name == "question") return w->txtQuestion;
  if (name == "answer") return w->txtA;
  platform::push(w->cmdSearch);
  return w->txtInput;
}

QString textOf(QWidget* field) {
  if (auto* area = qobject_cast<platform::TextArea*>(field)) return area->text();
  return qobject_cast<QLineEdit*>(field)->text();
}
}  // namespace

class CompositionUnderABoxTests : public QObject {
  Q_OBJECT
 private slots:
  // The accent pending at the end of the field, then a click on >Next<
  // (for the level: the accent goes in as the keyboard leaves, and the
  // level's check says once what it says of a typed "x"), a command that
  // asks a question (Delete, answered No), or, from an input method that
  // answers no word to forget, the accent put into the level while it keeps
  // the keyboard (its check's box takes the keyboard, and the input method
  // puts the accent in once more).
  void oneBoxAndNothingOfTheAccent_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("left");  // the field's text afterwards
    QTest::newRow("level, a click on Next") << "level" << "click" << QStringList{kLevelCheck} << "1";
    for (const char* field : {"level", "question", "answer", "search field"})
      QTest::addRow("%s, a command that asks", field)
          << field << "command" << QStringList{kDelete} << QString();
    QTest::newRow("level, put in by an input method that does not forget")
        << "level" << "put in" << QStringList{kLevelCheck} << "1";
  }
  void oneBoxAndNothingOfTheAccent() {
    QFETCH(QString, field);
    QFETCH(QString, step);
    QFETCH(QStringList, boxes);
    QFETCH(QString, left);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    QWidget* typing = fieldNamed(w, field);
    typing->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(typing->hasFocus(), testsupport::kWaitBound);
    QTest::keyClick(typing, Qt::Key_End);
    const QString before = textOf(typing);
    if (left.isNull()) left = before;
    const QStringList bank = e.column("Question") + e.column("A") + e.column("FF");
    testsupport::BoxesUp up;
    e.env.inputMethod->forgets = step != "put in";
    e.env.inputMethod->compose(kAccent);
    QVERIFY(e.env.inputMethod->composing());
    if (step == "click")
      QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    else if (step == "command")
      platform::push(w->cmdDelete);
    else
      e.env.inputMethod->commitNow();
    QCOMPARE(up.shown, boxes);
    QCOMPARE(up.mostAtOnce, 1);
    QCOMPARE(textOf(typing), left);
    QCOMPARE(e.column("Question") + e.column("A") + e.column("FF"), bank);
    if (!e.env.inputMethod->forgets) return;
    // The student goes on: back into the field and out of it again.
    typing = fieldNamed(w, field);
    typing->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(typing->hasFocus(), testsupport::kWaitBound);
    w->txtB->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(w->txtB->hasFocus(), testsupport::kWaitBound);
    QCOMPARE(up.shown, boxes);
    QVERIFY(!textOf(typing).contains(kAccent));
  }

  // A key typed into a field whose handler shows a box: a letter in the
  // level (its check's box comes up as the key is let go), Return in the
  // search field with a change of the question not yet stored, Return in the
  // random test's count window with no number typed. The input method's
  // word of a dead key typed next, and of the letter it composes, comes
  // late, as ibus's comes on a busy machine: with the box up over the
  // field's window, before the box has the keyboard. The field takes nothing
  // of it (the box blocks it, as it blocks every key), so no check runs
  // inside the first: one box, and the field as its handler leaves it ("1"
  // in the level).
  void aLateCompositionUnderTheBoxOfAKey_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("left");  // the field's text after the box
    QTest::newRow("level, a letter") << "level" << kLevelCheck << "1";
    QTest::newRow("search field, Return") << "search field" << kUpdateFirst << "abc";
    QTest::newRow("count window, Return") << "count window" << "You must enter a numeric value." << "abc";
  }
  void aLateCompositionUnderTheBoxOfAKey() {
    QFETCH(QString, field);
    QFETCH(QString, box);
    QFETCH(QString, left);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    QLineEdit* typing = w->txtLevel;
    if (field == "search field") {
      w->txtQuestion->setFocus();
      QTest::keyClicks(nullptr, " more");
      QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
      typing = w->txtInput;
    } else if (field == "count window") {
      w->runMenuHandler("RandomAll");
      frmInput* count = frmInput::existing();
      QVERIFY(count && QTest::qWaitForWindowActive(count, testsupport::kWaitBound));
      typing = count->txtInput;
    }
    QTest::mouseClick(typing, Qt::LeftButton);
    QVERIFY(typing->hasFocus());
    if (field != "level") QTest::keyClicks(nullptr, "abc");
    const QStringList bank = e.column("Question") + e.column("FF");
    testsupport::BoxesUp up(QMessageBox::Ok);
    bool lateToTheField = false;
    QString underTheBox;
    up.act[box] = [&](QMessageBox& shown) {
      if (underTheBox.isNull()) {
        lateToTheField = QGuiApplication::focusObject() == typing;
        const QString typed = typing->text();
        e.env.inputMethod->compose(kAccent);
        e.env.inputMethod->commitNow();
        underTheBox = typing->text() == typed ? "nothing" : typing->text();
      }
      QVERIFY(QTest::qWaitFor([&] { return shown.isActiveWindow(); }, testsupport::kWaitBound));
      shown.done(QMessageBox::Ok);
    };
    QTest::keyClick(static_cast<QWidget*>(nullptr), field == "level" ? Qt::Key_X : Qt::Key_Return);
    QVERIFY(lateToTheField);
    QCOMPARE(underTheBox, QString("nothing"));
    QCOMPARE(up.shown, QStringList{box});
    QCOMPARE(up.mostAtOnce, 1);
    QCOMPARE(typing->text(), left);
    QCOMPARE(e.column("Question") + e.column("FF"), bank);
    if (frmInput* count = frmInput::existing()) count->closeWindow();
  }

  // The dead key's accent pending in the level as another window takes the
  // keyboard. The toolkit puts it in as the quiz window is told it lost the
  // keyboard, in the middle of its change of the active window; it comes
  // into the level once the change is over, and the level's check, with its
  // box, comes then: a box inside the change would leave the toolkit with no
  // focus widget as it goes on (a crash on the desktop). Whether the box came
  // inside the change is read from the toolkit's own steps, whoever put the
  // accent in.
  void theAccentPendingInTheLevelAsAnotherWindowTakesTheKeyboard() {
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    w->txtLevel->setFocus();
    QTest::keyClick(w->txtLevel, Qt::Key_End);
    const QStringList bank = e.column("Question") + e.column("FF");
    testsupport::BoxesUp up(QMessageBox::Ok);
    e.env.inputMethod->compose(kAccent);
    QVERIFY(e.env.inputMethod->composing());
    const testsupport::ActiveWindowChanges changes;
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, testsupport::kWaitBound));
    QTRY_COMPARE_WITH_TIMEOUT(up.shown, QStringList{kLevelCheck}, testsupport::kWaitBound);
    QVERIFY(changes.begun > 0);
    QCOMPARE(changes.shownInside, QStringList());
    QCOMPARE(up.mostAtOnce, 1);
    QCOMPARE(w->txtLevel->text(), QString("1"));
    QCOMPARE(e.column("Question") + e.column("FF"), bank);
  }
};

QUORVANE_TEST(CompositionUnderABoxTests)
#include "composition_under_a_box_tests.moc"
