/*
 * Presses Tab and Shift+Tab in a text area as real key events and checks where the keyboard goes
 * afterwards. A failed Qt Test check returns from this helper at once, so later steps never run on
 * a broken state.
 */
#include "support/TabLeaves.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include "platform/ControlText.h"
#include "support/Waits.h"

namespace testsupport {

void verifyTabLeaves(QWidget* area) {
  QVERIFY(area && area->isVisible());
  QWidget* window = area->window();
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window, kWaitBound));
  const auto* typing = qobject_cast<QTextEdit*>(area);
  // The first pass presses Tab and the second Shift+Tab. Each pass gives the area the keyboard
  // again, since the pass before moved it away.
  for (const bool back : {false, true}) {
    area->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(area->hasFocus(), kWaitBound);
    if (typing && !typing->isReadOnly() && !back) QTest::keyClick(area, Qt::Key_S);
    // The text is taken after the letter is typed, so the comparison sees only what the Tab key
    // itself changed.
    const QString before = quiz::controlText(area);
    if (back)
      QTest::keyClick(area, Qt::Key_Backtab, Qt::ShiftModifier);
    else
      QTest::keyClick(area, Qt::Key_Tab);
    const QString key = back ? "Shift+Tab" : "Tab";
    QWidget* now = QApplication::focusWidget();
    QVERIFY2(now && now != area && !area->isAncestorOf(now),
             qPrintable(key + " left the keyboard in " + area->objectName()));
    QVERIFY2(now->window() == window, qPrintable(key + " gave the keyboard to " + now->objectName() +
                                                 " of another window"));
    QVERIFY2(quiz::controlText(area) == before, qPrintable(key + " typed into " + area->objectName()));
  }
}

}  // namespace testsupport
