// On a desktop with a window manager, the quiz window holding a change not
// yet stored and a command held for it: which window is in front with the
// keyboard once the box that says so is closed, and once the student goes
// on to another window right after it.
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "ContentsFixture.h"
#include "HeldQuiz.h"
#include "quiz/layout/MenuBar2.h"
#include "quiz/layout/frmMain.h"
#include "support/FrontWindow.h"
#include "support/RealBox.h"

using namespace contentstest;

Q_DECLARE_METATYPE(testsupport::RealBoxAnswered::Answering)

namespace {

// This program's windows in the window manager's stacking order, top first,
// by name ("?" for a window not this program's).
QStringList stackingTopFirst() {
  const QString said =
      testsupport::desktopTool("xprop", {"-root", "-notype", "_NET_CLIENT_LIST_STACKING"});
  QStringList names;
  const QRegularExpression id("0x[0-9a-fA-F]+");
  for (auto it = id.globalMatch(said.section(':', 1)); it.hasNext();) {
    const quint64 window = it.next().captured().toULongLong(nullptr, 16);
    QString name = "?";
    for (const QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->internalWinId() == window) name = w->objectName();
    names.prepend(name);
  }
  return names;
}

// A change typed into the quiz window's question over the table of
// contents, with the window a held command is given from in front: the quiz
// window for its own commands ("quiz: ..."), else the table of contents.
struct HeldChange {
  Fixture f{bank({{"Airway", 2}, {"Cardiac", 3}})};
  frmContents* toc = nullptr;
  frmMain* quiz = nullptr;
  QString typed;
  QWidget* before = nullptr;

  void bringUp(const QString& command) {
    toc = f.open();
    quiz = quizOverTheContents(f, toc);
    QVERIFY(quiz);
    typed = typeIntoTheQuestion(quiz);
    before = command.startsWith("quiz:") ? static_cast<QWidget*>(quiz) : toc;
    platform::bringToFront(before);
    VERIFY_IN_FRONT(before);
  }
};

// Qt tells the program, after a box, that it lost its focus though the
// keyboard stays on the quiz window, as it does at times when a box closes
// before the keyboard reached it: once the desktop has the keyboard on the
// quiz window again, the window is sent the word of the keyboard leaving
// it. With a window to pick, the student picks it as on a taskbar the
// moment Qt tells the program so (watched from before the box, so that the
// pick comes first): the pick has reached the desktop before the program
// has heard of the lost focus.
class LateWordOfTheBox {
 public:
  explicit LateWordOfTheBox(const QString& pick) {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &watch_, [this, pick](QWindow* now) {
      if (now || !told_ || pick.isEmpty() || picked_) return;
      picked_ = true;
      testsupport::activateAsTheTaskbarDoes(pick);
      const QDeadlineTimer deadline(10000);
      while (!testsupport::holdsTheKeyboard(pick) && !deadline.hasExpired()) QThread::msleep(5);
    });
  }
  void tell(frmMain* quiz) {
    const QString window = testsupport::xWindowOf(quiz);
    if (!QTest::qWaitFor([&] { return testsupport::holdsTheKeyboard(window); }, 10000)) return;
    told_ = true;
    testsupport::sendFocusOut(window);
  }

 private:
  QObject watch_;
  bool told_ = false;
  bool picked_ = false;
};

}  // namespace

// On a desktop with a window manager: a command held for a change of the
// quiz window not yet stored (of the table of contents, of the session's
// end, or of the quiz window itself) leaves the quiz window on top of every
// window, in front with its typing and Update, and the keyboard in the
// question the student typed into, once the box that says so is closed; the
// table of contents stays open behind it. So also when the student answers
// the box the moment it comes, before a busy window manager has given it the
// keyboard.
class HeldOnDesktopTest : public QObject {
  Q_OBJECT
 private slots:
  void theChangeIsInFrontAfterTheBox_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<testsupport::RealBoxAnswered::Answering>("answering");
    for (const char* command : {"File > Quit", "Ctrl+Q", "Exit", "Load Chapter",
                                "the desktop session's end", "quiz: Order Questions"}) {
      QTest::addRow("%s", command) << QString(command)
                                   << testsupport::RealBoxAnswered::Answering::inFront;
      QTest::addRow("%s, answered at once", command)
          << QString(command) << testsupport::RealBoxAnswered::Answering::atOnce;
    }
  }
  void theChangeIsInFrontAfterTheBox() {
    QFETCH(QString, command);
    QFETCH(testsupport::RealBoxAnswered::Answering, answering);
    HeldChange held;
    held.bringUp(command);
    if (QTest::currentTestFailed()) return;
    auto& [f, toc, quiz, typed, before] = held;
    QTRY_COMPARE(stackingTopFirst().value(0), before->objectName());

    testsupport::RealBoxAnswered user(QMessageBox::Ok, answering);
    runHeldCommand(f, command);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(user.shown, QStringList{kUpdateFirst});
    QCOMPARE(f.env.application->quits, QList<int>());
    VERIFY_IN_FRONT(quiz);
    QTRY_COMPARE(QApplication::focusWidget(), quiz->txtQuestion);
    QTRY_COMPARE(stackingTopFirst().value(0), "frmMain");
    QVERIFY(toc->isVisible());
    QCOMPARE(quiz->txtQuestion->text(), typed);
    QVERIFY(quiz->txtQuestion->isVisible() && quiz->cmdSave2->isVisible());
    // Still so a moment later, once the window manager has done all it does
    // when a box closes, and Qt has told all it tells late of the box's going.
    QVERIFY(testsupport::focusWordsHeard(quiz));
    QCOMPARE(stackingTopFirst().value(0), "frmMain");
    VERIFY_IN_FRONT(quiz);
    QCOMPARE(QApplication::focusWidget(), quiz->txtQuestion);
  }
};

// The same where activating a window does not raise it: the box belongs to
// the quiz window, to which the window manager gives the front back.
class HeldOnDesktopNoRaiseTest : public HeldOnDesktopTest {
  Q_OBJECT
};

// On a desktop with a window manager, the student goes elsewhere right after
// answering the box of a held command: to another program 0.2 s later, or to
// the table of contents behind the quiz window as Qt tells late of the box's
// going. The window gone to keeps the front and the keyboard, also once Qt
// has told all it tells late: the quiz window, which took them back as the
// box closed, does not pull them back. Where the student stays, that late
// word leaves the quiz window in front with the keyboard in the question
// typed into.
class GoneToAfterTheBoxOnDesktopTest : public QObject {
  Q_OBJECT
 private slots:
  void theWindowGoneToKeepsTheFront_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("goneTo");
    for (const char* command : {"Exit", "quiz: Order Questions"})
      for (const char* goneTo : {"another program 0.2 s after", "the table of contents as Qt tells late",
                                 "nowhere, Qt telling late"})
        QTest::addRow("%s, %s", command, goneTo) << QString(command) << QString(goneTo);
  }
  void theWindowGoneToKeepsTheFront() {
    QFETCH(QString, command);
    QFETCH(QString, goneTo);
    testsupport::AnotherProgram other;
    QVERIFY2(!other.window().isEmpty(), "xev's window did not come");
    HeldChange held;
    held.bringUp(command);
    if (QTest::currentTestFailed()) return;
    auto& [f, toc, quiz, typed, before] = held;

    QWidget* inFront = quiz;
    QString holder = testsupport::xWindowOf(quiz);
    if (goneTo.startsWith("another program")) {
      inFront = nullptr;
      holder = other.window();
    } else if (goneTo.startsWith("the table of contents")) {
      inFront = toc;
      holder = testsupport::xWindowOf(toc);
    }
    LateWordOfTheBox lateWord(inFront == toc ? holder : QString());
    testsupport::RealBoxAnswered user(QMessageBox::Ok);
    runHeldCommand(f, command);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(user.shown, QStringList{kUpdateFirst});
    if (inFront)
      lateWord.tell(quiz);
    else
      QTimer::singleShot(200, [holder] { testsupport::activateAsTheTaskbarDoes(holder); });
    VERIFY_HOLDS_THE_KEYBOARD(holder);
    QVERIFY(testsupport::focusWordsHeard(quiz));
    VERIFY_HOLDS_THE_KEYBOARD(holder);
    if (inFront)
      VERIFY_IN_FRONT(inFront);
    else
      QCOMPARE(QApplication::activeWindow(), nullptr);
    if (inFront == quiz) QCOMPARE(QApplication::focusWidget(), quiz->txtQuestion);
    QCOMPARE(quiz->txtQuestion->text(), typed);
  }
};

QUORVANE_DESKTOP_TEST(HeldOnDesktopTest)
QUORVANE_DESKTOP_TEST(HeldOnDesktopNoRaiseTest, NoRaiseOnActivation)
QUORVANE_DESKTOP_TEST(GoneToAfterTheBoxOnDesktopTest)
#include "held_on_desktop_tests.moc"
