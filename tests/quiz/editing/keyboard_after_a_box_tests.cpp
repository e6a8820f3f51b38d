// A box asked while a field of the quiz window holds the keyboard takes it
// from the field, and gives it back as it goes: the student types on where
// he was. The search field alone closes as the box takes the keyboard, and
// the keyboard comes back to the chapter's name, where typing changes
// nothing. The boxes are the real ones.
#include <QTest>

#include "EditFixture.h"
#include "support/BoxesUp.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace edittest;

namespace {
const QString kNoWordList = QStringLiteral("The spelling database could not be found.");

QString textOf(QWidget* field) {
  if (auto* area = qobject_cast<platform::TextArea*>(field)) return area->text();
  return qobject_cast<QLineEdit*>(field)->text();
}
}  // namespace

class KeyboardAfterABoxTests : public QObject {
  Q_OBJECT
 private slots:
  // Ctrl+K (Spell Check) with the word list missing, from the search field
  // with "abc" typed, from the question, from a choice or from the level;
  // the box answered. Then a letter typed (not into the level, whose check
  // would ask about it): from the search field it reaches the chapter's
  // name, which takes no typing.
  void theKeyboardComesBackToTheField_data() {
    QTest::addColumn<QString>("field");
    for (const char* field : {"search field", "question", "choice A", "level"}) QTest::newRow(field) << field;
  }
  void theKeyboardComesBackToTheField() {
    QFETCH(QString, field);
    Edit e;
    frmMain* w = e.openUnlocked("Trauma");
    e.env.spelling->ready = false;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kWaitBound));
    QWidget* typing = field == "search field" ? static_cast<QWidget*>(w->txtInput)
                      : field == "question"   ? static_cast<QWidget*>(w->txtQuestion)
                      : field == "choice A"   ? static_cast<QWidget*>(w->txtA)
                                              : w->txtLevel;
    if (typing == w->txtInput) {
      QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
      QTRY_VERIFY_WITH_TIMEOUT(w->txtInput->hasFocus(), testsupport::kWaitBound);
      QTest::keyClicks(nullptr, "abc");
    } else {
      typing->setFocus(Qt::MouseFocusReason);
      QTRY_VERIFY_WITH_TIMEOUT(typing->hasFocus(), testsupport::kWaitBound);
      QTest::keyClick(typing, Qt::Key_End);
    }
    const QString before = textOf(typing);
    const QStringList bank = e.column("Question") + e.column("A") + e.column("FF");

    testsupport::BoxesUp up(QMessageBox::Ok);
    bool tookTheKeyboard = false;
    up.act[kNoWordList] = [&](QMessageBox& shown) {
      tookTheKeyboard = QTest::qWaitFor([&] { return shown.isActiveWindow(); }, testsupport::kWaitBound);
      shown.done(QMessageBox::Ok);
    };
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(up.shown, QStringList{kNoWordList});
    QVERIFY(tookTheKeyboard);
    const bool search = typing == w->txtInput;
    QWidget* keyboard = search ? static_cast<QWidget*>(w->txtChapter) : typing;
    QTRY_VERIFY_WITH_TIMEOUT(keyboard->hasFocus(), testsupport::kWaitBound);
    QCOMPARE(typing->isVisible(), !search);
    QCOMPARE(w->cmdSearch->isEnabled(), true);
    QCOMPARE(textOf(typing), before);
    if (typing != w->txtLevel) {
      const QString chapter = w->txtChapter->text();
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_E);
      QCOMPARE(textOf(typing), search ? before : before + "e");
      QCOMPARE(w->txtChapter->text(), chapter);
    }
    QCOMPARE(up.shown, QStringList{kNoWordList});
    QCOMPARE(e.column("Question") + e.column("A") + e.column("FF"), bank);
  }
};

QUORVANE_TEST(KeyboardAfterABoxTests)
#include "keyboard_after_a_box_tests.moc"
