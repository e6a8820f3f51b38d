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
  // A text of many characters, or of many short lines, shows its beginning
  // and its end; the box stays within the screen.
  void aLongTextKeepsTheBoxOnScreen_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("ends");
    QString title = "Long";
    while (title.size() <= 40000) title += " and longer";
    const QString ask = "Do you really want to delete definition ";
    QTest::newRow("long message") << false << ask + title + "? " << ask + "Long and longer"
                                  << " and longer? ";
    QTest::newRow("long question") << true << ask + title + "? " << ask + "Long and longer"
                                   << " and longer? ";
    QStringList lines;
    for (int i = 1; i <= 600; ++i) lines << QString::number(i);
    QTest::newRow("600 short lines") << false << lines.join('\r') << "1\n2\n3\n" << "\n599\n600";
    lines = lines.mid(0, 400);
    QTest::newRow("title of 400 lines") << true << ask + lines.join("\r\n") + "? "
                                        << ask + "1\n2\n" << "\n399\n400? ";
  }
  void aLongTextKeepsTheBoxOnScreen() {
    QFETCH(bool, question);
    QFETCH(QString, text);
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
    QVERIFY2(size.height() < QGuiApplication::primaryScreen()->availableGeometry().height(),
             qPrintable(QString::number(size.height())));
    QFETCH(QString, begins);
    QFETCH(QString, ends);
    QVERIFY(shown.startsWith(begins));
    QVERIFY(shown.endsWith(ends));
  }
};

QUORVANE_TEST(DialogsTests)
#include "dialogs_tests.moc"
