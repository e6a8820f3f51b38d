// The speech queue: order, interruption, the blank stop and a missing engine.
#include <QTest>

#include "support/TestMain.h"
#include "platform/SpeechQueue.h"

using namespace platform;

namespace {
// Speaks instantly into a log; "done" is up to the test.
class LogSpeaker : public Speaker {
 public:
  bool engine = true;
  bool speaking = false;
  QStringList log;
  bool available() const override { return engine; }
  bool isSpeaking() const override { return speaking; }
  void speak(const QString& text) override {
    log << "speak " + text;
    speaking = true;
  }
  void stop() override {
    log << "stop";
    speaking = false;
  }
};
}  // namespace

class SpeechTests : public QObject {
  Q_OBJECT
 private slots:
  void textsAreSpokenInTurn() {
    LogSpeaker s;
    SpeechQueue q(s);
    q.say("one", false);
    q.say("two", false);
    q.say("three", false);
    QCOMPARE(s.log, QStringList({"speak one"}));
    s.speaking = false;
    q.speakerFinished();
    s.speaking = false;
    q.speakerFinished();
    QCOMPARE(s.log, QStringList({"speak one", "speak two", "speak three"}));
    s.speaking = false;
    q.speakerFinished();
    QCOMPARE(s.log.size(), 3);
    q.say("four", false);  // idle again: speaks at once
    QCOMPARE(s.log.last(), QString("speak four"));
  }

  void interruptStopsAndDropsTheWaitingTexts() {
    LogSpeaker s;
    SpeechQueue q(s);
    q.say("one", false);
    q.say("two", false);
    q.say("now", true);
    QCOMPARE(s.log, QStringList({"speak one", "stop", "speak now"}));
    q.say("after", false);
    // The stopped text's late "ready" while "now" speaks starts nothing.
    q.speakerFinished();
    QCOMPARE(s.log.size(), 3);
    s.speaking = false;
    q.speakerFinished();
    QCOMPARE(s.log, QStringList({"speak one", "stop", "speak now", "speak after"}));
  }

  void aBlankWithInterruptOnlyStops() {
    LogSpeaker s;
    SpeechQueue q(s);
    q.say("one", false);
    q.say("two", false);
    q.say(" ", true);
    QCOMPARE(s.log, QStringList({"speak one", "stop"}));
    QVERIFY(q.waiting().isEmpty());
    q.speakerFinished();
    QCOMPARE(s.log.size(), 2);
    q.say(" ", false);  // a blank never reaches the engine
    QCOMPARE(s.log.size(), 2);
  }

  void withoutAnEngineNothingHappens() {
    LogSpeaker s;
    s.engine = false;
    SpeechQueue q(s);
    q.say("one", false);
    q.say("two", true);
    q.speakerFinished();
    QVERIFY(s.log.isEmpty());
    QVERIFY(q.waiting().isEmpty());
  }
};

QUORVANE_TEST(SpeechTests)
#include "speech_tests.moc"
