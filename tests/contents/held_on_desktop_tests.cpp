// On a desktop with a window manager, the quiz window holding a change not
// yet stored and a command held for it: which window is in front with the
// keyboard once the box that says so is closed, and once the student goes
// on to another window right after it.
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstddef>
#include <optional>

#include "ContentsFixture.h"
#include "HeldQuiz.h"
#include "quiz/layout/MenuBar2.h"
#include "quiz/layout/frmMain.h"
#include "support/BankFaults.h"
#include "support/FrontWindow.h"
#include "support/RealBox.h"
#include "support/Waits.h"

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
// contents, with the window a command is given from in front: the table of
// contents for its own commands and the desktop session's end (those
// runHeldCommand gives, but "quiz: ..."), else the quiz window.
struct HeldChange {
  Fixture f{bank({{"Airway", 2}, {"Cardiac", 3}})};
  frmContents* toc = nullptr;
  frmMain* quiz = nullptr;
  QString typed;
  QWidget* before = nullptr;

  // With typing, the change typed into the question; without, the question
  // is unlocked and clicked into.
  void bringUp(const QString& command, bool typing = true) {
    toc = f.open();
    quiz = quizOverTheContents(f, toc);
    QVERIFY(quiz);
    if (typing) {
      typed = typeIntoTheQuestion(quiz);
    } else {
      MenuBar2()->item("QuestionsUnlockQuestions")->trigger();
      quiz->txtQuestion->setFocus(Qt::MouseFocusReason);
      typed = quiz->txtQuestion->text();
    }
    const QStringList ofTheContents{"File > Quit", "Ctrl+Q", "Exit", "Load Chapter",
                                    "the desktop session's end"};
    before = ofTheContents.contains(command) ? static_cast<QWidget*>(toc) : quiz;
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
      if (!testsupport::waitUntilHoldsTheKeyboard(pick))
        QTest::qFail(qPrintable("The window picked did not take the keyboard.\n" + testsupport::frontWindows()),
                     __FILE__, __LINE__);
    });
  }
  // Qt tells of a lost focus only where it holds a window active, and a
  // focus event still on its way would cancel the word: the word is sent
  // once the keyboard rests on the quiz window (the window manager has done
  // all it was asked, the X server has the keyboard there and Qt holds the
  // window active). Returns whether it was sent; fails the test when not.
  bool tell(frmMain* quiz) {
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == quiz; }, testsupport::kWaitBound)) {
      QTest::qFail("The quiz window did not become active again after the box.", __FILE__, __LINE__);
      return false;
    }
    if (!testsupport::checkKeyboardRests(__FILE__, __LINE__)) return false;
    if (QApplication::activeWindow() != quiz) {
      QTest::qFail("The keyboard came to rest on another window than the quiz window.", __FILE__, __LINE__);
      return false;
    }
    told_ = true;
    heard_.emplace();
    testsupport::sendFocusOut(testsupport::xWindowOf(quiz));
    return true;
  }
  // Waits until Qt has told that the program lost its focus window, after
  // the word was sent. Returns whether it told; fails the test when not.
  bool heard() { return heard_ && heard_->check(__FILE__, __LINE__); }

 private:
  QObject watch_;
  bool told_ = false;
  bool picked_ = false;
  std::optional<testsupport::LostFocusHeard> heard_;
};

}  // namespace

// On a desktop with a window manager: a command held for a change of the
// quiz window not yet stored (of the table of contents, of the session's
// end, or of the quiz window itself) leaves the quiz window on top of every
// window, in front with its typing and Update, and the keyboard in the
// question the student typed into, once the box that says so is closed; the
// table of contents stays open behind it. So also when the student answers
// the box the moment it comes, before a busy window manager has given it the
// keyboard (the rows of each way of answering in a class of their own, so
// that the two run side by side).
class HeldOnDesktopTest : public QObject {
  Q_OBJECT
 public:
  using Answering = testsupport::RealBoxAnswered::Answering;
  explicit HeldOnDesktopTest(Answering answering = Answering::inFront) : answering_(answering) {}

 private slots:
  void theChangeIsInFrontAfterTheBox_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<Answering>("answering");
    for (const char* command : {"File > Quit", "Ctrl+Q", "Exit", "Load Chapter",
                                "the desktop session's end", "quiz: Order Questions"})
      QTest::addRow(answering_ == Answering::atOnce ? "%s, answered at once" : "%s", command)
          << QString(command) << answering_;
  }
  void theChangeIsInFrontAfterTheBox() {
    QFETCH(QString, command);
    QFETCH(Answering, answering);
    HeldChange held;
    held.bringUp(command);
    if (QTest::currentTestFailed()) return;
    auto& [f, toc, quiz, typed, before] = held;
    QTRY_COMPARE_WITH_TIMEOUT(stackingTopFirst().value(0), before->objectName(), testsupport::kWaitBound);

    testsupport::RealBoxAnswered user(QMessageBox::Ok, answering);
    runHeldCommand(f, command);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(user.shown, QStringList{kUpdateFirst});
    QCOMPARE(f.env.application->quits, QList<int>());
    VERIFY_IN_FRONT(quiz);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), quiz->txtQuestion, testsupport::kWaitBound);
    QTRY_COMPARE_WITH_TIMEOUT(stackingTopFirst().value(0), "frmMain", testsupport::kWaitBound);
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

 private:
  Answering answering_;
};
class HeldAnsweredAtOnceOnDesktopTest : public HeldOnDesktopTest {
 public:
  HeldAnsweredAtOnceOnDesktopTest() : HeldOnDesktopTest(Answering::atOnce) {}
};

// The same where activating a window does not raise it: the box belongs to
// the quiz window, to which the window manager gives the front back.
using HeldOnDesktopNoRaiseTest = HeldOnDesktopTest;
using HeldAnsweredAtOnceOnDesktopNoRaiseTest = HeldAnsweredAtOnceOnDesktopTest;

// Whether the X window still has the keyboard once the program has heard
// all the desktop tells of the box's going and done what it does on it: the
// window manager has done all it was asked, Qt has told what it tells late
// of a lost focus (focusWordsHeard), and the window manager has done all the
// program asked of it by then. Returns whether it did; fails the test when
// it did not.
bool keptTheKeyboard(QWidget* askedOver, const QString& xWindow, const QString& windowManagerAsked) {
  QString failure;
  if (!testsupport::focusWordsHeard(askedOver) || !testsupport::windowManagerAnswers(windowManagerAsked))
    failure = "The window manager did not do what it was asked.";
  else if (!testsupport::holdsTheKeyboard(xWindow))
    failure = "The keyboard left " + xWindow + ".\n" + testsupport::frontWindows();
  if (failure.isEmpty()) return true;
  QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
  return false;
}

// Brings about a box the quiz window asks over the table of contents, as the
// student brings it about: a command held for a change not yet stored (given
// in the table of contents, "Exit", or in the quiz window, "quiz: Order
// Questions"), an Update the bank refuses, a level out of range typed, or
// Delete with its question. Returns the control that has the keyboard in the
// quiz window once the box has gone (none when the bank could not be held
// for the store to be refused) and the beginning of the box's text.
struct Asked {
  QWidget* field = nullptr;
  QString text;
};
Asked askTheBox(HeldChange& held, const QString& box, std::optional<testsupport::BankLocker>& locker) {
  frmMain* quiz = held.quiz;
  if (box == "a refused store") {
    locker.emplace(held.f.env.bankPath(), testsupport::Held::Writing);
    if (!locker->locked()) return {};
    QTest::mouseClick(quiz->cmdSave2, Qt::LeftButton);
    // The refused store gives the keyboard back to the question typed in.
    return {quiz->txtQuestion, "The question was not saved."};
  }
  if (box == "the level box") {
    quiz->txtLevel->setFocus(Qt::MouseFocusReason);
    quiz->txtLevel->selectAll();
    QTest::keyClicks(quiz->txtLevel, "3");
    return {quiz->txtLevel, "You must enter a level of either 1 or 2."};
  }
  if (box == "the question before a delete") {
    QTest::mouseClick(quiz->cmdDelete, Qt::LeftButton);
    return {quiz->cmdDelete, "Do you really want to delete this question? "};
  }
  runHeldCommand(held.f, box);
  return {quiz->txtQuestion, kUpdateFirst};
}

// On a desktop with a window manager, the student goes elsewhere right after
// answering a box the quiz window asked: to another program as the box is
// answered (the desktop has the keyboard there before the program hears of
// the answer), the moment after, or 0.1 to 0.7 s later; to the table of
// contents the moment after, or as Qt tells late of the box's going. The
// window gone to keeps the front and the keyboard once the program has heard
// all of the box's going: the quiz window, which takes them back as the box
// closes, does not pull them back. Where the student stays, the quiz window
// is in front with the keyboard in the control that had it, also where Qt
// tells late that the program lost its focus window, and where it tells so
// as the box goes, before the program goes on from it.
// Each box's rows form a class of their own, the rows of another program
// apart from the others, so that each runs in a fraction of its time limit
// and side by side with the others.
class GoneToAfterTheBoxOnDesktopTest : public QObject {
  Q_OBJECT
 public:
  // Where the student goes after the box: to another program (as the box
  // is answered or right after it, or a while after it), or else to the
  // table of contents or nowhere.
  enum class GoneTo { anotherProgramAtOnce, anotherProgramLater, elsewhere };
  GoneToAfterTheBoxOnDesktopTest(const QString& box, GoneTo goneTo) : box_(box), goneTo_(goneTo) {}

 private slots:
  void theWindowGoneToKeepsTheFront_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("goneTo");
    QTest::addColumn<QString>("when");
    const QString& box = box_;
    if (goneTo_ != GoneTo::elsewhere) {
      const QStringList whens = goneTo_ == GoneTo::anotherProgramAtOnce
                                    ? QStringList{"as the box is answered", "0 ms after", "100 ms after"}
                                    : QStringList{"300 ms after", "700 ms after"};
      for (const QString& when : whens)
        QTest::addRow("%s, another program %s", qPrintable(box), qPrintable(when)) << box << "another program" << when;
      return;
    }
    QTest::addRow("%s, the table of contents 0 ms after", qPrintable(box))
        << box << "the table of contents" << "0 ms after";
    QTest::addRow("%s, nowhere", qPrintable(box)) << box << "nowhere" << "";
    if (box == "Exit" || box.startsWith("quiz:")) {  // the held commands
      QTest::addRow("%s, the table of contents as Qt tells late", qPrintable(box))
          << box << "the table of contents" << "as Qt tells late";
      QTest::addRow("%s, nowhere, Qt telling late", qPrintable(box)) << box << "nowhere" << "as Qt tells late";
      QTest::addRow("%s, nowhere, Qt telling as the box goes", qPrintable(box))
          << box << "nowhere" << "as Qt tells as the box goes";
    }
  }
  void theWindowGoneToKeepsTheFront() {
    QFETCH(QString, box);
    QFETCH(QString, goneTo);
    QFETCH(QString, when);
    testsupport::AnotherProgram other;
    QVERIFY2(!other.window().isEmpty(), "xev's window did not come");
    HeldChange held;
    const bool aDelete = box == "the question before a delete";
    held.bringUp(box, !aDelete);  // Delete is offered with no change pending
    if (QTest::currentTestFailed()) return;
    auto& [f, toc, quiz, typed, before] = held;

    QWidget* inFront = quiz;
    QString holder = testsupport::xWindowOf(quiz);
    if (goneTo == "another program") {
      inFront = nullptr;
      holder = other.window();
    } else if (goneTo == "the table of contents") {
      inFront = toc;
      holder = testsupport::xWindowOf(toc);
    }
    const bool lateWordTold = when == "as Qt tells late";
    LateWordOfTheBox lateWord(lateWordTold && inFront == toc ? holder : QString());
    std::optional<testsupport::BankLocker> locker;
    testsupport::RealBoxAnswered user(aDelete ? QMessageBox::No : QMessageBox::Ok);
    if (when == "as the box is answered") {
      // The pick has reached the desktop before the program hears of the
      // answer: nothing of the program's runs meanwhile.
      user.answering = [holder] {
        testsupport::activateAsTheTaskbarDoes(holder);
        if (!testsupport::waitUntilHoldsTheKeyboard(holder))
          QTest::qFail(qPrintable("The other program did not take the keyboard as the box was answered.\n" +
                                  testsupport::frontWindows()),
                       __FILE__, __LINE__);
      };
    } else if (when == "as Qt tells as the box goes") {
      // Qt tells that the program lost its focus window while the box's
      // going is still under way, before the program goes on from it.
      frmMain* const quizWindow = quiz;
      user.answered = [&lateWord, quizWindow] {
        if (lateWord.tell(quizWindow)) lateWord.heard();
      };
    } else if (when.endsWith("ms after")) {
      const int ms = when.section(' ', 0, 0).toInt();
      user.answered = [holder, ms] {
        if (ms == 0)
          testsupport::activateAsTheTaskbarDoes(holder);
        else
          QTimer::singleShot(ms, [holder] { testsupport::activateAsTheTaskbarDoes(holder); });
      };
    }
    const auto [field, text] = askTheBox(held, box, locker);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(field, "The bank could not be held for the store to be refused.");
    QCOMPARE(user.shown.size(), 1);
    QVERIFY2(user.shown.first().startsWith(text), qPrintable(user.shown.first()));
    if (lateWordTold && !lateWord.tell(quiz)) return;
    VERIFY_HOLDS_THE_KEYBOARD(holder);
    if (lateWordTold && !lateWord.heard()) return;
    if (!keptTheKeyboard(quiz, holder, other.window())) return;
    VERIFY_HOLDS_THE_KEYBOARD(holder);
    if (inFront)
      VERIFY_IN_FRONT(inFront);
    else
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), nullptr, testsupport::kWaitBound);
    if (inFront == quiz) QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(quiz->txtQuestion->text(), typed);
  }

 private:
  QString box_;
  GoneTo goneTo_;
};

// The rows of a box, of the student going to another program or elsewhere.
template <std::size_t n>
struct BoxNamed {
  char name[n];
  constexpr BoxNamed(const char (&text)[n]) { std::copy_n(text, n, name); }
};
template <BoxNamed box, GoneToAfterTheBoxOnDesktopTest::GoneTo goneTo>
class GoneToAfter : public GoneToAfterTheBoxOnDesktopTest {
 public:
  GoneToAfter() : GoneToAfterTheBoxOnDesktopTest(box.name, goneTo) {}
};
using GoneTo = GoneToAfterTheBoxOnDesktopTest::GoneTo;

// The boxes asked: the held commands ("Exit" of the table of contents,
// "quiz: Order Questions" of the quiz window), a store the bank refuses, a
// level out of range and the question before a delete.
using GoneToAnotherProgramAtOnceAfterExitOnDesktopTest = GoneToAfter<"Exit", GoneTo::anotherProgramAtOnce>;
using GoneToAnotherProgramLaterAfterExitOnDesktopTest = GoneToAfter<"Exit", GoneTo::anotherProgramLater>;
using GoneToElsewhereAfterExitOnDesktopTest = GoneToAfter<"Exit", GoneTo::elsewhere>;
using GoneToAnotherProgramAtOnceAfterOrderQuestionsOnDesktopTest =
    GoneToAfter<"quiz: Order Questions", GoneTo::anotherProgramAtOnce>;
using GoneToAnotherProgramLaterAfterOrderQuestionsOnDesktopTest =
    GoneToAfter<"quiz: Order Questions", GoneTo::anotherProgramLater>;
using GoneToElsewhereAfterOrderQuestionsOnDesktopTest = GoneToAfter<"quiz: Order Questions", GoneTo::elsewhere>;
using GoneToAnotherProgramAtOnceAfterARefusedStoreOnDesktopTest =
    GoneToAfter<"a refused store", GoneTo::anotherProgramAtOnce>;
using GoneToAnotherProgramLaterAfterARefusedStoreOnDesktopTest =
    GoneToAfter<"a refused store", GoneTo::anotherProgramLater>;
using GoneToElsewhereAfterARefusedStoreOnDesktopTest = GoneToAfter<"a refused store", GoneTo::elsewhere>;
using GoneToAnotherProgramAtOnceAfterTheLevelBoxOnDesktopTest =
    GoneToAfter<"the level box", GoneTo::anotherProgramAtOnce>;
using GoneToAnotherProgramLaterAfterTheLevelBoxOnDesktopTest =
    GoneToAfter<"the level box", GoneTo::anotherProgramLater>;
using GoneToElsewhereAfterTheLevelBoxOnDesktopTest = GoneToAfter<"the level box", GoneTo::elsewhere>;
using GoneToAnotherProgramAtOnceAfterTheQuestionBeforeADeleteOnDesktopTest =
    GoneToAfter<"the question before a delete", GoneTo::anotherProgramAtOnce>;
using GoneToAnotherProgramLaterAfterTheQuestionBeforeADeleteOnDesktopTest =
    GoneToAfter<"the question before a delete", GoneTo::anotherProgramLater>;
using GoneToElsewhereAfterTheQuestionBeforeADeleteOnDesktopTest = GoneToAfter<"the question before a delete", GoneTo::elsewhere>;

QUORVANE_DESKTOP_TEST(HeldOnDesktopTest)
QUORVANE_DESKTOP_TEST(HeldAnsweredAtOnceOnDesktopTest)
QUORVANE_DESKTOP_TEST(HeldOnDesktopNoRaiseTest, NoRaiseOnActivation)
QUORVANE_DESKTOP_TEST(HeldAnsweredAtOnceOnDesktopNoRaiseTest, NoRaiseOnActivation)
QUORVANE_DESKTOP_TEST(GoneToAnotherProgramAtOnceAfterExitOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToAnotherProgramLaterAfterExitOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToElsewhereAfterExitOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToAnotherProgramAtOnceAfterOrderQuestionsOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToAnotherProgramLaterAfterOrderQuestionsOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToElsewhereAfterOrderQuestionsOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToAnotherProgramAtOnceAfterARefusedStoreOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToAnotherProgramLaterAfterARefusedStoreOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToElsewhereAfterARefusedStoreOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToAnotherProgramAtOnceAfterTheLevelBoxOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToAnotherProgramLaterAfterTheLevelBoxOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToElsewhereAfterTheLevelBoxOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToAnotherProgramAtOnceAfterTheQuestionBeforeADeleteOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToAnotherProgramLaterAfterTheQuestionBeforeADeleteOnDesktopTest)
QUORVANE_DESKTOP_TEST(GoneToElsewhereAfterTheQuestionBeforeADeleteOnDesktopTest)
#include "held_on_desktop_tests.moc"
