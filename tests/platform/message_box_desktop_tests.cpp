// The real message boxes on a desktop with a window manager: stored text is
// shown as it stands, never read as markup, and a box naming a title of
// markup or of hundreds of lines stays within the screen with its buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/RealServiceParts.h"
#include "support/TestMain.h"

class MessageBoxOnDesktopTests : public QObject {
  Q_OBJECT
 private slots:
  // A title holding markup, or 600 lines made with the Unicode line or
  // paragraph separators: the box, as the window manager placed it, lies
  // within the screen with every button on it, and its label shows the text
  // literally (the lines cut to the first and last ten).
  void storedTextIsShownLiterally_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString ask = "Do you really want to delete definition ";
    const QString markup = "<b>Bold</b>" + QString("<br>").repeated(100);
    QTest::newRow("markup question") << true << ask + markup + "? " << ask + markup + "? ";
    QTest::newRow("markup message") << false << markup + "<h1>Big</h1>" << markup + "<h1>Big</h1>";
    for (const QChar separator : {QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
      QStringList lines;
      for (int i = 1; i <= 600; ++i) lines << QString::number(i);
      const QStringList kept = lines.first(10) + QStringList{QString(QChar(0x2026))} + lines.last(10);
      QTest::addRow("600 lines split by U+%04X", separator.unicode())
          << true << ask + lines.join(separator) + "? "
          << ask + kept.join('\n') + "? ";
    }
  }
  void storedTextIsShownLiterally() {
    QFETCH(bool, question);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QString label;
    Qt::TextFormat format = Qt::AutoText;
    QRect box, screen;
    QList<QRect> buttons;
    // Looks until the box is up, so the test never waits on a box left open.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!b) return;
      user.stop();
      // Placed and framed by the window manager.
      if (QTest::qWaitForWindowExposed(b)) QTest::qWait(200);
      if (auto* l = b->findChild<QLabel*>("qt_msgbox_label")) {
        label = l->text();
        format = l->textFormat();
      }
      box = b->frameGeometry();
      screen = b->screen()->availableGeometry();
      for (QAbstractButton* button : b->buttons())
        buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
      b->done(QMessageBox::No);
    });
    user.start(20);
    auto dialogs = platform::makeQtDialogs();
    if (question)
      QVERIFY(!dialogs->askYesNo(text));
    else
      dialogs->message(text);
    QVERIFY2(screen.contains(box), qPrintable(QString("box %1x%2 at %3,%4")
                                                  .arg(box.width())
                                                  .arg(box.height())
                                                  .arg(box.x())
                                                  .arg(box.y())));
    QCOMPARE(buttons.size(), question ? 2 : 1);
    for (const QRect& button : buttons) QVERIFY(screen.contains(button));
    QCOMPARE(label, shown);
    QCOMPARE(format, Qt::PlainText);
  }
};

QUORVANE_DESKTOP_TEST(MessageBoxOnDesktopTests)
#include "message_box_desktop_tests.moc"
