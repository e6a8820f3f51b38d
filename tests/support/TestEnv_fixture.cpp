/*
 * Builds bank content in memory for makeBank to write. question() turns one text into a
 * four-choice question, and smallBank() assembles chapters, questions and terms with it.
 */
#include "TestEnv.h"

namespace testsupport {

app::BankQuestion question(const QString& chapter, const QString& text, const QString& answer,
                           const QString& level, const QString& separator) {
  app::BankQuestion x;
  x.chapter = chapter;
  x.question = text;
  // With text "Where is the femur?" and the default separator, b reads "Where is the femur? -
  // choice B". Choices thus differ by letter and, across questions, by text.
  x.a = text + separator + "A";
  x.b = text + separator + "B";
  x.c = text + separator + "C";
  x.d = text + separator + "D";
  x.answer = answer;
  x.level = level;
  return x;
}

app::BankContent TestEnv::smallBank() {
  app::BankContent b;
  b.chapters = {"Anatomy", "Pat's Notes", "Airway"};
  // Wraps question() with its default separator, so each row below gives only chapter, text,
  // answer and level.
  const auto q = [](const QString& chapter, const QString& text, const QString& answer,
                    const QString& level = "1") { return question(chapter, text, answer, level); };
  b.questions = {
      q("Anatomy", "Which chamber pumps blood to the body?", "D"),
      q("Anatomy", "Where is the femur?", "A", "2"),
      q("Anatomy", "How many ribs does an adult have?", "B"),
      q("Anatomy", "What does the trachea connect?", "C"),
      q("Pat's Notes", "Pat's first note: what is a pulse?", "A"),
      q("Pat's Notes", "Pat's second note: the normal breathing rate?", "B", "2"),
      q("Pat's Notes", "Pat's third note: what is shock?", "C"),
      q("Pat's Notes", "Pat's fourth note: sugar O'Brien's rule?", "D", "2"),
      q("Airway", "Which airway fits an unconscious patient?", "A"),
      q("Airway", "How is a nasal airway measured?", "B"),
      q("Airway", "When is suction used?", "C", "2"),
      q("Airway", "What does a bag-valve mask deliver?", "D"),
  };
  // Indexes follow the list above: 0 is the ventricle question, 1 the femur, 2 the ribs, 6 Pat's
  // third note and 8 the first Airway question.
  b.questions[0].notes = "The left ventricle.";
  b.questions[1].picture = "femur.jpg";
  b.questions[2].teach = "Twelve pairs.";
  b.questions[8].video = "airway.mp4";
  // Notes with a lone carriage return between two lines.
  b.questions[6].notes = "Line one\rLine two";
  b.terms = {{"Apnea", "Absence of breathing."},
             {"Bradycardia", "A slow heart rate."},
             {"Cyanosis", "Bluish skin from low oxygen."}};
  return b;
}

}  // namespace testsupport
