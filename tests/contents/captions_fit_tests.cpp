// Every caption of the table of contents and of the quiz window it opens is
// shown whole in its box, at the declared size and in the default font, also
// with the longest texts the program writes into them.
#include "ContentsFixture.h"
#include "quiz/layout/frmMain.h"
#include "support/Legibility.h"

using namespace contentstest;

class CaptionsFitTest : public QObject {
  Q_OBJECT
 private slots:
  void everyCaptionFitsItsBox() {
    Fixture f(bank({{"Airway", 2}}));
    f.settings("Chapter", "Airway");
    frmContents* toc = f.open();
    toc->show();
    toc->lblScore->setText("New High Score --> ");
    toc->lblPercent->setVisible(true);
    toc->txtLastScore->setText("100");
    QStringList problems = testsupport::unfitLabels(toc);

    platform::push(toc->cmdLoadChapter);
    frmMain* quiz = frmMain::existing();
    QVERIFY(quiz);
    // The longest long date and a 24-hour time with its zone.
    quiz->lblDate->setText("Wednesday, September 30, 2026");
    quiz->lblTime->setText("15:09:19 UTC");
    quiz->txtOption->setText("Don't Tell Me How I'm Doing");
    problems += testsupport::unfitLabels(quiz);
    // And the captions of the panels and groups that start hidden.
    for (QWidget* panel : {static_cast<QWidget*>(quiz->grp2), static_cast<QWidget*>(quiz->grpDrillforge),
                           static_cast<QWidget*>(quiz->canChapters), static_cast<QWidget*>(quiz->canFont),
                           static_cast<QWidget*>(quiz->CanRecall)})
      panel->show();
    problems += testsupport::unfitLabels(quiz);
    QVERIFY2(problems.isEmpty(), qPrintable("\n  " + problems.join("\n  ")));
  }
};

QUORVANE_TEST(CaptionsFitTest)
#include "captions_fit_tests.moc"
