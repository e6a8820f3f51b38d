// The chapter chooser of the random test over several chapters.
#include <QTest>

#include "QuizRun.h"
#include "support/TestMain.h"

using quizrun::QuizRun;

class ChooserTests : public QObject {
  Q_OBJECT

  static QStringList rows(platform::ListBox* l) {
    QStringList r;
    for (int i = 0; i < l->listCount(); ++i) r << l->list(i);
    return r;
  }
  static void doubleClick(QuizRun& run, platform::ListBox* l, const QString& name) {
    l->setListIndex(rows(l).indexOf(name));
    l == run.w->List11 ? run.w->List11_DoubleClick() : run.w->List12_DoubleClick();
  }

 private slots:
  // Double-clicks move the clicked list's selected row to the end of the
  // other list and keep the count; opening again starts afresh.
  void choosingChapters() {
    QuizRun run;
    run.w->_RandomMultiple_Action();
    QVERIFY(run.w->canChapters->isVisibleTo(run.w) && !run.w->Canvas1->isVisibleTo(run.w));
    QCOMPARE(rows(run.w->List11), QStringList({"Anatomy", "Pat's Notes", "Airway"}));
    doubleClick(run, run.w->List11, "Anatomy");
    doubleClick(run, run.w->List11, "Pat's Notes");
    doubleClick(run, run.w->List11, "Airway");
    run.w->List12->setListIndex(0);  // Anatomy chosen ...
    run.w->List11->setListIndex(-1);
    run.w->txtList->setText("Airway");  // ... while the other list wrote txtList
    run.w->List12_DoubleClick();
    QCOMPARE(rows(run.w->List12), QStringList({"Pat's Notes", "Airway"}));
    QCOMPARE(rows(run.w->List11), QStringList({"Anatomy"}));
    QCOMPARE(run.w->txtCount2->text(), QString("2"));
    run.w->List11->setListIndex(-1);
    run.w->List11_DoubleClick();  // nothing selected: nothing moves
    QCOMPARE(run.w->txtCount2->text(), QString("2"));
    platform::push(run.w->cmdClear);
    QCOMPARE(rows(run.w->List11).size(), 3);
    QVERIFY(rows(run.w->List12).isEmpty());
    QCOMPARE(run.w->txtCount2->text() + QString::number(run.w->NZ), QString("00"));
    QCOMPARE(run.w->rs.recordCount(), 4);  // the loaded set is untouched
  }

  // Create: the count is bound, the chosen names are matched trimmed and
  // without regard to case (a quote is plain text), the questions are drawn
  // from all chosen chapters together.
  void creatingTheTest_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("rows");
    QTest::newRow("two chapters, a quote") << QStringList{" pat's notes ", "Airway"} << "10" << 8;
    QTest::newRow("fewer wanted") << QStringList{"Pat's Notes", "Airway"} << "3" << 3;
    QTest::newRow("a fraction") << QStringList{"Anatomy"} << "2.9" << 2;
    QTest::newRow("zero") << QStringList{"Anatomy"} << "0" << 0;
    QTest::newRow("negative: all") << QStringList{"Anatomy"} << "-1" << 4;
    QTest::newRow("twenty digits: all") << QStringList{"Anatomy"} << "12345678901234567890" << 4;
    QTest::newRow("nothing chosen") << QStringList{} << "5" << 0;
  }
  void creatingTheTest() {
    QFETCH(QStringList, chosen);
    QFETCH(QString, count);
    QFETCH(int, rows);
    QuizRun run;
    run.w->txtCorrect->setText("2");
    run.w->_RandomMultiple_Action();
    for (const QString& c : chosen) run.w->List12->addRow(c);
    run.w->txtNum->setText(count);
    run.w->txtSet->setText("3");
    QVERIFY(!run.w->txtNum_KeyDown("\r"));
    QCOMPARE(run.w->rs.recordCount(), rows);
    for (run.w->rs.moveFirst(); !run.w->rs.eof(); run.w->rs.moveNext())
      QVERIFY(chosen.join(',').toUpper().contains(run.w->rs.field("Chapter").toUpper()));
    QCOMPARE(run.w->txtSet->text() + QString::number(run.w->ProgressBar1->value()), QString("11"));
    QVERIFY(!run.w->canChapters->isVisibleTo(run.w) && run.w->Canvas1->isVisibleTo(run.w));
    QCOMPARE(run.w->txtK->text() + run.w->txtCorrect->text(), QString("Anatomy2"));
  }

  // A count that is not a number, the empty count included, is refused.
  void numericRefusal() {
    for (const QString& typed : {QString("ten"), QString(""), QString("1e")}) {
      QuizRun run;
      run.w->_RandomMultiple_Action();
      run.w->List12->addRow("Airway");
      run.w->txtNum->setText(typed);
      run.env.dialogs->expectMessage("You must enter a numeric value.");
      platform::push(run.w->cmdCreate);
      QCOMPARE(run.w->txtNum->text(), QString());
      QVERIFY(run.w->canChapters->isVisibleTo(run.w));
      QCOMPARE(run.w->rs.field("Chapter"), QString("Anatomy"));
    }
  }

  // Cancel closes the panel and leaves the lists and the count; Help
  // speaks three sentences, pressed again it stops them.
  void cancelAndHelp() {
    QuizRun run;
    run.w->_RandomMultiple_Action();
    run.w->txtA->setVisible(false);
    run.w->txtNum->setText("5");
    platform::push(run.w->cmdCancel1);
    QVERIFY(!run.w->canChapters->isVisibleTo(run.w) && run.w->Canvas1->isVisibleTo(run.w));
    QVERIFY(run.w->txtA->isVisibleTo(run.w));
    QCOMPARE(run.w->txtNum->text(), QString("5"));
    platform::push(run.w->cmdHelp);
    QCOMPARE(run.env.speech->said.size(), 3);
    QVERIFY(!run.env.speech->said[0].interrupt);
    QCOMPARE(run.env.speech->said[2].text, QString("Finally, click the Create Test Button."));
    QCOMPARE(run.w->cmdHelp->text(), QString("Stop"));
    platform::push(run.w->cmdHelp);
    QCOMPARE(run.env.speech->said.last().text, QString(" "));
    QVERIFY(run.env.speech->said.last().interrupt);
    QCOMPARE(run.w->cmdHelp->text(), QString("Help"));
  }
};

QUORVANE_TEST(ChooserTests)
#include "chooser_tests.moc"
