// The skins' pictures as the artwork generator draws them: in every skin the
// labels of the table of contents and of the quiz window read on the picture
// behind them, in the colours the skin gives them.
#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "SkinBank.h"
#include "TestPaths.h"
#include "contents/Skins.h"
#include "contents/frmContents.h"
#include "quiz/layout/frmMain.h"
#include "support/Legibility.h"
#include "support/TestMain.h"

namespace {

using Bank = artgentest::SkinBank;

void pickSkin(frmContents* w, const QString& skin) {
  for (int i = 0; i < w->cmbSkin->listCount(); ++i)
    if (w->cmbSkin->list(i) == skin) w->cmbSkin->setListIndex(i);
}

QString shotName(const QString& window, const QString& skin) {
  return QStringLiteral(QUORVANE_BUILD_DIR "/skins/%1-%2.png").arg(window, QString(skin).remove(' '));
}

// Saves the window as the user sees it, for looking at.
void keep(platform::Window* w, const QString& window, const QString& skin) {
  QDir().mkpath(QStringLiteral(QUORVANE_BUILD_DIR "/skins"));
  w->grab().save(shotName(window, skin));
}

void expectReadable(platform::Window* w, const QString& where) {
  const QStringList problems = testsupport::unreadableLabels(w);
  QVERIFY2(problems.isEmpty(), qPrintable(where + ":\n  " + problems.join("\n  ")));
}

}  // namespace

class SkinLegibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void contrastRatioOfKnownPairs() {
    QCOMPARE(testsupport::contrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(testsupport::contrastRatio(Qt::red, Qt::red), 1.0);
    QVERIFY(qAbs(testsupport::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
  }

  void everySkinReadsInBothWindows_data() {
    QTest::addColumn<QString>("skin");
    for (const contents::Skin& s : contents::skins()) QTest::newRow(qPrintable(s.name)) << s.name;
  }
  // The table of contents opened with the skin and with the skin picked (two
  // skins colour their labels differently then), and the quiz window opened
  // with it, with its chapter chooser, font panel, saved-session panel, chapter
// builder and memory group shown in turn.
  void everySkinReadsInBothWindows() {
    QFETCH(QString, skin);
    Bank bank(skin);
    frmContents* toc = frmContents::instance();
    toc->show();
    keep(toc, "contents", skin);
    expectReadable(toc, "table of contents opened with " + skin);
    pickSkin(toc, skin);
    expectReadable(toc, "table of contents with " + skin + " picked");

    toc->txtK->setText("Airway");
    toc->txtChapter->setText("Airway");
    platform::push(toc->cmdLoadChapter);
    frmMain* quiz = frmMain::existing();
    QVERIFY(quiz);
    keep(quiz, "quiz", skin);
    expectReadable(quiz, "quiz window in " + skin);
    quiz->runMenuHandler("RandomMultiple");
    expectReadable(quiz, "chapter chooser in " + skin);
    platform::push(quiz->cmdCancel1);
    quiz->runMenuHandler("ChangeType");
    expectReadable(quiz, "font panel in " + skin);
    platform::push(quiz->cmdOk);
    quiz->Canvas1->hide();
    quiz->CanRecall->show();
    expectReadable(quiz, "saved-session panel in " + skin);
    quiz->CanRecall->hide();
    quiz->Canvas1->show();
    quiz->grpDrillforge->show();
    quiz->grp2->show();
    expectReadable(quiz, "chapter builder and memory group in " + skin);
  }
};

QUORVANE_TEST(SkinLegibilityTest)
#include "skin_legibility_tests.moc"
