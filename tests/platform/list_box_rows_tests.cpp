// A list box's rows are one line high whatever their cells hold, also where
// the list draws its cells the toolkit's own way (no paint handlers).
#include <QTest>

#include "platform/Controls.h"
#include "platform/OneLineRows.h"
#include "support/Screen.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/TextOnScreen.h"
#include "support/Waits.h"

using namespace platform;

class ListBoxRowsTest : public QObject {
  Q_OBJECT
 private slots:
  void rowsAreOneLineHigh() {
    testsupport::TestEnv env;
    ListBox list;
    list.resize(300, 200);
    list.addRow("First line of the cell\nsecond line\u2028third line");
    list.addRow(QString());
    list.addRow("Short");
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list, testsupport::kWaitBound));
    const QFontMetrics metrics(list.font());
    const int h = list.visualItemRect(list.topLevelItem(0)).height();
    QVERIFY2(h >= metrics.height() && h < 2 * metrics.height(), qPrintable(QString::number(h)));
    for (int row = 0; row < 3; ++row) QCOMPARE(list.visualItemRect(list.topLevelItem(row)).top(), row * h);
    QCOMPARE(list.list(0), "First line of the cell\nsecond line\u2028third line");

    const QImage shot = testsupport::shownOnScreen(list.viewport());
    QVERIFY(testsupport::showsTextAtStart(shot, QRect(0, 0, shot.width(), h),
                                          "First line of the cell second line", list.font()));
    QVERIFY(testsupport::showsTextAtStart(shot, QRect(0, 2 * h, shot.width(), h), "Short", list.font()));
    QCOMPARE(testsupport::inkIn(shot, QRect(0, h, shot.width(), h)), 0);
  }

  // What one line of a cell shows: line breaks as blanks.
  void lineBreaksShowAsBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << "Which sign?" << "Which sign?";
    QTest::newRow("runs of breaks") << "A\r\nB\r\rC\n\u2029D\u0085E\vF" << "A B C D E F";
    QTest::newRow("breaks at the ends") << "\rA\r" << " A ";
  }
  void lineBreaksShowAsBlanks() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(oneLine(text, 300), shown);
  }

  // Of a text far longer than a line, only a beginning wider than the line
  // is taken: it is cut between whole characters and ends in an ellipsis.
  void longTextsAreCut_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << QString(100000, 'x');
    QTest::newRow("accented letters") << QString("e\u0301\u0323").repeated(40000);
    QTest::newRow("lines") << QString("ab\r").repeated(30000);
  }
  void longTextsAreCut() {
    QFETCH(QString, text);
    testsupport::TestEnv env;
    const int width = 300;
    const QString shown = oneLine(text, width);
    QVERIFY(shown.size() < text.size() / 10);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    const QString kept = shown.chopped(1);
    QCOMPARE(kept, oneLine(text.left(kept.size()), width));
    QVERIFY(QFontMetrics(QFont()).horizontalAdvance(kept) > width);
    if (text.contains(QChar(0x301))) QVERIFY(kept.endsWith(QChar(0x323)));
  }
};

QUORVANE_TEST(ListBoxRowsTest)
#include "list_box_rows_tests.moc"
