// A name quoted in its own isolates, line by line: whatever controls and
// line breaks it holds (a bank written by another program), the quoted text
// stays within a few times the name's length, each of its lines stands in
// isolates closed within the line, and the words after the name read as
// written; a name of a usual size reads in each line as it did in the name.
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>
#include <functional>

#include "platform/Isolated.h"
#include "support/QuotedNames.h"
#include "support/TestMain.h"

namespace {

using testsupport::kPopFormatting;
using testsupport::kPopIsolate;
using testsupport::kRightToLeftEmbedding;
using testsupport::kRightToLeftIsolate;
using testsupport::kRightToLeftOverride;

const QChar kLineSeparator(QChar::LineSeparator), kParagraphSeparator(QChar::ParagraphSeparator);

// The lines of a text, split where a box breaks them.
QStringList linesOf(const QString& text) {
  QStringList lines{QString()};
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!testsupport::isBoxLineBreak(text[i])) {
      lines.last() += text[i];
      continue;
    }
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    lines << QString();
  }
  return lines;
}

// Where a line of the quoted text does not stand in one isolate of its own
// (opened first, closed last, every isolate opened inside it closed before
// that): empty when each does; else the line and what is wrong.
QString unbalancedLine(const QString& quoted) {
  const QStringList lines = linesOf(quoted);
  for (qsizetype k = 0; k < lines.size(); ++k) {
    const QString& line = lines[k];
    if (!line.startsWith(testsupport::kFirstStrongIsolate) || !line.endsWith(kPopIsolate))
      return QStringLiteral("line %1 stands in no isolate").arg(k);
    int depth = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
      if (line[i].unicode() >= 0x2066 && line[i].unicode() <= 0x2068) ++depth;
      if (line[i] == kPopIsolate && --depth == 0 && i + 1 < line.size())
        return QStringLiteral("line %1 ends its isolate at %2 of %3").arg(k).arg(i).arg(line.size());
    }
    if (depth != 0) return QStringLiteral("line %1 leaves %2 isolates open").arg(k).arg(depth);
  }
  return {};
}

// How the letters of a line of the quoted text are laid out (where each
// letter's glyph stands), seen from the left: "ltr" each to the right of the one before it, "rtl" each to the left,
// "" for a line without two letters.
QString letterOrder(const QString& line) {
  QTextLayout layout(line, QGuiApplication::font());
  testsupport::layOutAsOneLine(layout);
  QList<qreal> xs;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (!line[i].isLetter()) continue;
    const QList<QGlyphRun> glyphs = layout.glyphRuns(int(i), 1);
    if (glyphs.isEmpty() || glyphs.first().positions().isEmpty()) return QStringLiteral("letter %1 not laid out").arg(i);
    xs << glyphs.first().positions().first().x();
  }
  if (xs.size() < 2) return {};
  const bool ltr = std::is_sorted(xs.begin(), xs.end());
  const bool rtl = std::is_sorted(xs.rbegin(), xs.rend());
  return ltr ? QStringLiteral("ltr") : rtl ? QStringLiteral("rtl") : QStringLiteral("mixed");
}

QString repeated(qsizetype n, const QString& part) {
  QString out;
  out.reserve(n * part.size());
  for (qsizetype i = 0; i < n; ++i) out += part;
  return out;
}

}  // namespace

class QuotedNameTests : public QObject {
  Q_OBJECT
 private slots:
  // Names of many controls and many short or empty lines: the quoted text
  // is at most five times the name and two more (the quote's own isolate),
  // every line of it stands in isolates of its own, and a box's words after
  // the name read left to right.
  void aQuotedNameStaysAFewTimesItsLength_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<std::function<QString(int)>>("shape");
    using Shape = std::function<QString(int)>;
    const auto row = [](const char* what, Shape shape) {
      for (const int n : {300, 20000}) QTest::addRow("%s, n = %d", what, n) << n << shape;
    };
    row("n embeddings, then n line separators",
        [](int n) { return QString(n, kRightToLeftEmbedding) + QString(n, kLineSeparator); });
    row("n overrides, then n paragraph separators",
        [](int n) { return QString(n, kRightToLeftOverride) + QString(n, kParagraphSeparator); });
    row("n isolates, then n line separators",
        [](int n) { return QString(n, kRightToLeftIsolate) + QString(n, kLineSeparator); });
    row("125 overrides, then n line separators",
        [](int n) { return QString(125, kRightToLeftOverride) + QString(n, kLineSeparator); });
    row("125 overrides, then n frame marks", [](int n) {
      return QString(125, kRightToLeftOverride) + repeated(n / 2, QStringLiteral(u"\xfdd0\xfdd1"));
    });
    row("125 isolates, then n lines of a letter",
        [](int n) { return QString(125, kRightToLeftIsolate) + repeated(n, QString("x") + kLineSeparator); });
    row("n embeddings, then n lines of a letter, CR LF",
        [](int n) { return QString(n, kRightToLeftEmbedding) + repeated(n, QStringLiteral("x\r\n")); });
    row("n lines of an override and a letter",
        [](int n) { return repeated(n, kRightToLeftOverride + QString("x") + kLineSeparator); });
    row("n lines of an isolate, a pop of formatting and a letter", [](int n) {
      return repeated(n, QString(kRightToLeftIsolate) + kRightToLeftOverride + kPopFormatting + "x" + kLineSeparator);
    });
  }
  void aQuotedNameStaysAFewTimesItsLength() {
    QFETCH(int, n);
    QFETCH(std::function<QString(int)>, shape);
    const QString name = shape(n);
    const QString quoted = platform::isolated(name);
    QVERIFY2(quoted.size() <= 5 * name.size() + 2,
             qPrintable(QStringLiteral("%1 characters quoted as %2").arg(name.size()).arg(quoted.size())));
    const QString unbalanced = unbalancedLine(quoted);
    QVERIFY2(unbalanced.isEmpty(), qPrintable(unbalanced));
    if (n > 300) return;  // the words are laid out line by line
    const QString turned = testsupport::turnedAround("Do you really want to delete chapter " + quoted +
                                                     "? This process cannot be undone.");
    QVERIFY2(turned.isEmpty(), qPrintable(turned));
  }

  // A name of a usual size reads in each line of the quoted text as it does
  // in the name: the controls open before a line separator open again in
  // the first line after it that holds something, empty lines between
  // them, and a pop after the break ends the innermost of them.
  void eachLineReadsAsInTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("orders");
    const QChar rlo = kRightToLeftOverride, rle = kRightToLeftEmbedding, pdf = kPopFormatting;
    const QChar ls = kLineSeparator, ps = kParagraphSeparator;
    QTest::newRow("override, then a line") << rlo + QString("Trauma") + ls + "abc" << QStringList{"rtl", "rtl"};
    QTest::newRow("override, then an empty line")
        << rlo + QString("Trauma") + ls + ls + "abc" << QStringList{"rtl", "", "rtl"};
    QTest::newRow("override, then empty lines")
        << rlo + QString("Trauma") + ls + ls + ls + "abc" << QStringList{"rtl", "", "", "rtl"};
    QTest::newRow("override in an embedding, empty line, pop")
        << rle + (rlo + QString("Trauma")) + ls + ls + pdf + "abc" << QStringList{"rtl", "", "ltr"};
    QTest::newRow("override, empty line, paragraph")
        << rlo + QString("Trauma") + ls + ps + "abc" << QStringList{"rtl", "", "ltr"};
    QTest::newRow("override, then lines of a letter")
        << rlo + QString("Trauma") + ls + "a" + ls + "b" + ls + "cd" << QStringList{"rtl", "", "", "rtl"};
  }
  void eachLineReadsAsInTheName() {
    QFETCH(QString, name);
    QFETCH(QStringList, orders);
    const QString quoted = platform::isolated(name);
    const QString unbalanced = unbalancedLine(quoted);
    QVERIFY2(unbalanced.isEmpty(), qPrintable(unbalanced));
    QStringList seen;
    for (const QString& line : linesOf(quoted)) seen << letterOrder(line);
    QCOMPARE(seen, orders);
  }
};

QUORVANE_TEST(QuotedNameTests)
#include "quoted_name_tests.moc"
