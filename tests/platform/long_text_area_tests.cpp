// The text area for long texts: the text comes back exactly as appended,
// its paragraphs split at every kind of line break (also one split over two
// pieces), and the view moves by lines, within a tall paragraph too.
#include <QTest>

#include "platform/LongTextArea.h"
#include "support/TestMain.h"

class LongTextAreaTests : public QObject {
  Q_OBJECT
 private slots:
  void paragraphs_data() {
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::newRow("carriage returns") << QStringList{"a \r\rb"} << QStringList{"a ", "", "b"};
    QTest::newRow("line feeds") << QStringList{"a\nb\n"} << QStringList{"a", "b", ""};
    QTest::newRow("both") << QStringList{"a\r\nb"} << QStringList{"a", "b"};
    QTest::newRow("both, over two pieces") << QStringList{"a\r", "\nb"} << QStringList{"a", "b"};
    QTest::newRow("a paragraph over two pieces") << QStringList{"ab", "c\rd", "", "e"} << QStringList{"abc", "de"};
    QTest::newRow("empty") << QStringList{} << QStringList{""};
  }
  void paragraphs() {
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, paragraphs);
    platform::LongTextArea area;
    area.append("stale\r");
    area.clear();
    for (const QString& piece : pieces) area.append(piece);
    QCOMPARE(area.text(), pieces.join(QString()));
    QStringList shown;
    for (int i = 0; i < area.paragraphCount(); ++i) shown << area.paragraph(i);
    QCOMPARE(shown, paragraphs);
  }

  // Lines down go through a paragraph taller than the area line by line,
  // then on to the next paragraph; lines up come back the same way.
  void scrollsByLines() {
    platform::LongTextArea area;
    area.resize(120, 60);
    QStringList words;
    for (int i = 0; i < 60; ++i) words << "word";
    area.append(words.join(' ') + "\rnext");
    area.show();
    QCOMPARE(area.paragraphCount(), 2);
    area.scrollLines(1);
    QCOMPARE(area.topParagraph(), 0);
    QCOMPARE(area.topLine(), 1);
    area.scrollLines(1000);
    QCOMPARE(area.topParagraph(), 1);
    QCOMPARE(area.topLine(), 0);
    area.scrollLines(-1);
    QCOMPARE(area.topParagraph(), 0);
    QVERIFY(area.topLine() > 1);
    area.scrollToTop();
    QCOMPARE(area.topParagraph(), 0);
    QCOMPARE(area.topLine(), 0);
  }
};

QUORVANE_TEST(LongTextAreaTests)
#include "long_text_area_tests.moc"
