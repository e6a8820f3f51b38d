// Flash cards: four cards a page at fixed places, fronts (the questions) and
// backs (the correct choices) at the same places of the same pages, so that
// the printed sheets fed back into the printer get their backs; and the
// spoken help on doing so.
#include <array>

#include "platform/Services.h"
#include "printing/FlowingText.h"
#include "printing/QuestionSetWalk.h"
#include "printing/frmBuild.h"

namespace {
constexpr int kCardX = 150;
constexpr int kFirstCardY = 75;
constexpr int kCardStep = 175;
constexpr int kCardWrap = 288;
constexpr int kCardsPerPage = 4;

const QStringList kHelp = {
    "When making flashcards it is important that you know that the software does not "
    "automatically format the paper for you.  Its simply reads your questions and converts "
    "them to flashcards in the same order they are displayed.",
    "So. it is important that you follow these directions. First, print side one of the flash "
    "cards. Remove the paper from the printer and take the first sheet on top and lay it on a "
    "table.",
    " Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all "
    "the sheets are on the table.",
    "The paper should now placed back into the print in the correct orientation.",
    "Print side two.  You paper should be in the correct order.",
};
}  // namespace

void frmBuild::cmdFlash1_Action() { printFlashCards(false); }
void frmBuild::cmdFlash2_Action() { printFlashCards(true); }

// A card whose text is too long for its place goes on in the places after
// it, and takes as many places on both sides as its longer side needs, so the
// back of every place stays in step with its front. A back whose answer
// letter names no choice stays blank and keeps its places.
void frmBuild::printFlashCards(bool backs) {
  runPrintout([&] {
    printing::WalkFrame frame;
    frame.framed = false;
    int place = 0;
    const printing::PrintStyle style = printStyle();
    printing::walkQuestionSet(style, frame, [&](printing::PageFrame& page, const printing::PrintedQuestion& q) {
      const QString& front = q.question;
      const int correct = printing::correctChoice(q.answer);
      const QString back = correct < 0 ? QString() : q.choices[correct];
      platform::PageSurface& s = page.surface();
      s.setTextColor(style.textColour);
      s.setTextSize(style.bodySize);
      const auto nextPlace = [&] {
        if (++place == kCardsPerPage) {
          s.nextPage();
          place = 0;
        }
      };
      const auto flowCard = [&](const QString& text, bool draw) {
        if (text.isEmpty()) return 1;
        const int y = draw ? kFirstCardY + place * kCardStep : kFirstCardY;
        printing::TextRegion card{s, kCardX, kCardWrap, y, y + kCardStep, [&](printing::TextRegion& r) {
                                    if (draw) nextPlace();
                                    r.y = draw ? kFirstCardY + place * kCardStep : kFirstCardY;
                                    r.bottom = r.y + kCardStep;
                                  }};
        card.draw = draw;
        return 1 + printing::flowText(card, text);
      };
      const int otherSide = flowCard(backs ? front : back, false);
      for (int taken = flowCard(backs ? back : front, true); taken < otherSide; ++taken) nextPlace();
      nextPlace();
    });
  });
}

// "Help" reads the instructions aloud and becomes "Stop"; "Stop" ends the
// speech and becomes "Help" again.
void frmBuild::cmdRead_Action() {
  if (cmdRead->text() == "Help") {
    for (const QString& sentence : kHelp) platform::speech().say(sentence, false);
    cmdRead->setText("Stop");
  } else if (cmdRead->text() == "Stop") {
    platform::speech().say(" ", true);
    cmdRead->setText("Help");
  }
}
