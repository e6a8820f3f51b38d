// The program ends with an editor of the quiz window open (the teach text,
// the pictures and videos): the table of contents' File > Quit, or the
// desktop session's end while a new question is typed. Every window then
// goes unclosed, the quiz window first, as at the program's end. As the
// quiz window begins to go its editor is closed already, and a close of the
// table of contents then (every window closing at once) asks nothing of the
// quiz window: nothing of it runs once its destruction has begun.
#include <QCloseEvent>
#include <QPointer>

#include "HeldQuiz.h"
#include "quiz/editing/frmImage.h"
#include "quiz/editing/frmTeach.h"

using namespace contentstest;

class QuitWithAnEditorOpenTest : public QObject {
  Q_OBJECT
 private slots:
  void theQuizWindowGoesWithNothingOfItAsked_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("end");
    for (const char* editor : {"teach text", "pictures and videos"})
      for (const char* end : {"File > Quit", "the desktop session's end, a new question typed"})
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(editor, end))) << editor << end;
  }
  void theQuizWindowGoesWithNothingOfItAsked() {
    QFETCH(QString, editor);
    QFETCH(QString, end);
    Fixture f(bank({{"Airway", 2}}));
    frmContents* toc = f.open();
    toc->show();
    clickRow(toc->List1, 0);
    QTest::mouseClick(toc->cmdLoadChapter, Qt::LeftButton);
    QPointer<frmMain> quiz = frmMain::existing();
    QVERIFY(quiz);
    QPointer<platform::Window> open;
    bool editorOpenAsItWent = false;
    QStringList askedAsItWent;
    QObject::connect(quiz, &QObject::destroyed, toc, [&] {
      editorOpenAsItWent = open && !open->isClosed();
      const qsizetype asked = f.env.dialogs->messages().size();
      QCloseEvent closing;
      QCoreApplication::sendEvent(toc, &closing);
      askedAsItWent = f.env.dialogs->messages().mid(asked);
    });

    MenuBar2()->item("QuestionsUnlockQuestions")->trigger();
    if (end != "File > Quit") {
      platform::push(quiz->cmdNew);
      QTest::keyClicks(quiz->txtQuestion, "Which splint?");
      QVERIFY(quiz->editPending());
    }
    if (editor == "teach text") {
      platform::push(quiz->cmdTeach);
      open = frmTeach::existing();
    } else {
      platform::push(quiz->cmdImage);
      open = frmImage::existing();
    }
    QVERIFY(open && open->isVisible());
    platform::bringToFront(quiz);
    if (end == "File > Quit") {
      MenuBar1::instance()->item("FileQuit")->trigger();
      QCOMPARE(f.env.application->quits, QList<int>{0});
    } else {
      f.env.application->session.allowsInteraction = false;
      endTheDesktopSession();
      QVERIFY(!f.env.application->session.cancelled);
    }

    delete quiz.data();
    QVERIFY(!editorOpenAsItWent);
    QCOMPARE(askedAsItWent, QStringList());
    QVERIFY(!open || open->isClosed());
  }
};

QUORVANE_TEST(QuitWithAnEditorOpenTest)
#include "quit_with_an_editor_open_tests.moc"
