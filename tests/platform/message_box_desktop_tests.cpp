// The real message boxes on a desktop with a window manager: stored text is
// shown as it stands, never read as markup, and a box stays within the screen
// with its buttons, and fits a 1280 x 800 screen, whatever its text holds.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/RealServiceParts.h"
#include "support/FrontWindow.h"
#include "support/TestMain.h"
#include "support/Waits.h"

// The box's label shows the text exactly as given (one text), or its
// beginning and end (two) with what was left out between them.
using Shown = QStringList;

class MessageBoxOnDesktopTests : public QObject {
  Q_OBJECT
 private slots:
  // A title holding markup, 600 lines split by any line break (the Unicode
  // line and paragraph separators, the frame marks Qt's text layout ends a
  // paragraph at), hundreds of tabs, control and format characters or wide
  // characters: the box, as the window manager placed it, lies within the
  // screen and fits a 1280 x 800 screen, with every button on it, and its
  // label shows the text literally (the lines cut to the first and last ten,
  // a text that lays out too tall to as much of its beginning and end as
  // fits).
  void storedTextIsShownLiterally_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Shown>("shown");
    const QString ask = "Do you really want to delete definition ";
    const QString markup = "<b>Bold</b>" + QString("<br>").repeated(100);
    QTest::newRow("markup question") << true << ask + markup + "? " << Shown{ask + markup + "? "};
    QTest::newRow("markup message") << false << markup + "<h1>Big</h1>" << Shown{markup + "<h1>Big</h1>"};
    for (const char16_t separator : {char16_t(QChar::LineSeparator), char16_t(QChar::ParagraphSeparator),
                                     u'\xfdd0', u'\xfdd1'}) {
      QStringList lines;
      for (int i = 1; i <= 600; ++i) lines << QString::number(i);
      const QStringList kept = lines.first(10) + QStringList{QString(QChar(0x2026))} + lines.last(10);
      QTest::addRow("600 lines split by U+%04X", separator)
          << true << ask + lines.join(QChar(separator)) + "? " << Shown{ask + kept.join('\n') + "? "};
    }
    for (const int tabs : {600, 1200})
      QTest::addRow("%d tabs", tabs) << true << ask + QString(tabs, '\t') + "? "
                                     << Shown{ask + "\t\t\t", "\t\t\t? "};
    // Vertical tab, form feed, next line, the information separators, a
    // zero-width space, a soft hyphen and the direction marks, between tabs.
    QString controls;
    for (const char16_t c : {u'\v', u'\f', u'\x85', u'\x1c', u'\x1d', u'\x1e', u'\x1f', u'\x200b', u'\xad',
                             u'\x202e', u'\x200f'})
      controls += QChar(c) + QString("\t");
    QTest::newRow("control and format characters")
        << true << ask + controls.repeated(60) + "? "
        << Shown{ask + "\v\t\f\t", QString(QChar(0x200f)) + "\t? "};
    // Words of wide characters (a sign as wide as three letters and a wide
    // letter, which lines do not break between), each a little more than
    // half as wide as the box's lines (some 450 pixels at most): one word on
    // each line.
    const QString pair = QString(QChar(0x2031)) + 'W';
    const int pairs = 240 / QFontMetrics(QApplication::font("QLabel")).horizontalAdvance(pair) + 1;
    const QString wide = pair.repeated(pairs) + ' ';
    QTest::newRow("wide characters") << false << wide.repeated(100) << Shown{wide, wide};
  }
  void storedTextIsShownLiterally() {
    QFETCH(bool, question);
    QFETCH(QString, text);
    QFETCH(Shown, shown);
    QString label;
    Qt::TextFormat format = Qt::AutoText;
    QRect box, screen;
    bool placed = false;
    QList<QRect> buttons;
    // Looks until the box is up, so the test never waits on a box left open.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!b) return;
      user.stop();
      // Placed and framed by the window manager, and Qt told so.
      placed = QTest::qWaitForWindowExposed(b, testsupport::kWaitBound) && testsupport::windowManagerAnswers(b);
      if (auto* l = b->findChild<QLabel*>("qt_msgbox_label")) {
        label = l->text();
        format = l->textFormat();
      }
      // (QWidget::frameGeometry is at times left at 1 x 1 over the box's
      // corner; the box's window knows its frame.)
      box = b->windowHandle()->frameGeometry();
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
    QVERIFY2(placed, "the window manager did not answer about the box");
    const auto where = [](const QRect& r) {
      return QString("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    QVERIFY2(screen.contains(box), qPrintable("box " + where(box)));
    QVERIFY2(box.width() <= 1280 && box.height() <= 800, qPrintable("box " + where(box)));
    QCOMPARE(buttons.size(), question ? 2 : 1);
    for (const QRect& button : buttons)
      QVERIFY2(box.contains(button) && screen.contains(button),
               qPrintable("box " + where(box) + ", button " + where(button)));
    if (shown.size() == 1) {
      QCOMPARE(label, shown.first());
    } else {
      QVERIFY2(label.startsWith(shown.first()) && label.endsWith(shown.last()), qPrintable(label));
      QVERIFY2(label.contains(u'\u2026') && label.size() < text.size(), qPrintable(label));
    }
    QCOMPARE(format, Qt::PlainText);
  }
};

QUORVANE_DESKTOP_TEST(MessageBoxOnDesktopTests)
#include "message_box_desktop_tests.moc"
