#pragma once
// The quiz window on chapter "Cardio" in "Show Only Correct Answer",
// standing on its third question (answer C) as a user leaves it: answered,
// with its picture open. Every other question a command can show there has
// another correct letter, so a choice area left from question 3 shows.
#include <QAction>
#include <QImage>
#include <QTest>

#include "platform/MenuBar.h"
#include "quiz/layout/frmMain.h"
#include "support/QuizLaunch.h"
#include "support/Screen.h"
#include "support/TestEnv.h"
#include "support/Waits.h"

namespace cardiotest {

// Chapter "Cardio": question 1 "B", 2 "A" (level 2), 3 "C" with a red
// picture, 4 "D" (level 2), 5 "D" whose choice D reads "All the above.", 6
// without a letter; chapter "Lungs": "D" and "B".
inline app::BankContent bank(bool firstHasPicture) {
  const auto q = [](const QString& chapter, const QString& text, const QString& answer,
                    const QString& level) { return testsupport::question(chapter, text, answer, level); };
  app::BankContent b;
  b.chapters = {"Cardio", "Lungs"};
  b.questions = {
      q("Cardio", "Rate first?", "B", "1"), q("Cardio", "Rhythm?", "A", "2"),
      q("Cardio", "Pressure?", "C", "1"),   q("Cardio", "Pulse?", "D", "2"),
      q("Cardio", "Output?", "D", "1"),     q("Cardio", "Murmur?", "", "1"),
      q("Lungs", "Breaths?", "D", "1"),     q("Lungs", "Sounds?", "B", "1"),
  };
  b.questions[2].picture = "pressure.png";
  b.questions[4].d = "All the above.";
  if (firstHasPicture) b.questions[0].picture = "rate.png";
  return b;
}

// The bank with a red picture for question 3 and a blue one for question 1.
struct Session {
  testsupport::TestEnv env;

  explicit Session(bool firstHasPicture = false) {
    env.makeBank(bank(firstHasPicture));
    savePicture("pressure.png", Qt::red);
    savePicture("rate.png", Qt::blue);
  }
  ~Session() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  void savePicture(const QString& name, Qt::GlobalColor colour) {
    QImage image(220, 140, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(env.writeFile(env.appFolder() + "/Pictures/" + name), "PNG"));
  }
  // The quiz window on the chapter, launched as "Load Chapter" launches it.
  frmMain* open(const QString& chapter) { return testsupport::openQuizOn(chapter); }
};

inline void pick(frmMain* w, const char* item) {
  QAction* action = w->menuBarModel()->item(item);
  QVERIFY2(action, item);
  action->trigger();
}

// What First decides, as the screen shows it: the question with its four
// choices and their option buttons, the row of the answer letter, the
// verdict and the "P", "V" and "T" buttons, and the corner where a picture
// opens.
struct Shown {
  QImage choices, answerRow, pictureCorner;
};
inline Shown shown(frmMain* w) {
  const QImage all = testsupport::shownOnScreen(w->content());
  const auto inContent = [&](QWidget* c) { return QRect(c->mapTo(w->content(), QPoint()), c->size()); };
  QRect row = inContent(w->txtAnswer);
  for (QWidget* c : std::initializer_list<QWidget*>{w->txtSA, w->cmdPicture, w->cmdVideo, w->cmdTeach2})
    row |= inContent(c);
  return {all.copy(inContent(w->Canvas1)), all.copy(row), all.copy(QRect(0, 0, 260, 180))};
}

// The choices a user sees, by their text.
inline QStringList visibleChoices(frmMain* w) {
  QStringList out;
  for (platform::SpellTextArea* c : {w->txtA, w->txtB, w->txtC, w->txtD})
    if (c->isVisible()) out << c->text();
  return out;
}

inline void clickLetter(frmMain* w, QChar letter) {
  platform::Label* letters[] = {w->lblA, w->lblB1, w->lblC, w->lblD};
  QTest::mouseClick(letters[letter.unicode() - 'A'], Qt::LeftButton);
}

// From the first question to question 3, as the user leaves it: answered,
// and its picture open.
inline void standOnThirdQuestion(frmMain* w) {
  for (int i = 0; i < 2; ++i) QTest::mouseClick(w->cmdNext, Qt::LeftButton);
  QVERIFY(testsupport::deferredStepsRun());  // Next's clearing of the choice is over
  QCOMPARE(w->txtQuestion->text(), QString("Pressure?"));
  QCOMPARE(visibleChoices(w), QStringList{"Pressure? - choice C"});
  clickLetter(w, 'C');
  QVERIFY(w->optC->value());
  QTest::mouseClick(w->cmdPicture, Qt::LeftButton);
  QVERIFY(w->Canvas4->isVisible());
}

// The quiz window on "Cardio" in "Show Only Correct Answer", standing so on
// question 3.
inline frmMain* onThirdQuestion(Session& s) {
  frmMain* w = s.open("Cardio");
  pick(w, "OptionShowCorrect");
  standOnThirdQuestion(w);
  return w;
}

}  // namespace cardiotest
