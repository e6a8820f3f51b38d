#pragma once
#include <functional>
// Test doubles for every platform service. Each records what the program did
// with it; dialogs and the print dialog take scripted answers and fail the
// running test on one that was not expected, so no test ever blocks.
#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QWindow>
#include <algorithm>
#include <deque>

#include "platform/Services.h"

namespace testsupport {

// Fails the running test with the message (never blocks, never throws).
void failTest(const QString& message, const char* file, int line);

// ---- dialogs ----------------------------------------------------------------
class FakeDialogs : public platform::Dialogs {
 public:
  // The next dialog must be a message box with exactly this text.
  void expectMessage(const QString& text);
  // The next dialog must be a Yes/No question; answered with answer. When
  // text is given the question must have exactly that text.
  void expectYesNo(bool answer, const QString& text = QString());
  // The next dialog must be a file-open dialog; answered with path ("" cancels).
  void expectOpenFile(const QString& path);
  // The next dialog must be the colour picker; nothing cancels.
  void expectColor(std::optional<QColor> colour);

  // Every dialog text shown, in order (message and question texts, the file
  // dialog's title, the colour picker's prompt).
  const QStringList& messages() const { return shown_; }
  // Texts of dialogs that came without a matching scripted answer.
  const QStringList& unexpected() const { return unexpected_; }
  bool allAnswersUsed() const { return script_.empty(); }
  QStringList families = {"Arial", "Courier", "Helvetica", "Times"};
  // For tests that run commands blindly: an unscripted dialog is answered
  // No (or cancelled) and recorded, instead of failing the test.
  bool declineUnscripted = false;
  // Runs while a dialog is up (as events keep flowing under a real one).
  std::function<void(const QString& text)> whileShown;

  void message(const QString& text) override;
  bool askYesNo(const QString& text) override;
  QString openFile(const QString& title, const QString& filter) override {
    return openFile(title, filter, QString());
  }
  QString openFile(const QString& title, const QString& filter, const QString& folder) override;
  std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) override;
  QStringList fontFamilies() override { return families; }
  QStringList lastFilters;  // filters given to file dialogs
  QStringList lastFolders;  // folders the file dialogs opened in

 private:
  enum class Kind { Message, YesNo, OpenFile, Color };
  struct Answer {
    Kind kind;
    QString text;
    bool yes = false;
    std::optional<QColor> colour;
  };
  // The scripted answer for a dialog of this kind, or nothing (recorded).
  std::optional<Answer> scripted(Kind kind, const QString& text);
  // The dialog shown: its scripted answer, or nothing when it was ended.
  std::optional<Answer> take(Kind kind, const QString& text);
  // take() for a message box or a question box.
  std::optional<Answer> answerBox(Kind kind, const QString& text);
  std::deque<Answer> script_;
  QStringList shown_;
  QStringList unexpected_;
};

// ---- printing -----------------------------------------------------------------
// Everything drawn on one recording surface.
struct PrintRecord {
  enum class Kind { Text, Picture, NewPage, Finish };
  struct Op {
    Kind kind;
    QString text;
    int x = 0, y = 0, wrap = 0;  // Text; Picture: x, y
    QRect bounds;                // Picture
    QSize pictureSize;           // Picture
    QString typeface;
    int size = 0;
    QColor colour;
    bool bold = false;
    int page = 1;
  };
  QList<Op> ops;
  int pages = 1;
  // The job was sent (finish()), or the surface went without it, as a real
  // one does when its printout stops before its end: nothing sent.
  bool finished = false;
  bool dropped = false;
  // A job meant for a file that cannot hold it: finish() says so in one box
  // naming the file, as the real surface does, and tells the printout.
  QString unwritableFile;
  // The text drawings (of one page when page > 0).
  QList<Op> texts(int page = 0) const;
  // The texts drawn, in order (of one page when page > 0).
  QStringList strings(int page = 0) const;
};

// A surface with fixed metrics: a character is 6 points wide at size 10
// (scaled by size / 10), a line is size + 2 points high; wrapping breaks at
// blanks so that lines fit the wrap width (a longer word stands alone).
class RecordingSurface : public platform::PageSurface {
 public:
  explicit RecordingSurface(std::shared_ptr<PrintRecord> record = std::make_shared<PrintRecord>());
  ~RecordingSurface() override;
  const PrintRecord& record() const { return *record_; }
  // The lines drawText would draw for the text at the current size.
  QStringList wrapLines(const QString& text, int wrapWidth) const;

  int width() const override { return 612; }
  int height() const override { return 792; }
  void setTypeface(const QString& family) override { typeface_ = family; }
  void setTextSize(int points) override { size_ = points; }
  void setTextColor(const QColor& colour) override { colour_ = colour; }
  void setBold(bool bold) override { bold_ = bold; }
  QString typeface() const override { return typeface_; }
  int textSize() const override { return size_; }
  QColor textColor() const override { return colour_; }
  bool bold() const override { return bold_; }
  void drawText(const QString& text, int x, int y, int wrapWidth = 0) override;
  int stringHeight(const QString& text, int wrapWidth) const override;
  int textHeight() const override { return size_ + 2; }
  int stringWidth(const QString& text) const override;
  void drawPicture(const QImage& picture, int x, int y, int w, int h) override;
  void nextPage() override;
  bool finish() override;

 private:
  PrintRecord::Op op(PrintRecord::Kind kind) const;
  std::shared_ptr<PrintRecord> record_;
  QString typeface_ = "Helvetica";
  int size_ = 12;
  QColor colour_ = Qt::black;
  bool bold_ = false;
};

class FakePrinting : public platform::Printing {
 public:
  // The next print dialog is confirmed (a recording surface) or cancelled.
  void expectPrint() { script_.push_back({true, {}}); }
  void expectCancel() { script_.push_back({false, {}}); }
  // The next print dialog is confirmed onto a file that cannot hold the job
  // (PrintRecord::unwritableFile).
  void expectPrintNotWritten(const QString& file) { script_.push_back({true, file}); }
  bool allAnswersUsed() const { return script_.empty(); }
  // The records of every surface handed out, oldest first.
  QList<std::shared_ptr<PrintRecord>> surfaces;
  const PrintRecord& last() const;
  int dialogsShown = 0;
  // Runs while a print dialog is up (as events keep flowing under a real one).
  std::function<void()> whileShown;

  std::unique_ptr<platform::PageSurface> openPrinterDialog() override;

 private:
  struct Answer {
    bool confirmed;
    QString unwritableFile;
  };
  std::deque<Answer> script_;
};

// ---- speech, media, clock, browser, clipboard ---------------------------------------
class FakeSpeech : public platform::Speech {
 public:
  struct Said {
    QString text;
    bool interrupt;
  };
  QList<Said> said;
  QStringList texts() const;
  void say(const QString& text, bool interrupt) override;
  // Nothing is waiting, whatever was said: the real voice tells no more
  // before it has an engine (or with none), so a reader must hand it no more
  // than a queue's worth at a time. With tellsWaiting set, the texts said and
  // not yet spoken: every text that is not blank waits until the test lets
  // the speech go on (an interrupt empties the queue).
  int waiting() const override { return tellsWaiting ? unspoken : 0; }
  void finishSpeaking(int texts = 1 << 30) { unspoken = std::max(0, unspoken - texts); }
  bool tellsWaiting = false;
  int unspoken = 0;
};

// What happened to the movies: "open PATH", "play PATH", "stop PATH",
// "pause PATH", "step N PATH".
struct MediaLog {
  QStringList events;
};

class FakeMovie : public platform::Movie {
 public:
  FakeMovie(const QString& path, std::shared_ptr<MediaLog> log) : path_(path), log_(std::move(log)) {}
  void play() override;
  void stop() override;
  void pause() override;
  void step(int frames) override;
  void setVolume(int volume) override { volume_ = volume; }
  int volume() const override { return volume_; }
  bool isPlaying() const override { return playing_; }
  QString path() const override { return path_; }
  void whenSizeKnown(std::function<void(QSize)> callback) override {
    if (size.isValid()) callback(size);
  }
  QSize size;  // the picture's natural size; invalid for a sound

 private:
  QString path_;
  std::shared_ptr<MediaLog> log_;
  bool playing_ = false;
  int volume_ = 100;
};

class FakeMedia : public platform::Media {
 public:
  std::shared_ptr<MediaLog> log = std::make_shared<MediaLog>();
  QStringList opened;  // every path asked for, also the missing ones
  // A FakeMovie when the file exists, else nothing.
  std::unique_ptr<platform::Movie> openMovie(const QString& path) override;
  QSize videoSize;  // natural size given to the movies opened from now on
};

class FakeClock : public platform::Clock {
 public:
  qint64 now = 0;
  QString date = "Monday, January 1, 2024";
  QString time = "9:00:00 AM";
  void advanceSeconds(double s) { now += qint64(s * 1e6); }
  qint64 microseconds() override { return now; }
  QString longDate() override { return date; }
  QString longTime() override { return time; }
};

class FakeBrowser : public platform::Browser {
 public:
  QStringList opened;
  void open(const QString& address) override { opened.append(address); }
};

class FakeClipboard : public platform::Clipboard {
 public:
  QString content;
  QString text() override { return content; }
  void setText(const QString& text) override { content = text; }
};

// ---- files, spelling, application -------------------------------------------------
class FakeFiles : public platform::Files {
 public:
  QString documentsFolder, appFolder, resourcesFolder;
  QString documents() override { return documentsFolder; }
  QString applicationFolder() override { return appFolder; }
  QString resources() override { return resourcesFolder; }
};

// Knows a fixed word list (matched without regard to case) and the learned
// words. initialize succeeds when the dictionary file exists, else it shows
// the real checker's message.
class FakeSpelling : public platform::Spelling {
 public:
  FakeSpelling();
  QSet<QString> words;  // lower case
  QStringList learned;
  QStringList initializedWith;

  bool initialize(const QString& dictionaryPath) override;
  bool isReady() const override { return ready; }
  void setMaxSuggestions(int n) override { max = n; }
  int maxSuggestions() const override { return max; }
  bool check(const QString& word) override;
  // The known words sharing the first letter, in sorted order, up to the limit.
  QStringList suggest(const QString& word) override;
  void learn(const QString& word) override;
  bool ready = false;
  int max = 0;
};

// A word list as slow as on a busy machine: each word it is asked about
// costs 20 microseconds. Ready from the start.
class SlowSpelling : public FakeSpelling {
 public:
  SlowSpelling() { ready = true; }
  bool check(const QString& word) override;
};

// ---- the keyboard on the desktop ----------------------------------------------
// Says that the holder given holds the keyboard, whatever the window asked
// about; as the offscreen desktop, by default that it is not said.
class FakeKeyboard : public platform::Keyboard {
 public:
  Holder said = Holder::unknown;
  Holder holder(const QWidget*) override { return said; }
};

// ---- the input method -----------------------------------------------------------
// Composes as ibus does on an X11 desktop, where it was seen putting a dead
// key's accent into a field over and over: compose() sends a pre-edit to the
// object that has the keyboard, as an input method sends it, and holds it;
// each time that field loses the keyboard (another control takes it, or its
// window as a box comes up) it puts the pre-edit there (commits it), and
// holds it still, until the program tells it to forget it. Offscreen no
// other input method runs: until told to compose it does nothing but pass
// the word to forget on to the desktop's own (ibus, where a test types
// through it), through the program's own way of telling it.
class FakeInputMethod : public QObject, public platform::InputMethod {
 public:
  FakeInputMethod();
  void compose(const QString& preedit);
  // Puts the pre-edit into the field now, the field keeping the keyboard
  // (as ibus's word of it may come late).
  void commitNow();
  void forget() override;
  bool composing() const { return !field_.isNull(); }
  int commits = 0;  // how many times the pre-edit was put into the field
  // False: an input method that answers no word to forget (some do not).
  bool forgets = true;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void drop();
  std::shared_ptr<platform::InputMethod> desktop_;
  QPointer<QObject> field_;
  QPointer<QWindow> window_;  // the field's window
  QString preedit_;
};

class FakeApplication : public platform::Application {
 public:
  QList<int> quits;  // every status given to quit
  void quit(int status) override { quits.append(status); }
  bool quitRequested() const override { return !quits.isEmpty(); }
  int quitStatus() const override { return quits.isEmpty() ? 0 : quits.last(); }

  // The session manager of an ending desktop session: it lets the program
  // talk to the user only when told to (as none does where no session
  // manager runs), and notes what the program asked of it.
  struct SessionManager {
    bool allowsInteraction = false;
    int asked = 0;
    bool cancelled = false;
    bool released = false;
  } session;
  std::unique_ptr<platform::EndingSession> endingSession(QSessionManager& manager) override;
};

}  // namespace testsupport
