// A dead key's accent pending in a field of the quiz window (a composition
// of the input method) as a box comes up. The input method here does what
// ibus was seen doing: it puts its pre-edit into the field each time the
// field loses the keyboard (another control takes it, or a box), until the
// program tells it to forget it. The boxes are the real ones. As a box takes
// the keyboard the composition ends, put nowhere: one box, none inside it,
// none after it is answered, and nothing of the accent reaches the field or
// the bank.
#include <QTest>

#include "EditFixture.h"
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
};

QUORVANE_TEST(CompositionUnderABoxTests)
#include "composition_under_a_box_tests.moc"
