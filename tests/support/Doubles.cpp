/*
 * Test doubles that record what the program does with each platform service and read back scripted
 * answers. The dialogs and the print dialog run inside platform::runAskedOver over the window in
 * front, so events keep flowing while they are up, and a window closed meanwhile ends them as
 * Cancel would. Each takes the front of its script deque only when the kind matches, and for boxes
 * the text too; otherwise it records the text and fails the running test, or declines when
 * declineUnscripted is set. A confirmed print dialog hands out a RecordingSurface that draws into
 * a PrintRecord shared with surfaces, so the record outlives the surface.
 */
#include "Doubles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "platform/AskedOver.h"
#include "platform/JobFile.h"
#include "platform/RealServiceParts.h"
#include "platform/Window.h"

namespace testsupport {

void failTest(const QString& message, const char* file, int line) {
  // Outside a test function there is no test to fail, so the message only goes to the warning log.
  if (QTest::currentTestFunction())
    QTest::qFail(qPrintable(message), file, line);
  else
    qWarning("%s", qPrintable(message));
}

// ---- dialogs ----

void FakeDialogs::expectMessage(const QString& text) { script_.push_back({Kind::Message, text}); }
void FakeDialogs::expectYesNo(bool answer, const QString& text) {
  script_.push_back({Kind::YesNo, text, answer});
}
void FakeDialogs::expectOpenFile(const QString& path) { script_.push_back({Kind::OpenFile, path}); }
void FakeDialogs::expectColor(std::optional<QColor> colour) {
  script_.push_back({Kind::Color, QString(), false, colour});
}

std::optional<FakeDialogs::Answer> FakeDialogs::scripted(Kind kind, const QString& text) {
  shown_.append(text);
  // Only boxes are matched by text, and a null scripted text matches any text: expectYesNo(true)
  // followed by askYesNo("Save?") is answered Yes.
  const bool textMatters = kind == Kind::Message || kind == Kind::YesNo;
  if (!script_.empty() && script_.front().kind == kind &&
      (!textMatters || script_.front().text.isNull() || script_.front().text == text)) {
    Answer a = script_.front();
    script_.pop_front();
    return a;
  }
  unexpected_.append(text);
  if (declineUnscripted) return std::nullopt;
  // For a scripted file or colour dialog, the front's text is its path or an empty string, which
  // is what this message names.
  QString wanted = script_.empty() ? QStringLiteral("no dialog")
                                   : QStringLiteral("a scripted dialog \"%1\"").arg(script_.front().text);
  failTest(QStringLiteral("Unexpected dialog \"%1\" (expected %2)").arg(text, wanted), __FILE__, __LINE__);
  return std::nullopt;
}

// A dialog runs as a real one does: a loop asked over the window in front,
// under which events go on (whileShown), that ends as its Cancel or No
// would when that window closes meanwhile; the handler that asked then goes
// no further.
std::optional<FakeDialogs::Answer> FakeDialogs::take(Kind kind, const QString& text) {
  // Set by the callback given to runAskedOver; once set, any scripted answer is thrown away, so
  // the asking handler gets nothing.
  bool ended = false;
  auto a = platform::runAskedOver(platform::windowInFront(), [&ended] { ended = true; },
                                  platform::TakesKeyboard::yes, [&] {
                                    // The script is consumed before whileShown runs, so the dialog
                                    // is recorded even if whileShown closes the window in front.
                                    auto answer = scripted(kind, text);
                                    if (whileShown) whileShown(text);
                                    return answer;
                                  });
  return ended ? std::nullopt : a;
}

// As a real box does, once answered the window it was asked over has the
// front back.
std::optional<FakeDialogs::Answer> FakeDialogs::answerBox(Kind kind, const QString& text) {
  // Taken before the loop runs; the QPointer turns null if the window is deleted meanwhile, and
  // then no front is restored.
  const QPointer<QWidget> owner = platform::windowInFront();
  auto a = take(kind, text);
  if (a && owner && owner->isVisible()) platform::bringToFront(owner);
  return a;
}

void FakeDialogs::message(const QString& text) { answerBox(Kind::Message, text); }

bool FakeDialogs::askYesNo(const QString& text) {
  auto a = answerBox(Kind::YesNo, text);
  // An ended or unscripted question reads as No.
  return a && a->yes;
}

QString FakeDialogs::openFile(const QString& title, const QString& filter, const QString& folder) {
  // Filter and folder are recorded even when the dialog then ends or was not expected.
  lastFilters.append(filter);
  lastFolders.append(folder);
  auto a = take(Kind::OpenFile, title);
  // An ended or unexpected dialog returns a null string, which callers see the same as a cancelled
  // path.
  return a ? a->text : QString();
}

std::optional<QColor> FakeDialogs::pickColor(const QColor&, const QString& prompt) {
  auto a = take(Kind::Color, prompt);
  // A cancelling nullopt from expectColor and an ended picker both come back as no colour.
  return a ? a->colour : std::nullopt;
}

// ---- printing ----

QList<PrintRecord::Op> PrintRecord::texts(int page) const {
  QList<Op> out;
  for (const Op& o : ops)
    if (o.kind == Kind::Text && (page <= 0 || o.page == page)) out.append(o);
  return out;
}

QStringList PrintRecord::strings(int page) const {
  QStringList out;
  for (const Op& o : texts(page)) out.append(o.text);
  return out;
}

RecordingSurface::RecordingSurface(std::shared_ptr<PrintRecord> record) : record_(std::move(record)) {}

// A surface destroyed before finish() marks its printout as dropped.
RecordingSurface::~RecordingSurface() { record_->dropped = !record_->finished; }

PrintRecord::Op RecordingSurface::op(PrintRecord::Kind kind) const {
  PrintRecord::Op o;
  o.kind = kind;
  o.typeface = typeface_;
  o.size = size_;
  o.colour = colour_;
  o.bold = bold_;
  // Each op carries the page current when it was drawn; a NewPage op carries the page it ends,
  // because pages is raised after it is appended.
  o.page = record_->pages;
  return o;
}

int RecordingSurface::stringWidth(const QString& text) const {
  // Integer arithmetic truncates: "Hello" at size 12 is 5*6*12/10 = 36, and one character at size
  // 12 is 72/10 = 7.
  return int(text.size()) * 6 * size_ / 10;
}

QStringList RecordingSurface::wrapLines(const QString& text, int wrapWidth) const {
  QString plain = text;
  // CRLF is turned into one newline before lone CRs, so it does not count as two line breaks.
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
  const QStringList paragraphs = plain.split('\n');
  // No wrap width means one line per paragraph.
  if (wrapWidth <= 0) return paragraphs;
  QStringList lines;
  for (const QString& p : paragraphs) {
    QString line;
    for (const QString& word : p.split(' ')) {
      const QString candidate = line.isEmpty() ? word : line + ' ' + word;
      // Words are never split. At size 10 with width 60, "aaaa bbbb" is 54 and fits, but adding "
      // cc" makes 72, so "aaaa bbbb" is emitted and "cc" starts the next line.
      if (!line.isEmpty() && stringWidth(candidate) > wrapWidth) {
        lines.append(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    // An empty paragraph still adds one empty line, so blank lines count towards the height.
    lines.append(line);
  }
  return lines;
}

void RecordingSurface::drawText(const QString& text, int x, int y, int wrapWidth) {
  PrintRecord::Op o = op(PrintRecord::Kind::Text);
  o.text = text;
  o.x = x;
  o.y = y;
  o.wrap = wrapWidth;
  record_->ops.append(o);
}

int RecordingSurface::stringHeight(const QString& text, int wrapWidth) const {
  // Two wrapped lines at size 12 give 2 * 14 = 28.
  return int(wrapLines(text, wrapWidth).size()) * textHeight();
}

void RecordingSurface::drawPicture(const QImage& picture, int x, int y, int w, int h) {
  PrintRecord::Op o = op(PrintRecord::Kind::Picture);
  o.x = x;
  o.y = y;
  o.bounds = QRect(x, y, w, h);
  o.pictureSize = picture.size();
  record_->ops.append(o);
}

void RecordingSurface::nextPage() {
  record_->ops.append(op(PrintRecord::Kind::NewPage));
  ++record_->pages;
}

bool RecordingSurface::finish() {
  // The result depends only on unwritableFile, so a repeated finish() returns the same value
  // without a second Finish op or box.
  const bool written = record_->unwritableFile.isEmpty();
  if (record_->finished) return written;
  record_->ops.append(op(PrintRecord::Kind::Finish));
  // Set before the box is shown, so a finish() reached again while the box is up returns early.
  record_->finished = true;
  if (!written) platform::dialogs().message(platform::printoutNotWritten(record_->unwritableFile));
  return written;
}

const PrintRecord& FakePrinting::last() const {
  // With no surface handed out, a shared empty record is returned: page 1, not finished.
  static const PrintRecord none;
  return surfaces.isEmpty() ? none : *surfaces.last();
}

// The print dialog too is a loop asked over the window in front, which
// ends as Cancel does when that window closes while it is up.
std::unique_ptr<platform::PageSurface> FakePrinting::openPrinterDialog() {
  // Counts every dialog, including unexpected and ended ones.
  ++dialogsShown;
  bool ended = false;
  QString unwritableFile;
  const bool print = platform::runAskedOver(platform::windowInFront(), [&ended] { ended = true; },
                                            platform::TakesKeyboard::yes, [&] {
                                              if (script_.empty()) {
                                                failTest(QStringLiteral("Unexpected print dialog"), __FILE__,
                                                         __LINE__);
                                                // An unscripted print dialog fails the test and then
                                                // acts as a Cancel.
                                                return false;
                                              }
                                              const bool confirmed = script_.front().confirmed;
                                              // Copied out before the front is popped.
                                              unwritableFile = script_.front().unwritableFile;
                                              script_.pop_front();
                                              if (whileShown) whileShown();
                                              return confirmed;
                                            });
  // A closed owner window overrides a confirmation; no record is added, so surfaces holds
  // confirmed prints only.
  if (!print || ended) return nullptr;
  auto record = std::make_shared<PrintRecord>();
  record->unwritableFile = unwritableFile;
  surfaces.append(record);
  return std::make_unique<RecordingSurface>(record);
}

// ---- speech and media ----

void FakeSpeech::say(const QString& text, bool interrupt) {
  said.append({text, interrupt});
  // The interrupt empties the queue before the new text is counted, so a non-blank interrupting
  // text leaves one unspoken.
  if (interrupt) unspoken = 0;
  if (!text.trimmed().isEmpty()) ++unspoken;
}

QStringList FakeSpeech::texts() const {
  QStringList out;
  for (const Said& s : said) out.append(s.text);
  return out;
}

void FakeMovie::play() {
  playing_ = true;
  log_->events.append("play " + path_);
}

void FakeMovie::stop() {
  playing_ = false;
  log_->events.append("stop " + path_);
}

void FakeMovie::pause() {
  playing_ = false;
  log_->events.append("pause " + path_);
}

void FakeMovie::step(int frames) {
  playing_ = false;
  // For example, step(3) on "/m.mov" logs "step 3 /m.mov".
  log_->events.append(QStringLiteral("step %1 ").arg(frames) + path_);
}

std::unique_ptr<platform::Movie> FakeMedia::openMovie(const QString& path) {
  opened.append(path);
  // Every path is noted in opened, but only an existing regular file yields a movie and an "open"
  // event.
  if (path.isEmpty() || !QFileInfo(path).isFile()) return nullptr;
  log->events.append("open " + path);
  auto movie = std::make_unique<FakeMovie>(path, log);
  // Copied when the movie is opened, so later changes to videoSize affect only later movies.
  movie->size = videoSize;
  return movie;
}

// ---- spelling ----

FakeSpelling::FakeSpelling() {
  for (const char* w : {"a", "an", "and", "the", "of", "to", "is", "in", "heart", "blood", "patient",
                        "question", "answer", "chapter", "the", "which", "what", "oxygen", "pulse"})
    words.insert(QString::fromLatin1(w));
}

bool SlowSpelling::check(const QString& word) {
  QElapsedTimer spent;
  spent.start();
  // Busy-waits for 20000 ns, keeping the thread occupied for the whole time instead of sleeping.
  while (spent.nsecsElapsed() < 20000) {
  }
  return FakeSpelling::check(word);
}

bool FakeSpelling::initialize(const QString& dictionaryPath) {
  initializedWith.append(dictionaryPath);
  if (dictionaryPath.isEmpty() || !QFileInfo(dictionaryPath).isFile()) {
    ready = false;
    // Goes through whichever dialogs service is installed, so a test using FakeDialogs must expect
    // this message.
    platform::dialogs().message(QStringLiteral("The spelling database could not be opened."));
    return false;
  }
  ready = true;
  return true;
}

bool FakeSpelling::check(const QString& word) {
  // Before a successful initialize, every word passes.
  return !ready || words.contains(word.toLower());
}

QStringList FakeSpelling::suggest(const QString& word) {
  QStringList out;
  if (word.isEmpty()) return out;
  QStringList known = words.values();
  // Sorted because QSet iteration has no fixed order; with max at its default of 0, no suggestion
  // is ever given.
  known.sort();
  for (const QString& w : known)
    if (out.size() < max && w.startsWith(word.left(1).toLower())) out.append(w);
  return out;
}

void FakeSpelling::learn(const QString& word) {
  learned.append(word);
  words.insert(word.toLower());
}

// ---- the input method ----

void FakeInputMethod::compose(const QString& preedit) {
  // Stops watching any earlier field, so only one field and window are filtered at a time.
  drop();
  field_ = QGuiApplication::focusObject();
  // With no focus object nothing is composed and composing() stays false.
  if (!field_) return;
  preedit_ = preedit;
  field_->installEventFilter(this);
  window_ = QGuiApplication::focusWindow();
  if (window_) window_->installEventFilter(this);
  QTextCharFormat underlined;
  underlined.setFontUnderline(true);
  // The whole pre-edit is underlined and the cursor is put at its end.
  QInputMethodEvent composing(preedit, {{QInputMethodEvent::TextFormat, 0, int(preedit.size()), underlined},
                                        {QInputMethodEvent::Cursor, int(preedit.size()), 1, QVariant()}});
  QCoreApplication::sendEvent(field_, &composing);
}

FakeInputMethod::FakeInputMethod() : desktop_(platform::makeQtInputMethod()) {}

// The desktop's own input method (ibus, for the tests that type through it)
// is told too, as the program tells it.
void FakeInputMethod::forget() {
  desktop_->forget();
  // With forgets false the pre-edit is kept, so the next loss of focus commits it again.
  if (forgets) drop();
}

void FakeInputMethod::drop() {
  if (field_) field_->removeEventFilter(this);
  if (window_) window_->removeEventFilter(this);
  field_ = nullptr;
  window_ = nullptr;
  preedit_.clear();
}

void FakeInputMethod::commitNow() {
  if (!field_) return;
  ++commits;
  QInputMethodEvent commit;
  // The field and pre-edit are kept after committing, so every later focus loss commits the same
  // text again and raises commits.
  commit.setCommitString(preedit_);
  QCoreApplication::sendEvent(field_, &commit);
}

// The pre-edit goes in before the field hears that it lost the keyboard,
// as Qt commits it before it moves the focus; and as its window loses the
// keyboard, in the middle of Qt's change of the active window (Qt commits
// it there as the window is told, then goes on with the focus widget as it
// finds it).
bool FakeInputMethod::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == field_ && event->type() == QEvent::FocusOut) ||
      (watched == window_ && event->type() == QEvent::FocusAboutToChange))
    commitNow();
  // Events are never consumed; the field and window still receive them after the commit.
  return false;
}

namespace {
class FakeEndingSession : public platform::EndingSession {
 public:
  explicit FakeEndingSession(FakeApplication::SessionManager& state) : state_(state) {}
  bool allowsInteraction() override {
    // Each time the program asks is counted, whatever the answer.
    ++state_.asked;
    return state_.allowsInteraction;
  }
  void cancel() override { state_.cancelled = true; }
  void release() override { state_.released = true; }

 private:
  FakeApplication::SessionManager& state_;
};
}  // namespace

std::unique_ptr<platform::EndingSession> FakeApplication::endingSession(QSessionManager&) {
  // The returned object keeps a reference to session, so this FakeApplication must outlive it; the
  // manager passed in is not used.
  return std::make_unique<FakeEndingSession>(session);
}

}  // namespace testsupport
