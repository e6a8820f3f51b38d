// The score reports the table of contents asks for: the last-session report
// ("Print Test Results") and the list of incorrectly answered questions
// ("Print" of its statistics). Both load the questions answered incorrectly
// of the quiz window's chapter key, print one block per question when they
// print questions, and end with a summary page. And the "Print" button,
// which shows the printing centre.
#include <algorithm>
#include <optional>
#include <tuple>

#include "contents/frmContents.h"
#include "data/ChapterKey.h"
#include "data/NotDone.h"
#include "platform/Isolated.h"
#include "platform/Services.h"
#include "printing/QuestionSetWalk.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"
#include "quiz/memory/MemorySets.h"
#include "quiz/memory/ReportPages.h"
#include "quiz/session/QuestionSets.h"

using quiz::memory::QuestionBlock;
using quiz::memory::ReportPages;

namespace {

enum class Report { LastSession, Incorrect };

// The last session's results, as stored, into the score fields: answers
// given afterwards in this window count on from them. False, said once, when
// they cannot be read: no report is printed of blanks.
bool loadLastSession(frmMain& w) {
  w.rs2 = w.QV2D->select("select * from Settings1");
  w.rs2.moveFirst();
  if (!w.rs2.isValid()) {
    app::sayNotDone("The results of the last test could not be read from the database.", w.QV2D.get());
    return false;
  }
  w.txtCorrect->setText(w.rs2.field("Correct"));
  w.txtIncorrect->setText(w.rs2.field("Incorrect"));
  w.txtScore->setText(w.rs2.field("Score"));
  w.txtCount1->setText(w.rs2.field("Count"));
  w.txtQNUMLook->setText(w.rs2.field("Total"));
  w.txtChapterLook->setText(w.rs2.field("Chapter"));
  quiz::memory::rememberReportedTest(w);
  return true;
}

// The questions of a chapter key (the whole bank for "All"): how many there
// are and how many of them were answered incorrectly (those the report
// lists), read together; nothing when they cannot be read.
struct KeyCounts {
  qint64 total = 0;
  qint64 incorrect = 0;
};
std::optional<KeyCounts> countsOf(frmMain& w, const QString& key) {
  const QString counts =
      "SELECT COUNT(*), COUNT(CASE WHEN " + quiz::memory::kInQuestionMemory + " THEN 1 END) FROM Questions";
  const QStringList row = app::isWholeBank(key)
                              ? w.QV2D->firstRow(counts)
                              : w.QV2D->firstRow(counts + " WHERE UPPER(Chapter) = UPPER(?)", {key});
  if (row.size() < 2) return std::nullopt;
  return KeyCounts{row[0].toLongLong(), row[1].toLongLong()};
}

// The last-session summary: each row's words and value, then its line breaks.
// Every count is of the last test's chapter, whatever the table of contents
// has chosen since.
QString lastSessionSummary(frmMain& w, const frmContents& toc, const KeyCounts& chapter) {
  const qint64 total = chapter.total;
  const qint64 answered = app::limitCount(toc.txtIncorrect->text()) + app::limitCount(toc.txtCorrect->text());
  // A chapter that lost questions since the test may hold fewer than were
  // answered: then none of it is left unanswered.
  const qint64 notAnswered = std::max<qint64>(total - answered, 0);
  const QString chapterName = platform::isolated(toc.txtChapterLook->text());
  const std::tuple<QString, QString, int> rows[] = {
      {"Chapter Name: ", chapterName, 2},
      {"Date Of Access:  ", toc.txtDate->text(), 1},
      {"Time Of Access: ", toc.txtTime2->text(), 1},
      {"Time Duration:  ", toc.txtTime->text(), 2},
      {"Number Of Questions Answered Correctly: ", toc.txtCorrect->text(), 1},
      {"Number Of Questions Answered Incorrectly:  ", toc.txtIncorrect->text(), 2},
      {"Total Number Of Questions Answered:  ", QString::number(answered), 1},
      {"Total Number Of Questions Not Answered:  ", QString::number(notAnswered), 2},
      {"Score:  ", toc.txtScore->text(), 1},
      {"Last Question Answered:  ", toc.txtCount->text(), 2},
      {chapterName, " Has A Total Of " + QString::number(total) + " Questions.", 1},
      {"Total Number Of Incorrectly Answered Questions Since Last Reset: ",
       QString::number(chapter.incorrect), 2},
      {"Total Number Of Questions In Application:", w.txtSqlCall->text(), 1},
  };
  QString text;
  for (const auto& [words, value, breaks] : rows) text += words + value + QString(breaks, QChar('\r'));
  return text;
}

// A row of the report's set as the next block, its texts as the quiz
// window's fields show them; the correct choice's text (empty for a letter
// other than A to D) passes through txtSnoop2, the number through txtN.
QuestionBlock rowBlock(frmMain& w, const app::RecordSet& row, int number) {
  w.txtN->setText(QString::number(number));
  const printing::PrintedQuestion q = printing::storedQuestion(row, w, w.txtN->text());
  const int correct = printing::correctChoice(q.answer);
  w.txtSnoop2->setText(correct < 0 ? QString() : q.choices[correct]);
  const auto choices = printing::choiceLines(q);
  return {printing::itemLine(q),
          choices[0],
          choices[1],
          choices[2],
          choices[3],
          "You Selected--> " + row.field("Snoop"),
          "The Correct Answer--> " + q.answer + "  -  " + w.txtSnoop2->text(),
          "Notes: " + q.notes};
}

void printReport(frmMain& w, Report report) {
  frmContents* toc = frmContents::instance();
  if (report == Report::LastSession && !loadLastSession(w)) return;
  // The summary's counts, read before the printer is asked for.
  std::optional<KeyCounts> counts;
  if (report == Report::LastSession && !(counts = countsOf(w, toc->txtChapterLook->text()))) {
    app::sayNotDone("The number of questions could not be read from the database.", w.QV2D.get());
    return;
  }
  const auto& incorrect = quiz::memory::kQuestionMemory;
  const bool all = app::isWholeBank(w.txtK->text());
  app::RecordSet rows = all ? w.QV2D->select(incorrect.wholeBank) : w.QV2D->select(incorrect.chapter, {w.txtK->text()});
  if (!rows.isValid()) {
    app::sayNotDone(quiz::sets::kQuestionsUnread, w.QV2D.get());
    return;
  }
  // The quiz window shows the questions reported, on the first of them;
  // while it holds typing not yet stored it stays as it is, and the report
  // is printed all the same.
  if (!w.holdsUnstoredTyping()) w.loadMemorySet(rows);
  std::unique_ptr<platform::PageSurface> surface = platform::printing().openPrinterDialog();
  if (!surface) return;
  const QString summary =
      report == Report::LastSession ? lastSessionSummary(w, *toc, *counts) : toc->staCount->quotedText();
  ReportPages pages(*surface);
  if (report == Report::Incorrect || toc->chkQuestions->value()) {
    int number = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
      const QString title = platform::isolated(report == Report::LastSession ? rows.field("Chapter") : w.txtK->text());
      pages.printBlock(rowBlock(w, rows, ++number), title);
    }
  }
  pages.printSummary("Report For User: " + platform::isolated(toc->txtUser->text()), summary);
  surface->finish();
  w.txtP->setText(QString::number(pages.page()));
}

}  // namespace

void frmMain::cmdReport_Action() { printReport(*this, Report::LastSession); }

void frmMain::cmdReport2_Action() { printReport(*this, Report::Incorrect); }

// Shows the printing centre, the open one when there is one.
void frmMain::cmdBuild_Action() { platform::bringToFront(frmBuild::instance()); }

// Hidden buttons that nothing presses.
void frmMain::cmdPrint2_Action() {}
void frmMain::PushButton2_Action() {}
