// A score report's summary too long for its page, printed into real PDF
// files on several papers and read back word by word.
#include <QRegularExpression>
#include <algorithm>

#include "ReportFixture.h"
#include "support/TestMain.h"

using namespace memorytest;

namespace {

// Chapter names that a summary cannot hold on its page: 5,000 characters of
// numbered words, one word of 3,000 characters, and right-to-left words
// (each of three Hebrew letters, no two alike).
QString numberedName() {
  QString name;
  for (int n = 1; name.size() < 5000; ++n) name += QStringLiteral("Cn%1 ").arg(n);
  return name.trimmed();
}
QString rightToLeftName() {
  const QString letters = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשת");  // 22 letters
  QStringList words;
  for (int n = 0; n < 750; ++n)
    words << QString(letters[n / 484]) + letters[n / 22 % 22] + letters[n % 22];
  return words.join(' ');
}

// The last-session summary of the stored last test (storeLastTest) of a
// chapter of that name, as it reads on paper.
QString lastSessionSummaryOf(const QString& chapter) {
  return "Chapter Name: " + chapter +
         "\r\rDate Of Access:  Friday, May 3, 2024\rTime Of Access: 10:15:00 AM\rTime Duration:  01:05\r\r"
         "Number Of Questions Answered Correctly: 3\rNumber Of Questions Answered Incorrectly:  1\r\r"
         "Total Number Of Questions Answered:  4\rTotal Number Of Questions Not Answered:  0\r\r"
         "Score:  75\rLast Question Answered:  4\r\r" +
         chapter +
         " Has A Total Of 4 Questions.\r"
         "Total Number Of Incorrectly Answered Questions Since Last Reset: 2\r\r"
         "Total Number Of Questions In Application:9\r";
}

bool rightToLeft(const PdfWord& w) { return !w.text.isEmpty() && w.text.front().direction() == QChar::DirR; }

// The words in the order they are read: page by page, line by line from the
// top, each line from its left, but a run of right-to-left words from its
// right end. Poppler gives each right-to-left letter as a word of its own:
// the letters that touch are joined into their word first.
QList<PdfWord> inReadingOrder(QList<PdfWord> words) {
  const auto centre = [](const PdfWord& w) { return w.box.center().y(); };
  std::stable_sort(words.begin(), words.end(), [&](const PdfWord& a, const PdfWord& b) {
    return a.page != b.page ? a.page < b.page : centre(a) < centre(b);
  });
  QList<PdfWord> read;
  for (qsizetype from = 0; from < words.size();) {
    qsizetype to = from + 1;
    while (to < words.size() && words[to].page == words[from].page && centre(words[to]) - centre(words[from]) < 5)
      ++to;
    QList<PdfWord> line = words.mid(from, to - from);
    std::stable_sort(line.begin(), line.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
    QList<PdfWord> joined;
    for (const PdfWord& w : line) {
      const bool touching = !joined.isEmpty() && w.box.left() - joined.last().box.right() < 1.5;
      if (touching && rightToLeft(w) && rightToLeft(joined.last())) {
        joined.last().text += w.text;
        joined.last().box |= w.box;
      } else {
        joined << w;
      }
    }
    for (PdfWord& w : joined)
      if (rightToLeft(w)) std::reverse(w.text.begin(), w.text.end());
    for (auto run = joined.begin(); run != joined.end();) {
      const auto end = std::find_if_not(run, joined.end(), rightToLeft);
      std::reverse(run, end);
      run = end == joined.end() ? end : std::next(end);
    }
    read << joined;
    from = to;
  }
  return read;
}

// Reads the summary's words off its pages (those from the page titled
// "Report For User:" on), the frame's words aside: each must be the next
// word of the summary or the next piece of a word broken across lines, lie
// in the column and above the footer, and the summary must come out whole.
// The first fault found, or an empty text.
QString summaryOnItsPages(const QList<PdfWord>& words, const QString& summary) {
  const QStringList expected = summary.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  int first = 0;
  QHash<int, qreal> footerTop;
  for (const PdfWord& w : words) {
    if (w.text == "Report" && w.box.bottom() < 30 && first == 0) first = w.page;
    if (w.text == "Vantrel") footerTop[w.page] = w.box.top();
  }
  if (first == 0) return "no summary page";
  qsizetype next = 0, within = 0;  // the word expected next, and how much of it was read
  for (const PdfWord& w : inReadingOrder(words)) {
    if (w.page < first) continue;
    const bool title = w.box.bottom() < 30;
    const bool footer = w.box.top() > 700 && (w.text == "Vantrel" || w.text == "Software" ||
                                              (w.text == QString::number(w.page) && qAbs(w.box.left() - 300) < 2));
    if (title || footer) continue;
    const QString where = QString("\"%1\" on page %2 at %3,%4 - %5,%6")
                              .arg(w.text.left(20)).arg(w.page).arg(w.box.left()).arg(w.box.top())
                              .arg(w.box.right()).arg(w.box.bottom());
    if (w.box.left() < 49 || w.box.right() > 519 || w.box.bottom() > footerTop.value(w.page, -1))
      return "out of the column or over the footer: " + where;
    if (w.page == first && w.box.top() < 135) return "above the summary's place: " + where;
    if (next == expected.size() || !expected[next].mid(within).startsWith(w.text))
      return QString("%1 where \"%2\" was due")
          .arg(where, next < expected.size() ? expected[next].left(20) : "nothing");
    within += w.text.size();
    if (within == expected[next].size()) ++next, within = 0;
  }
  if (next < expected.size())
    return QString("the summary ends before \"%1\", word %2 of %3")
        .arg(expected[next].left(20)).arg(next + 1).arg(expected.size());
  return {};
}

}  // namespace

// The last session's summary and the incorrectly answered questions' are
// test classes of their own.
class SummaryTests : public QObject {
  Q_OBJECT
 public:
  explicit SummaryTests(bool lastSession) : lastSession_(lastSession) {}

 private slots:
  // A summary too long for its page, clicked for from the table of
  // contents, goes on over the next pages on every paper: every word of it,
  // the counts and the score at its end included, on the paper, in the
  // column, above the footer and in order.
  void aLongSummaryGoesOnOverThePages_data() {
    QTest::addColumn<bool>("lastSession");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("chapter");
    const std::pair<QPageSize::PageSizeId, QPageLayout::Orientation> papers[] = {
        {QPageSize::Letter, QPageLayout::Portrait},
        {QPageSize::A4, QPageLayout::Portrait},
        {QPageSize::A5, QPageLayout::Portrait},
        {QPageSize::A4, QPageLayout::Landscape}};
    const std::pair<const char*, QString> names[] = {
        {"5,000 characters", numberedName()}, {"one word of 3,000", kWideRun}, {"right to left", rightToLeftName()}};
    for (const auto& [paper, orientation] : papers)
      for (const auto& [what, name] : names)
        QTest::addRow("%s, chapter name of %s, %s%s", lastSession_ ? "last session" : "incorrect questions", what,
                      qPrintable(QPageSize(paper).key()), orientation == QPageLayout::Landscape ? " landscape" : "")
            << lastSession_ << int(paper) << int(orientation) << name;
  }
  void aLongSummaryGoesOnOverThePages() {
    QFETCH(bool, lastSession);
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(QString, chapter);
    Memory m;
    markIncorrect(m);
    m.storeLastTest();
    for (const char* table : {"Chapters", "Questions"})
      QVERIFY(m.db()->execute(QString("UPDATE %1 SET Chapter = ? WHERE Chapter = 'Trauma'").arg(table), {chapter}));
    m.setSetting("Chapter", chapter);
    frmContents* toc = m.contents(chapter);
    const QString path = m.env.home() + "/summary.pdf";
    testsupport::printToPdf(path, QPageSize(QPageSize::PageSizeId(paper)), QPageLayout::Orientation(orientation));
    QTest::mouseClick(lastSession ? toc->cmdPrint : toc->cmdReport2, Qt::LeftButton);
    const QString summary = lastSession ? lastSessionSummaryOf(chapter) : toc->staCount->text();
    QVERIFY(summary.startsWith(chapter) || summary.startsWith("Chapter Name: " + chapter));
    const QList<PdfWord> words =
        wordsOnLetter(path, QPageSize::PageSizeId(paper), QPageLayout::Orientation(orientation));
    QVERIFY(!words.isEmpty());
    const QString fault = summaryOnItsPages(words, summary);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const int last = words.last().page;
    QCOMPARE(frmMain::existing()->txtP->text(), QString::number(last));
    // It went on over the pages in its own size and colour: its words as
    // high on the last page as on the first, and black, not the question
    // lines' dark grey.
    const int first =
        std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "Report"; })->page;
    QVERIFY2(last > first, "the summary fits its page");
    // Of a word of either script found on both pages.
    const auto height = [&](int page, bool rtl) {
      const auto word = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
        return w.page == page && w.box.top() > 30 && w.box.bottom() < 700 && rightToLeft(w) == rtl;
      });
      return word == words.end() ? 0.0 : word->box.height();
    };
    const bool rtl = height(first, false) == 0 || height(last, false) == 0;
    QVERIFY2(height(first, rtl) > 0 && qAbs(height(last, rtl) - height(first, rtl)) < 0.5,
             qPrintable(QString("%1 %2").arg(height(first, rtl)).arg(height(last, rtl))));
    const printtest::Placement& placed =
        printtest::placementOn(QPageSize::PageSizeId(paper), QPageLayout::Orientation(orientation));
    constexpr int dpi = 144;
    const QImage image = testsupport::pdfPageImage(path, last, dpi);
    QVERIFY(!image.isNull());
    int darkest = 255;
    const auto row = [&](int letterY) { return int((placed.top + letterY * placed.scale) * dpi / 72); };
    for (int y = row(40); y < row(700); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        darkest = std::min(darkest, std::max({c.red(), c.green(), c.blue()}));
      }
    QVERIFY2(darkest < 0x18, qPrintable(QString::number(darkest, 16)));
  }

 private:
  bool lastSession_;
};
using LastSessionSummaryTests = testsupport::TestShare<SummaryTests, true>;
using IncorrectQuestionsSummaryTests = testsupport::TestShare<SummaryTests, false>;

QUORVANE_TEST(LastSessionSummaryTests)
QUORVANE_TEST(IncorrectQuestionsSummaryTests)
#include "summary_tests.moc"
