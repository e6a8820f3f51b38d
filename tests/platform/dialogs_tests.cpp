// The real message boxes: a text of any length leaves the box, its buttons
// included, within the screen, and still shows how the text begins and ends.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/RealServiceParts.h"
#include "support/TestMain.h"

class DialogsTests : public QObject {
  Q_OBJECT
 private slots:
  void aLongTextKeepsTheBoxOnScreen_data() {
    QTest::addColumn<bool>("question");
    QTest::newRow("message") << false;
    QTest::newRow("question") << true;
  }
  void aLongTextKeepsTheBoxOnScreen() {
    QFETCH(bool, question);
    QString title = "Long";
    while (title.size() <= 40000) title += " and longer";
    const QString text = "Do you really want to delete definition " + title + "? ";
    QString shown;
    QSize size;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shown = box->text();
      size = box->sizeHint();
      box->done(QMessageBox::No);
    });
    auto dialogs = platform::makeQtDialogs();
    if (question)
      QVERIFY(!dialogs->askYesNo(text));
    else
      dialogs->message(text);
    QVERIFY(size.height() < QGuiApplication::primaryScreen()->availableGeometry().height());
    QVERIFY(shown.startsWith("Do you really want to delete definition Long and longer"));
    QVERIFY(shown.endsWith(" and longer? "));
  }
};

QUORVANE_TEST(DialogsTests)
#include "dialogs_tests.moc"
