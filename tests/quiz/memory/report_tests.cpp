// Score reports on the recording surface: positions, sizes, colours, page
// breaks and the summary page; a cancelled dialog; reports into real PDF
// files, a question longer than a page among them. And the "Print" button
// showing the printing centre.
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "TestPaths.h"
#include "MemoryFixture.h"
#include "ReportFixture.h"
#include "support/BankFaults.h"
#include "support/PdfOutput.h"
#include "printing/frmBuild.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace memorytest;
using testsupport::PrintRecord;

namespace {
const QColor kRed(0xFF, 0, 0), kGrey(0x33, 0x33, 0x33);

// "text @x,y size colour" of each drawing of a page, the wrap width after "/".
QStringList drawn(const PrintRecord& r, int page) {
  QStringList out;
  for (const PrintRecord::Op& o : r.texts(page))
    out << QString("%1 @%2,%3/%4 %5 %6").arg(o.text).arg(o.x).arg(o.y).arg(o.wrap).arg(o.size).arg(o.colour.name());
  return out;
}

QString frameLine(const QString& text, int x, int y, int size, const QColor& c) {
  return QString("%1 @%2,%3/0 %4 %5").arg(text).arg(x).arg(y).arg(size).arg(c.name());
}
QStringList frame(const QString& title, int page) {
  return {frameLine(title, 50, 20, 15, kRed), frameLine("Vantrel Software", 50, 730, 10, kRed),
          frameLine(QString::number(page), 300, 730, 10, kGrey)};
}
QString line(const QString& text, int y) {
  return QString("%1 @50,%2/468 10 %3").arg(text).arg(y).arg(kGrey.name());
}

// "w1 w2 ..." of about 40,000 characters; count takes the number of words.
QString numberedWords(int* count) {
  QString text;
  int n = 0;
  while (text.size() < 40000) text += QStringLiteral("w%1 ").arg(++n);
  text.chop(1);
  *count = n;
  return text;
}

// The first word of a question page's body that lies left or right of the
// column (50 to 518) or reaches below the top of the footer's line; empty
// when there is none.
QString outOfTheBody(const QList<PdfWord>& words, int lastQuestionPage) {
  QHash<int, qreal> footerTop;
  for (const PdfWord& w : words)
    if (w.text == "Vantrel") footerTop[w.page] = w.box.top();
  for (const PdfWord& w : words) {
    const bool footer = w.text == "Vantrel" || w.text == "Software" ||
                        (w.text == QString::number(w.page) && qAbs(w.box.left() - 300) < 2 && w.box.top() > 700);
    const bool frame = w.box.bottom() < 30 || footer;  // the title, or the footer's line
    if (w.page > lastQuestionPage || frame) continue;
    if (w.box.left() < 49 || w.box.right() > 519 || w.box.bottom() > footerTop.value(w.page, -1))
      return QString("\"%1\" on page %2 at %3,%4 - %5,%6")
          .arg(w.text.left(20)).arg(w.page).arg(w.box.left()).arg(w.box.top()).arg(w.box.right()).arg(w.box.bottom());
  }
  return {};
}

}  // namespace

class ReportTests : public QObject {
  Q_OBJECT
 private slots:
  // The list of incorrectly answered questions of a chapter: its blocks and
  // then the statistics text on the last page; the quiz window keeps
  // that set loaded.
  void incorrectQuestions() {
    Memory m;
    markIncorrect(m);
    frmContents* toc = m.contents("Trauma");
    m.env.printing->expectPrint();
    toc->cmdReport2_Action();
    const PrintRecord& r = m.env.printing->last();
    QCOMPARE(r.pages, 2);
    QVERIFY(r.finished);
    QStringList page1 = frame(quoted("Trauma"), 1);
    int y = 50;
    const QStringList first{"1) Splint first?", "A) Splint first? A", "B) Splint first? B",
                            "C) Splint first? C", "D) Splint first? D", "You Selected--> A",
                            "The Correct Answer--> b  -  Splint first? B", "Notes: scq: a scenario"};
    const QStringList second{"2) Bleeding control?", "A) Bleeding control? A", "B) Bleeding control? B",
                             "C) Bleeding control? C", "D) Bleeding control? D", "You Selected--> ",
                             "The Correct Answer--> E  -  ", "Notes: "};
    const int gaps[] = {24, 12, 12, 12, 24, 24, 24, 36};
    for (const QStringList& block : {first, second})
      for (int i = 0; i < 8; ++i) {
        page1 << line(block[i], y);
        y += gaps[i];
      }
    QCOMPARE(drawn(r, 1), page1);
    QStringList page2 = frame("Report For User: " + quoted(" "), 2);
    // The statistics as the table of contents shows them, the chapter's name
    // in its own isolate.
    page2 << QString("%1 @50,150/468 12 #000000").arg(quoted("Trauma") + toc->staCount->text().mid(6));
    QCOMPARE(drawn(r, 2), page2);
    frmMain* w = frmMain::existing();
    QVERIFY(w);
    QCOMPARE(questions(w), QStringList({"Splint first?", "Bleeding control?"}));
    verifyInStep(w, 0);
    QCOMPARE(w->txtN->text(), QString("2"));
    QCOMPARE(w->txtP->text(), QString("2"));
  }

  // The whole bank titles its question pages "All"; the last-session report
  // titles each page with the chapter of the question that opens it.
  void pageBreaksAndTitles_data() {
    QTest::addColumn<bool>("lastSession");
    QTest::newRow("incorrect questions") << false;
    QTest::newRow("last session") << true;
  }
  void pageBreaksAndTitles() {
    QFETCH(bool, lastSession);
    Memory m;
    m.flagAll("X", "X");
    m.flagAll("Memo", (QString(60, QChar('w')) + " ").repeated(12));  // twelve lines of notes
    m.setSetting("Chapter", "All");
    frmContents* toc = m.contents("All");
    m.env.printing->expectPrint();
    if (lastSession) {
      toc->GetScore();
      toc->chkQuestions->setValue(true);
      toc->cmdPrint_Action();
    } else {
      toc->cmdReport2_Action();
    }
    const PrintRecord& r = m.env.printing->last();
    // Nine blocks of 276 points (300 with the space after them): two to a
    // page, each ending above the footer, the summary after them.
    QCOMPARE(r.pages, 6);
    const QStringList titles = lastSession
        ? QStringList{"Trauma", "Trauma", "Pat's Notes", "x' OR 'a'='a", "Airway"}
        : QStringList(5, "All");
    testsupport::RecordingSurface metrics;
    metrics.setTextSize(10);
    const QRegularExpression blockStart("^(\\d+)\\) ");
    int blocks = 0;
    for (int page = 1; page <= 5; ++page) {
      const QList<PrintRecord::Op> texts = r.texts(page);
      QCOMPARE(texts.first().text, quoted(titles[page - 1]));
      QCOMPARE(texts[2].text, QString::number(page));
      QCOMPARE(texts[3].y, 50);
      int opened = 0;
      for (const PrintRecord::Op& o : texts.mid(3)) {
        QVERIFY(o.y + metrics.stringHeight(o.text, o.wrap) <= 718);
        const QRegularExpressionMatch block = blockStart.match(o.text);
        if (!block.hasMatch()) continue;
        QCOMPARE(block.captured(1).toInt(), ++blocks);
        ++opened;
      }
      QCOMPARE(opened, page < 5 ? 2 : 1);
    }
    QCOMPARE(r.texts(6).first().text, "Report For User: " + quoted(" "));
    QCOMPARE(frmMain::existing()->txtP->text(), QString("6"));
  }

  // The last-session report without the questions: one page with the
  // summary of the last session; the score fields take the stored results.
  void lastSessionSummary() {
    Memory m;
    markIncorrect(m);
    const std::pair<QString, QString> lastTest[] = {
        {"Chapter", "Trauma"}, {"Correct", "3"}, {"Incorrect", "1"}, {"Score", "75"},
        {"Count", "4"}, {"Total", "2"}, {"Date1", "Friday, May 3, 2024"},
        {"Time1", "10:15:00 AM"}, {"balloon", "01:05"}, {"First", "Pat"}, {"User", "Doe"}};
    for (const auto& [column, value] : lastTest)
      m.setSetting(column, value);
    frmContents* toc = m.contents("Airway");
    toc->GetScore();
    platform::push(toc->cmdGet);
    m.env.printing->expectPrint();
    toc->cmdPrint_Action();
    const PrintRecord& r = m.env.printing->last();
    QCOMPARE(r.pages, 1);
    const QString summary =
        "Chapter Name: " + quoted("Trauma") + "\r\rDate Of Access:  Friday, May 3, 2024\rTime Of Access: 10:15:00 AM\r"
        "Time Duration:  01:05\r\rNumber Of Questions Answered Correctly: 3\r"
        "Number Of Questions Answered Incorrectly:  1\r\rTotal Number Of Questions Answered:  4\r"
        "Total Number Of Questions Not Answered:  0\r\rScore:  75\rLast Question Answered:  4\r\r" +
        quoted("Trauma") + " Has A Total Of 4 Questions.\r"
        "Total Number Of Incorrectly Answered Questions Since Last Reset: 2\r\r"
        "Total Number Of Questions In Application:9\r";
    QCOMPARE(drawn(r, 1), frame("Report For User: " + quoted("Pat Doe"), 1)
                              << QString("%1 @50,150/468 12 #000000").arg(summary));
    frmMain* w = frmMain::existing();
    QVERIFY(w->isVisible());
    QCOMPARE(QStringList({w->txtCorrect->text(), w->txtIncorrect->text(), w->txtScore->text(),
                          w->txtCount1->text(), w->txtQNUMLook->text(), w->txtChapterLook->text()}),
             QStringList({"3", "1", "75", "4", "2", "Trauma"}));
    QCOMPARE(questions(w), QStringList({"Splint first?", "Bleeding control?"}));
  }

  // The last test answered more questions than its chapter holds now (4 of
  // Trauma's 4, which lost some since): no question of it is left
  // unanswered, and the chapter's total is what it holds now.
  void notAnsweredOfAChapterThatLostQuestions_data() {
    QTest::addColumn<int>("removed");
    QTest::newRow("one question fewer") << 1;
    QTest::newRow("one question left") << 3;
    QTest::newRow("no question left") << 4;
  }
  void notAnsweredOfAChapterThatLostQuestions() {
    QFETCH(int, removed);
    Memory m;
    m.storeLastTest();  // 3 right and 1 wrong of Trauma
    QVERIFY(m.db()->execute(
        "DELETE FROM Questions WHERE rowid IN (SELECT rowid FROM Questions WHERE Chapter = 'Trauma' LIMIT ?)",
        {QString::number(removed)}));
    frmContents* toc = m.contents("Airway");
    toc->chkQuestions->setValue(false);
    m.env.printing->expectPrint();
    toc->cmdPrint_Action();
    const QStringList texts = m.env.printing->last().strings(1);
    const auto summary = std::find_if(texts.begin(), texts.end(),
                                      [](const QString& t) { return t.startsWith("Chapter Name: "); });
    QVERIFY(summary != texts.end());
    QVERIFY2(summary->contains("\rTotal Number Of Questions Answered:  4\rTotal Number Of Questions Not Answered:  0\r"),
             qPrintable(*summary));
    QVERIFY2(summary->contains(quoted("Trauma") + QString(" Has A Total Of %1 Questions.").arg(4 - removed)),
             qPrintable(*summary));
    // The quiz window opened on the chapter for the report; emptied, it asks
    // a moment later whether to fill it.
    if (removed == 4)
      m.env.dialogs->expectYesNo(false, "There are no questions in Chapter " + quoted("Trauma") + ", would you like to add some?");
    QVERIFY(testsupport::deferredStepsRun());
    QVERIFY(m.env.dialogs->allAnswersUsed());
  }

  // Counts of the last test's chapter that cannot be read are said once, and
  // no report of invented numbers is printed.
  void unreadCountsPrintNoReport() {
    Memory m;
    markIncorrect(m);
    m.storeLastTest();
    frmContents* toc = m.contents("Airway");
    toc->chkQuestions->setValue(true);
    m.env.printing->expectCancel();
    toc->cmdPrint_Action();  // the quiz window opens on the last test's chapter
    QVERIFY(frmMain::existing());
    QVERIFY(testsupport::corruptTable(m.env.bankPath(), "Questions"));
    m.env.dialogs->declineUnscripted = true;
    toc->cmdPrint_Action();
    QCOMPARE(m.env.dialogs->unexpected(),
             QStringList{"The number of questions could not be read from the database."});
    QVERIFY(m.env.printing->allAnswersUsed());
    QCOMPARE(m.env.printing->surfaces.size(), 0);
  }

  // No incorrectly answered question: the summary is page 1. A cancelled
  // dialog draws nothing but the set is loaded.
  void nothingToListAndCancel() {
    Memory m;
    frmContents* toc = m.contents("Trauma");
    m.env.printing->expectPrint();
    toc->cmdReport2_Action();
    QCOMPARE(m.env.printing->last().pages, 1);
    QCOMPARE(m.env.printing->last().texts(1).first().text, "Report For User: " + quoted(" "));
    QCOMPARE(frmMain::existing()->txtCount->text(), QString("0"));

    markIncorrect(m);
    m.env.printing->expectCancel();
    toc->cmdReport2_Action();
    QCOMPARE(m.env.printing->surfaces.size(), 1);
    QCOMPARE(questions(frmMain::existing()), QStringList({"Splint first?", "Bleeding control?"}));
  }

  // The same report on a real PDF surface.
  void reportToAPdfFile() {
    Memory m;
    markIncorrect(m);
    const QString path = m.env.home() + "/report.pdf";
    testsupport::printToPdf(path);
    frmContents* toc = m.contents("All");
    toc->cmdReport2_Action();
    QCOMPARE(testsupport::pdfPageCount(path), 2);
    QFile file(path);
    // Kept beside the build so the page can be looked at.
    QFile::remove(QUORVANE_BUILD_DIR "/report.pdf");
    QVERIFY(file.copy(QUORVANE_BUILD_DIR "/report.pdf"));
  }

  // A wrongly answered question of 40,000 characters, its choice B a run
  // wider than the column: both reports print every word of it, in order,
  // from the top of page 1 on over the pages, within the column and above
  // the footer, then the rest of its block, the next question and the
  // summary.
  void aLongQuestionOnEveryPaper_data() {
    QTest::addColumn<bool>("lastSession");
    QTest::addColumn<int>("paper");
    for (const bool lastSession : {false, true})
      for (const QPageSize::PageSizeId id : {QPageSize::Letter, QPageSize::A4, QPageSize::A5})
        QTest::addRow("%s on %s", lastSession ? "last session" : "incorrect questions",
                      qPrintable(QPageSize(id).key()))
            << lastSession << int(id);
  }
  void aLongQuestionOnEveryPaper() {
    QFETCH(bool, lastSession);
    QFETCH(int, paper);
    Memory m;
    markIncorrect(m);
    int count = 0;
    const QString question = numberedWords(&count);
    m.flag("Splint first?", "B", kWideRun);
    m.flag("Splint first?", "Question", question);
    m.storeLastTest();
    frmContents* toc = m.contents("Trauma");
    const QString path = m.env.home() + "/long.pdf";
    testsupport::printToPdf(path, QPageSize(QPageSize::PageSizeId(paper)));
    if (lastSession) {
      toc->chkQuestions->setValue(true);
      toc->cmdPrint_Action();
    } else {
      toc->cmdReport2_Action();
    }
    const QList<PdfWord> words = wordsOnLetter(path, QPageSize::PageSizeId(paper));
    QVERIFY(!words.isEmpty());
    const int summaryPage = words.last().page;
    QVERIFY2(summaryPage >= 5, qPrintable(QString::number(summaryPage)));

    // The words in the order they were read, one mark for the wide run's
    // pieces; the numbered words one after another, each once.
    QStringList read;
    QString wide;
    int expected = 1;
    for (const PdfWord& w : words) {
      if (QRegularExpression("^[K-T]+$").match(w.text).hasMatch()) {
        if (wide.isEmpty()) read << "<wide>";
        wide += w.text;
      } else if (QRegularExpression("^w\\d+$").match(w.text).hasMatch()) {
        QCOMPARE(w.text, QString("w%1").arg(expected));
        if (expected == 1) QVERIFY2(w.page == 1 && w.box.top() < 60, "the question does not open page 1");
        if (expected == count) read << "<last word>";
        ++expected;
      } else {
        read << w.text;
      }
    }
    QCOMPARE(expected - 1, count);
    QCOMPARE(wide, kWideRun.repeated(2));  // choice B, then the correct answer (b)
    const auto at = [&](const QString& word) { return read.indexOf(word); };
    const QList<qsizetype> order = {at("1)"),     at("<last word>"), at("A)"),     at("B)"),   at("<wide>"),
                                    at("C)"),     at("D)"),          at("Notes:"), at("2)"),   at("Bleeding"),
                                    at("Report")};
    QVERIFY2(!order.contains(-1) && std::is_sorted(order.begin(), order.end()), qPrintable(read.mid(0, 60).join(' ')));
    // The summary alone on the last page, numbered after the question pages.
    QVERIFY(std::none_of(words.begin(), words.end(),
                         [&](const PdfWord& w) { return w.page < summaryPage && w.text == "Report"; }));
    QCOMPARE(frmMain::existing()->txtP->text(), QString::number(summaryPage));
    const QString fault = outOfTheBody(words, summaryPage - 1);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Kept beside the build so the pages can be looked at.
    const QString kept = QString(QUORVANE_BUILD_DIR "/report-long-%1-%2.pdf")
                             .arg(lastSession ? "last-session" : "incorrect", QPageSize(QPageSize::PageSizeId(paper)).key());
    QFile::remove(kept);
    QVERIFY(QFile::copy(path, kept));
  }

  // "Print" shows the printing centre, the open one when there is one.
  void printShowsThePrintingCentre() {
    Memory m;
    frmMain* w = m.open("Trauma");
    platform::push(w->cmdBuild);
    frmBuild* centre = frmBuild::existing();
    QVERIFY(centre && centre->isVisible());
    centre->hide();
    platform::push(w->cmdBuild);
    QCOMPARE(frmBuild::existing(), centre);
    QVERIFY(centre->isVisible());
    QVERIFY(w->isVisible());
  }
};

QUORVANE_TEST(ReportTests)
#include "report_tests.moc"
