// The answer key, the answer sheet and its correction key: one line per
// question of the quiz window's set, four columns of 25 lines to a page. They
// read the Answer column of a copy of the set and do not show the rows; the
// quiz window's set stands where it stood all along. And AnswerSheet, a
// one-column sheet.
#include <QPointer>

#include "platform/Services.h"
#include "printing/FlowingText.h"
#include "printing/QuestionSetWalk.h"
#include "printing/frmBuild.h"
#include "quiz/layout/frmMain.h"

namespace {
constexpr int kLinesPerColumn = 25;
constexpr int kGridSize = 10;

// The line of the row numbered n whose answer letter is answer. A letter
// other than A to D keeps the line and its number, with nothing marked.
QString gridLine(int n, const QString& answer, bool key, bool correction) {
  static const QString letters[] = {"A", "B", "C", "D"};
  const int correct = printing::correctChoice(answer);
  QString line = QString::number(n) + ")  ";
  if (key) return correct < 0 ? line : line + letters[correct];
  QStringList marks;
  for (int i = 0; i < 4; ++i) marks << (correction && i == correct ? QStringLiteral("X") : letters[i]);
  return line + marks.join("   ");
}
}  // namespace

void frmBuild::cmdAnswers_Action() { printGrid(Grid::Key); }
void frmBuild::cmdAnswerSheet_Action() { printGrid(Grid::Sheet); }
void frmBuild::cmdCorrection_Action() { printGrid(Grid::Correction); }

void frmBuild::printGrid(Grid kind) {
  runPrintout([&] {
    std::unique_ptr<platform::PageSurface> surface = platform::printing().openPrinterDialog();
    if (!surface) return;
    printing::PrintStyle style = printStyle();
    style.bodySize = kGridSize;
    // The correction key prints in the page surface's own typeface.
    if (kind != Grid::Correction) surface->setTypeface(style.typeface);
    printing::FrameLayout layout;
    layout.x = kind == Grid::Key ? 40 : 30;
    layout.pageNumberInTitleColour = true;
    printing::PageFrame page(*surface, style, layout, txtP);
    page.firstPage();

    const int columnWidth = surface->width() / 4;
    int x = layout.x;
    int lines = 0;
    int n = 1;
    QPointer<frmMain> quiz = frmMain::instance();
    app::RecordSet rows = quiz->rs;
    for (rows.moveFirst(); quiz && !rows.eof(); ++n) {
      const QString line = gridLine(n, rows.field("Answer"), kind == Grid::Key, kind == Grid::Correction);
      surface->setTextSize(kGridSize);
      surface->setTextColor(style.textColour);
      surface->drawText(line, x, page.y, 0);
      page.y += 2 * surface->textHeight();
      if (++lines >= kLinesPerColumn) {
        page.y = printing::kBodyStart;
        x += columnWidth;
        lines = 0;
        if (x > surface->width() - 4) {
          page.nextPage();
          x = layout.x;
        }
      }
      rows.moveNext();
      printing::letEventsRun(quiz, /*userInput=*/true);
    }
    surface->finish();
  });
}

// One column: the number and "A B C D", page by page, through the walk.
void frmBuild::AnswerSheet() {
  runPrintout([&] {
    printing::PrintStyle style = printStyle();
    style.bodySize = kGridSize;
    printing::WalkFrame frame;
    frame.laterTitle = printing::chapterTitle;
    printing::walkQuestionSet(style, frame, [&](printing::PageFrame& page, const printing::PrintedQuestion& q) {
      const QString line = q.number + ")  A B C D";
      page.useBodySize();
      page.fitOrBreak(page.height(line) + 8 * page.lineHeight());
      page.body(line, 1, q.number.toInt() <= kLinesPerColumn ? printing::kBodyWrap : 1300);
    });
  });
}
