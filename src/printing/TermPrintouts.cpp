// The term printouts: the custom vocabulary test and its jeopardy form (table
// Vocab), the glossary (table Terms) and the random terminology and jeopardy
// tests (a random choice of Terms). Each prints one numbered item per row in
// the page frame, with an answer line under it where the student writes; an
// item longer than a page goes on over the pages above the footer.

#include "platform/Numbers.h"
#include "platform/Services.h"
#include "printing/FlowingText.h"
#include "printing/frmBuild.h"

namespace {
// The answer line, and the text its height is measured on.
const QString kAnswerLine = QString(75, '_') + ' ';
const QString kAnswerLineMeasure = QString(74, '_');
constexpr int kAnswerWrap = 504;

const QString kVocab = QStringLiteral("select ID, Terms, Def, Extra from Vocab");
const QString kGlossary = QStringLiteral("select ID, terms, def, chapter from Terms order by terms");
const QString kRandomTerms = QStringLiteral("select * from Terms order by random() limit ?");
}  // namespace

namespace printing {
enum class TermText { Term, Jeopardy, Glossary };

// One member of the term printouts.
struct TermPrintout {
  QString title;
  QString sql;
  TermText text;
  bool answerLine;
  int reserve;  // lines reserved below the item by the page-break rule
};
}  // namespace printing

using printing::TermPrintout;
using printing::TermText;

namespace {
const TermPrintout kCustomTest{"Custom Vocab Test", kVocab, TermText::Term, true, 10};
const TermPrintout kCustomJeopardy{"Custom Jeopardy Vocab Test", kVocab, TermText::Jeopardy,
                                             true, 10};
const TermPrintout kGlossaryPrintout{"Glossary", kGlossary, TermText::Glossary, false, 5};
const TermPrintout kRandomTest{"Random Terminology Test", kRandomTerms, TermText::Term, true, 5};
const TermPrintout kRandomJeopardy{"Random Jeopardy Test", kRandomTerms, TermText::Jeopardy,
                                             true, 5};
}  // namespace

void frmBuild::cmCustomTest_Action() { runPrintout([&] { printTerms(kCustomTest, {}); }); }
void frmBuild::cmdCustomJeopardy_Action() { runPrintout([&] { printTerms(kCustomJeopardy, {}); }); }
void frmBuild::cmdGlossary_Action() { runPrintout([&] { printTerms(kGlossaryPrintout, {}); }); }
void frmBuild::cmdTermTest_Action() { runPrintout([&] { printRandomTerms(kRandomTest, txtRanTest); }); }
void frmBuild::cmdRanJep_Action() { runPrintout([&] { printRandomTerms(kRandomJeopardy, txtJep); }); }

// The count is read as the quiz window reads its counts: a number, blanks
// around it aside; a fraction is cut off, a number too large for any count
// and a negative count print every term.
void frmBuild::printRandomTerms(const TermPrintout& member, platform::TextField* countField) {
  const std::optional<int> count = quiz::typedCount(countField->text());
  if (!count) {
    platform::dialogs().message("You must enter a numeric value.");
    countField->setFocus();
    return;
  }
  printTerms(member, {*count});
}

// Under "Use Default Title" the member's own title is written into the title
// field first, and stays there, also when the printer dialog is cancelled.
void frmBuild::printTerms(const TermPrintout& member, const app::Params& params) {
  if (optDefaultTitle->value()) txtTestTitle->setText(member.title);
  rs = QV2D->select(member.sql, params);
  if (!rs.isValid()) {
    platform::dialogs().message("The terms could not be read, so nothing was printed.");
    return;
  }
  std::unique_ptr<platform::PageSurface> surface = platform::printing().openPrinterDialog();
  if (!surface) return;
  const printing::PrintStyle style = printStyle();
  printing::PageFrame page(*surface, style, {}, txtP);
  int running = 0;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    txtN->setText(QString::number(++running));
    txtTerms->setText(rs.field("terms"));
    txtDef->setText(rs.field("def"));
    page.notePageAtItem();
    surface->setTypeface(style.typeface);
    if (!page.started()) page.firstPage();
    QString item;
    switch (member.text) {
      case TermText::Term: item = txtN->text() + ") " + txtTerms->text(); break;
      case TermText::Jeopardy: item = txtN->text() + ")  The Answer Is -->  " + txtDef->text(); break;
      case TermText::Glossary:
        item = (chkNumbered->value() ? txtN->text() + ") " : QString()) + txtTerms->text() + "  -  " +
               txtDef->text();
        break;
    }
    page.beginItem(item, member.reserve);
    page.flow(item, 1);
    if (member.answerLine) {
      const int lineHeight = page.height(kAnswerLineMeasure, kAnswerWrap);
      if (page.y + lineHeight > page.bodyBottom()) {
        page.nextPage();
        page.useBodySize();
      }
      surface->drawText(kAnswerLine, printing::kBodyX, page.y, kAnswerWrap);
      page.y += lineHeight + page.lineHeight();
    }
    printing::letEventsRun(this, /*userInput=*/true);
  }
  surface->finish();
}
