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
    QVERIFY2(problems.isEmpty(), qPrintable("\n  " + problems.join("\n  ")));
  }
};

QUORVANE_TEST(CaptionsFitTest)
#include "CaptionsFitTest.moc"
