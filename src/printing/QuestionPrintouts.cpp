// The printouts of the quiz window's question set that print its questions:
// the four tests, question and correct answer, and the questions with their
// pictures.
#include <QImage>
#include <algorithm>

#include "platform/RegularFiles.h"
#include "platform/Services.h"
#include "printing/CorrectAnswerItem.h"
#include "printing/QuestionSetWalk.h"
#include "printing/frmBuild.h"

using printing::PageFrame;
using printing::PrintedQuestion;

namespace {
// An item of the test printouts is given the item line and 13 more lines,
// measured in the size in force before the body size is set.
constexpr int kReservedLines = 13;

// A question's picture is printed at its own size, one pixel to the point,
// unless it is wider than the text or taller than a fresh page leaves below
// the question's text (textHeight) and above the footer: then it is scaled
// down to fit, its aspect kept. A question so long that it leaves no room
// still gets a picture an inch high.
constexpr int kSmallestPictureRoom = 72;
QSize printedPictureSize(QSize own, int textHeight, int lineHeight) {
  const int room = std::max(printing::kFooterY - printing::kBodyStart - textHeight - 3 * lineHeight,
                            kSmallestPictureRoom);
  if (own.width() <= printing::kBodyWrap && own.height() <= room) return own;
  return own.scaled(printing::kBodyWrap, room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// The item line, then choices A to D with an empty line after D.
QList<printing::PrintedLine> questionLines(const PrintedQuestion& q) {
  const auto choices = printing::choiceLines(q);
  return {{printing::itemLine(q), 1}, {choices[0]}, {choices[1]}, {choices[2]}, {choices[3], 1}};
}
}  // namespace

void frmBuild::PrintAnswersAndNotes() { printTest(true, true, 20); }
void frmBuild::PrintNotesNoAnswers() { printTest(false, true, 20); }
void frmBuild::PrintAnswers() { printTest(true, false, 20); }
void frmBuild::PrintQuestions() { printTest(false, false, 40); }

// Item line, an empty line, the four choices, an empty line; then the answer
// and the notes as asked, each followed by an empty line.
void frmBuild::printTest(bool answers, bool notes, int titleY) {
  runPrintout([&] {
    printing::WalkFrame frame;
    frame.layout.titleY = titleY;
    printing::walkQuestionSet(printStyle(), frame, [&](PageFrame& page, const PrintedQuestion& q) {
      QList<printing::PrintedLine> lines = questionLines(q);
      if (answers) lines.append({"Answer -->  " + q.answer, 1});
      if (notes) lines.append({"Notes) " + q.notes, 1});
      page.beginItem(lines.first().text, kReservedLines);
      page.flow(lines);
    });
  });
}

// Each question with its correct choice only (all four when the answer is D
// and D reads "All the above."), then its notes. Escape prints it as well.
void frmBuild::PushButton1_Action() {
  runPrintout([&] {
    printing::walkQuestionSet(printStyle(), {}, [&](PageFrame& page, const PrintedQuestion& q) {
      const auto lines = printing::correctAnswerItem(q);
      page.beginItem(lines.first().text, kReservedLines);
      page.flow(lines);
    });
  });
}

// Item line and four choices, and the question's picture from the Pictures
// folder; an item that fits on a page is not split across pages and ends
// above the footer; a longer one goes on over the pages, its picture after
// it. Later pages are headed by the chapter of the question that opens them.
// A picture name is used only as a plain name inside Pictures; a picture that
// is missing or cannot be read leaves the question printed without it.
void frmBuild::cmdPrintPictures_Action() {
  runPrintout([&] {
    printing::WalkFrame frame;
    frame.laterTitle = printing::chapterTitle;
    printing::walkQuestionSet(printStyle(), frame, [&](PageFrame& page, const PrintedQuestion& q) {
      page.useBodySize();
      const QList<printing::PrintedLine> lines = questionLines(q);
      const int L = page.lineHeight();
      int needed = L + L;
      for (const printing::PrintedLine& line : lines) needed += page.heightWithin(line.text, printing::kFooterY);
      QImage picture;
      if (!q.picture.isEmpty()) {
        const QString folder = platform::child(platform::files().applicationFolder(), "Pictures");
        const QString path = platform::fileInFolder(folder, q.picture);
        picture = platform::readPicture(path);
      }
      const QSize size = picture.isNull() ? QSize() : printedPictureSize(picture.size(), needed, L);
      if (!picture.isNull()) needed += size.height() + 3 * L;
      if (page.y > printing::kBodyStart && page.fitAboveFooterOrBreak(needed)) page.useBodySize();
      page.flow(lines);
      if (picture.isNull()) return;
      if (page.y + size.height() > page.bodyBottom() && page.y > printing::kBodyStart) {
        page.nextPage();
        page.useBodySize();
      }
      page.surface().drawPicture(picture, printing::kBodyX, page.y, size.width(), size.height());
      page.y += size.height() + 3 * L;
    });
  });
}
