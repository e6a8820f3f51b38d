// The reader on sets too large to build in one go: the event loop keeps
// turning while the text fills, Stop and Exit work meanwhile, and speech is
// handed over a few blocks ahead of the voice, never the whole set at once.
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "ReaderFixture.h"
#include "review/ReviewWalk.h"
#include "support/TestMain.h"
#include "support/Waits.h"

using namespace reviewtest;
using review::BlockKind;

namespace {
// One chapter of n questions, each with a teach text.
app::BankContent bigBank(int n) {
  app::BankContent b;
  b.chapters = {"Big"};
  const char* letters[] = {"A", "B", "C", "D"};
  for (int i = 1; i <= n; ++i) {
    app::BankQuestion q = testsupport::question("Big", QString("Question %1 of the big chapter?").arg(i), letters[i % 4]);
    q.teach = QString("Teach %1.").arg(i);
    b.questions.append(q);
  }
  return b;
}

QString expectedText(const app::BankContent& bank, BlockKind kind) {
  QString out;
  for (int i = 0; i < bank.questions.size(); ++i) out += Reader::block(kind, i + 1, bank.questions[i]);
  return out;
}

// Counts the turns of the event loop that come while the reader builds.
struct LoopWatch {
  QTimer timer;
  int turnsWhileBuilding = 0;
  std::function<void()> onTurn;
  explicit LoopWatch(QPointer<frmRead>& reader) {
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this, &reader] {
      if (!reader || !reader->building()) return;
      ++turnsWhileBuilding;
      if (onTurn) onTurn();
    });
    timer.start();
  }
};

// The size of a text area's text when it is first painted.
struct PaintWatch : QObject {
  explicit PaintWatch(platform::LongTextArea* area) : area(area) { area->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && sizeAtFirstPaint < 0) sizeAtFirstPaint = area->size();
    return false;
  }
  platform::LongTextArea* area;
  qsizetype sizeAtFirstPaint = -1;
};
}  // namespace

class LargeSetTest : public QObject {
  Q_OBJECT
  // Large enough that no machine builds it in one slice.
  static constexpr int kBig = 20000;

 private slots:
  // The reader opens on the first part of the text and fills the rest while
  // the event loop turns; the finished text is the same as built in one go.
  void openingKeepsTheLoopTurning() {
    const app::BankContent bank = bigBank(kBig);
    Reader r("Big", bank);
    QPointer<frmRead> w;
    LoopWatch watch(w);
    w = r.open();
    QVERIFY(w->building());
    QVERIFY(!w->reviewText().isEmpty());
    QVERIFY(w->reviewText().startsWith(Reader::block(BlockKind::Numbered, 1, bank.questions[0])));
    // The quiz window is back on its first question at once.
    QCOMPARE(r.quiz->txtQuestion->text(), "Question 1 of the big chapter?");
    QCOMPARE(r.quiz->txtN->text(), QString::number(kBig));
    QTRY_VERIFY_WITH_TIMEOUT(!w->building(), testsupport::kWaitBound);
    QVERIFY(watch.turnsWhileBuilding > 0);
    QCOMPARE(w->reviewText(), expectedText(bank, BlockKind::Numbered));
    QVERIFY(r.env.speech->said.isEmpty());
  }

  // The first screen is painted before the build goes on: the text on screen
  // at the first paint is the first slice, built when the reader opened.
  void firstScreenComesBeforeTheRest() {
    const app::BankContent bank = bigBank(kBig);
    Reader r("Big", bank);
    frmRead* w = frmRead::instance();
    PaintWatch paints(w->txtRead);
    w->show();
    const qsizetype opened = w->txtRead->size();
    QTRY_VERIFY_WITH_TIMEOUT(paints.sizeAtFirstPaint >= 0, testsupport::kWaitBound);
    QCOMPARE(paints.sizeAtFirstPaint, opened);
    QVERIFY(opened < expectedText(bank, BlockKind::Numbered).size());
    QTRY_VERIFY_WITH_TIMEOUT(!w->building(), testsupport::kWaitBound);
  }

  // Stop while the show-all text fills stops the speech for good (no block
  // is queued after it) and lets the text finish; Exit while it fills
  // closes the reader and brings the quiz window back.
  void stopAndExitWhileBuilding() {
    const app::BankContent bank = bigBank(kBig);
    Reader r("Big", bank);
    QPointer<frmRead> w = r.open();
    QTRY_VERIFY_WITH_TIMEOUT(!w->building(), testsupport::kWaitBound);
    LoopWatch watch(w);
    watch.onTurn = [&] {
      platform::push(w->cmdStop);
      watch.onTurn = nullptr;
    };
    platform::push(w->PushButton1);
    QTRY_VERIFY_WITH_TIMEOUT(!w->building(), testsupport::kWaitBound);
    QVERIFY(watch.turnsWhileBuilding > 0);
    QVERIFY(!w->speaking());  // the speech was stopped for good: nothing more goes to it
    const auto& said = r.env.speech->said;
    QVERIFY(said.size() >= 2);
    QCOMPARE(said.last().text, " ");
    QVERIFY(said.last().interrupt);
    QVERIFY(said.size() <= 2 + review::ReviewWalk::kSpokenAhead);
    QCOMPARE(w->reviewText(), expectedText(bank, BlockKind::ShowAll));
    QCOMPARE(w->txtGuide->text(), "Show All");

    r.env.speech->said.clear();
    r.quiz->hide();
    watch.onTurn = [&] {
      platform::push(w->cmdExit);
      watch.onTurn = nullptr;
    };
    platform::push(w->cmdNo);
    QTRY_VERIFY_WITH_TIMEOUT(!frmRead::existing(), testsupport::kWaitBound);
    // The reader is gone, and its reading with it: nothing more goes to speech.
    QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), testsupport::kWaitBound);
    QVERIFY(r.quiz->isVisible());
    QCOMPARE(r.env.speech->said.last().text, " ");
    QVERIFY(r.env.speech->said.size() <= 2 + review::ReviewWalk::kSpokenAhead);
  }

  // A reading keeps only a few blocks queued ahead of the voice and hands
  // over the next ones as the voice moves on: every block once, in order.
  void speechFollowsTheVoice() {
    const int n = 3 * review::ReviewWalk::kSpokenAhead + 5;
    const app::BankContent bank = bigBank(n);
    Reader r("Big", bank);
    frmRead* w = r.open();
    testsupport::FakeSpeech& speech = *r.env.speech;
    speech.tellsWaiting = true;
    platform::push(w->cmdYes);
    QTRY_COMPARE_WITH_TIMEOUT(speech.said.size(), 1 + review::ReviewWalk::kSpokenAhead, testsupport::kWaitBound);
    speech.finishSpeaking(10);
    QTRY_COMPARE_WITH_TIMEOUT(speech.said.size(), 1 + review::ReviewWalk::kSpokenAhead + 10, testsupport::kWaitBound);
    QCOMPARE(speech.waiting(), review::ReviewWalk::kSpokenAhead);
    while (speech.said.size() < 1 + n) {
      const int before = speech.said.size();
      speech.finishSpeaking();
      QTRY_VERIFY_WITH_TIMEOUT(speech.said.size() > before, testsupport::kWaitBound);
    }
    QCOMPARE(speech.said.first().text, " ");
    for (int i = 0; i < n; ++i) {
      QCOMPARE(speech.said[i + 1].text, Reader::block(BlockKind::Numbered, i + 1, bank.questions[i]));
      QVERIFY(!speech.said[i + 1].interrupt);
    }
    speech.finishSpeaking();
    // The reading ends its speech once the last block has gone: nothing
    // more goes to it.
    QTRY_VERIFY_WITH_TIMEOUT(!w->speaking(), testsupport::kWaitBound);
    QCOMPARE(speech.said.size(), 1 + n);
  }

  // A voice that cannot tell how much it has left (the real one before it
  // has an engine) is handed a queue's worth of blocks at each turn of the
  // feed, never the whole set at once; every block still goes, once, in order.
  void aVoiceThatCannotTellGetsAQueueAtATime() {
    constexpr int ahead = review::ReviewWalk::kSpokenAhead;
    const int n = 3 * ahead + 5;
    const app::BankContent bank = bigBank(n);
    Reader r("Big", bank);
    frmRead* w = r.open();
    testsupport::FakeSpeech& speech = *r.env.speech;  // tells no texts waiting
    platform::push(w->cmdYes);
    QTRY_VERIFY_WITH_TIMEOUT(speech.said.size() > 1, testsupport::kWaitBound);
    QCOMPARE(speech.said.size(), 1 + ahead);
    while (speech.said.size() < 1 + n) {
      const int before = int(speech.said.size());
      QTRY_VERIFY_WITH_TIMEOUT(speech.said.size() > before, testsupport::kWaitBound);
      QCOMPARE(int(speech.said.size()), qMin(1 + n, before + ahead));
    }
    QCOMPARE(speech.said.first().text, " ");
    for (int i = 0; i < n; ++i)
      QCOMPARE(speech.said[i + 1].text, Reader::block(BlockKind::Numbered, i + 1, bank.questions[i]));
    QTRY_VERIFY_WITH_TIMEOUT(!w->speaking(), testsupport::kWaitBound);  // the last block gone, nothing more goes
    QCOMPARE(speech.said.size(), 1 + n);
  }
};

QUORVANE_TEST(LargeSetTest)
#include "large_set_tests.moc"
