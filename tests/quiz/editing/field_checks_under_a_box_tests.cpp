// A field's check of the quiz window that shows a box, the box being the real
// one, which takes the keyboard from the field. The field's other steps run
// while the box is up (the search field's LostFocus closes it and offers
// Search again), and the check itself is not entered again meanwhile: one
// box, none inside it. As the box goes the keyboard comes back to the level,
// and to the chapter's name from the closed search field.
#include <QTest>

#include "EditFixture.h"
#include "support/BoxesUp.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

namespace {
const QString kLevelCheck = QStringLiteral("You must enter either 1 or 2");
using WhileUp = std::function<void(frmMain*)>;
}  // namespace

Q_DECLARE_METATYPE(WhileUp)

class FieldChecksUnderABoxTests : public QObject {
  Q_OBJECT
 private slots:
  // With a change of the question not yet stored: Search, "abc" typed and
  // Return, whose search waits for Update; or a letter typed into the level,
  // whose check puts "1" back, its key coming again while the box is up (as
  // a held key repeats).
  void oneBoxAndTheFieldsOtherSteps_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<WhileUp>("whileUp");
    QTest::addColumn<QString>("box");
    QTest::newRow("search field, Return") << "search" << WhileUp([](frmMain*) {}) << kUpdateFirst;
    QTest::newRow("level, a letter and its key again") << "level" << WhileUp([](frmMain* w) {
      QTest::keyRelease(w->txtLevel, Qt::Key_X);
    }) << kLevelCheck;
  }
  void oneBoxAndTheFieldsOtherSteps() {
    QFETCH(QString, field);
    QFETCH(WhileUp, whileUp);
    QFETCH(QString, box);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    w->txtQuestion->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(w->txtQuestion->hasFocus(), testsupport::kWaitBound);
    w->txtQuestion->moveCursor(QTextCursor::End);
    QTest::keyClicks(nullptr, " more");
    QCOMPARE(buttons(w), kPending);
    const QStringList bank = e.column("Question") + e.column("FF");

    testsupport::BoxesUp up(QMessageBox::Ok);
    bool tookTheKeyboard = false;
    up.act[box] = [&](QMessageBox& shown) {
      tookTheKeyboard = QTest::qWaitFor([&] { return shown.isActiveWindow(); }, testsupport::kWaitBound);
      whileUp(w);
      shown.done(QMessageBox::Ok);
    };
    if (field == "search") {
      QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
      QVERIFY(w->txtInput->hasFocus());
      QTest::keyClicks(nullptr, "abc");
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    } else {
      QTest::mouseClick(w->txtLevel, Qt::LeftButton);
      QVERIFY(w->txtLevel->hasFocus());
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_X);
    }
    QVERIFY(tookTheKeyboard);
    QCOMPARE(up.shown, QStringList{box});
    QCOMPARE(up.mostAtOnce, 1);
    // The search is held: the field has gone, with what was typed kept, and
    // Search is offered again.
    QWidget* keyboard = field == "search" ? static_cast<QWidget*>(w->txtChapter) : w->txtLevel;
    QTRY_VERIFY_WITH_TIMEOUT(keyboard->hasFocus(), testsupport::kWaitBound);
    if (field == "search") {
      QVERIFY(!w->txtInput->isVisible());
      QCOMPARE(w->txtInput->text(), QString("abc"));
      QCOMPARE(w->cmdSearch->isEnabled(), true);
    }
    QCOMPARE(w->txtQuestion->text(), QString("T1? more"));
    QCOMPARE(w->txtLevel->text(), QString("1"));
    QCOMPARE(buttons(w), kPending);
    QCOMPARE(e.column("Question") + e.column("FF"), bank);
  }
};

QUORVANE_TEST(FieldChecksUnderABoxTests)
#include "field_checks_under_a_box_tests.moc"
