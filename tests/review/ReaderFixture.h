#pragma once
// The chapter review reader over a quiz window loaded as the table of
// contents loads it: chapter "Cardiac" with twenty questions (varied answer
// letters, "All the above." on two, teach texts on some) and one-question
// chapters for the printout.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "contents/frmContents.h"
#include "quiz/layout/frmMain.h"
#include "review/ReviewBlocks.h"
#include "review/frmRead.h"
#include "support/QuotedNames.h"
#include "support/TestEnv.h"

namespace reviewtest {

using testsupport::quoted;

inline const QChar CR = QChar(13);

inline app::BankContent readerBank() {
  app::BankContent b;
  b.chapters = {"Cardiac", "Single", "Empty"};
  const char* letters[] = {"A", "b", "C", "D"};
  for (int i = 1; i <= 20; ++i) {
    app::BankQuestion q = testsupport::question("Cardiac", QString("Question %1?").arg(i), letters[i % 4]);
    if (i % 3 == 0) q.teach = QString("Teach %1.").arg(i);
    q.notes = QString("Notes %1").arg(i);
    b.questions.append(q);
  }
  b.questions[2].d = "All the above.";     // question 3, answer D
  b.questions[6].d = "All of the above.";  // question 7, answer D
  app::BankQuestion one = testsupport::question("Single", "The only question?", "B");
  one.notes = "Only notes.";
  b.questions.append(one);
  return b;
}

struct Reader {
  testsupport::TestEnv env;
  frmMain* quiz = nullptr;

  explicit Reader(const QString& chapter = "Cardiac", const app::BankContent& bank = readerBank()) {
    env.makeBank(bank);
    frmContents* toc = frmContents::instance();
    toc->txtK->setText(chapter);
    toc->txtChapter->setText(chapter);
    quiz = frmMain::instance();
    quiz->show();
  }
  ~Reader() { settleDeletes(); }
  static void settleDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Moves the quiz window on to its n-th question as "Next" does.
  void showQuestion(int n) {
    for (int i = 1; i < n; ++i) platform::push(quiz->cmdNext);
    QCOMPARE(quiz->txtQuestion->text(), QString("Question %1?").arg(n));
  }

  frmRead* open() {
    frmRead* r = frmRead::instance();
    r->show();
    return r;
  }

  // The review blocks of the chapter's questions from..to (1-based), numbered
  // from 1, built from the stored questions.
  QString blocks(review::BlockKind kind, int from, int to) const {
    const app::BankContent bank = readerBank();
    QString out;
    for (int i = from, n = 1; i <= to; ++i, ++n) out += block(kind, n, bank.questions[i - 1]);
    return out;
  }
  static QString block(review::BlockKind kind, int n, const app::BankQuestion& q) {
    return review::reviewBlock(kind, QString::number(n), {q.question, q.a, q.b, q.c, q.d, q.answer, q.teach});
  }
};

}  // namespace reviewtest
