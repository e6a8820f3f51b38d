#pragma once
// Everything that talks to a person or a device goes through one of these
// interfaces. The program installs the real implementations at start-up;
// tests install doubles (tests/support) that script answers and record output.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QSessionManager;
class QWidget;

namespace platform {

// ---- dialogs -------------------------------------------------------------
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box with an OK button.
  virtual void message(const QString& text) = 0;
  // A Yes/No question; true for Yes.
  virtual bool askYesNo(const QString& text) = 0;
  // A file-open dialog; filter like "Pictures (*.jpg *.png)". Empty when cancelled.
  virtual QString openFile(const QString& title, const QString& filter) = 0;
  // The same dialog opening in the folder (the dialog's own choice when empty).
  virtual QString openFile(const QString& title, const QString& filter, const QString& folder) {
    (void)folder;
    return openFile(title, filter);
  }
  // The colour picker; nothing when cancelled.
  virtual std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) = 0;
  // The installed font families, sorted.
  virtual QStringList fontFamilies() = 0;
};

// ---- printing ------------------------------------------------------------
// A page surface in points (72 per inch) on US Letter (612 x 792).
// A printout sends its pages with finish() once it has drawn all of them; a
// surface that goes without it (the printout stopped before its end, an
// exception unwinding through it) sends nothing: the job is dropped, and no
// file is left where one was asked for.
class PageSurface {
 public:
  virtual ~PageSurface() = default;
  virtual int width() const = 0;   // 612
  virtual int height() const = 0;  // 792
  virtual void setTypeface(const QString& family) = 0;
  virtual void setTextSize(int points) = 0;
  virtual void setTextColor(const QColor& colour) = 0;
  virtual void setBold(bool bold) = 0;
  virtual QString typeface() const = 0;
  virtual int textSize() const = 0;
  virtual QColor textColor() const = 0;
  virtual bool bold() const = 0;
  // Draws text with its first line's baseline at y; wrapWidth 0 draws one
  // unwrapped line, otherwise the text wraps at words within wrapWidth, and a
  // word wider than wrapWidth is broken across lines.
  virtual void drawText(const QString& text, int x, int y, int wrapWidth = 0) = 0;
  // Height of the text as drawText would lay it out (wrapWidth as there).
  virtual int stringHeight(const QString& text, int wrapWidth) const = 0;
  // Height of one line in the current font.
  virtual int textHeight() const = 0;
  virtual int stringWidth(const QString& text) const = 0;
  virtual void drawPicture(const QImage& picture, int x, int y, int w, int h) = 0;
  virtual void nextPage() = 0;
  // Ends the document once the printout has reached its end (sends it to
  // the printer or writes the file). False when the job could not be sent
  // or written whole: one message has said so, and no part of the job is
  // left in any file; the printout then says nothing more of it.
  virtual bool finish() = 0;
};

class Printing {
 public:
  virtual ~Printing() = default;
  // Shows the print dialog; a surface when the user confirms, nothing when cancelled.
  virtual std::unique_ptr<PageSurface> openPrinterDialog() = 0;
};

// ---- speech ----------------------------------------------------------------
class Speech {
 public:
  virtual ~Speech() = default;
  // Queues the text. interrupt stops current speech and empties the queue
  // first; a single blank with interrupt only stops.
  virtual void say(const QString& text, bool interrupt) = 0;
  // How many of the texts said are still to be spoken, the one being spoken
  // included; a reader that speaks a long text keeps only a few ahead.
  virtual int waiting() const { return 0; }
};

// ---- movies and sounds ----------------------------------------------------
class Movie {
 public:
  virtual ~Movie() = default;
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;
  // Holds the movie where it stands (play goes on from there).
  virtual void pause() { stop(); }
  // Moves by whole frames (back when negative), holding the movie there.
  virtual void step(int frames) { (void)frames; }
  // Sound volume, 0 to 100.
  virtual void setVolume(int volume) { (void)volume; }
  virtual int volume() const { return 100; }
  virtual QString path() const = 0;
  // Shows the movie's picture in the given widget (a QVideoWidget made by the
  // movie player); a sound ignores it. The widget is shown once the file turns
  // out to have video.
  virtual void setVideoOutput(QWidget* output) { (void)output; }
  // Calls back with the picture's natural size once it is known (a sound
  // never calls).
  virtual void whenSizeKnown(std::function<void(QSize)> callback) { (void)callback; }
};

class Media {
 public:
  virtual ~Media() = default;
  // Opens a movie or sound file; nothing when it cannot be opened.
  virtual std::unique_ptr<Movie> openMovie(const QString& path) = 0;
};

// ---- clock -------------------------------------------------------------------
class Clock {
 public:
  virtual ~Clock() = default;
  virtual qint64 microseconds() = 0;
  virtual QString longDate() = 0;  // the system locale's long date
  virtual QString longTime() = 0;  // the system locale's long time
};

// ---- browser and clipboard --------------------------------------------------
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const QString& address) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual QString text() = 0;
  virtual void setText(const QString& text) = 0;
};

// ---- files and folders ------------------------------------------------------
class Files {
 public:
  virtual ~Files() = default;
  virtual QString documents() = 0;         // the user's Documents folder
  virtual QString applicationFolder() = 0; // the folder holding the executable
  // The application's resources folder ("Resources" beside the executable);
  // empty when there is none.
  virtual QString resources() = 0;
};

// A child of a folder by name: the exact name when it exists, else the one
// entry whose name matches without regard to case, else the exact path (which
// may not exist). Empty when folder is empty.
QString child(const QString& folder, const QString& name);
// True for a plain file name: not empty, no separator, not "." or "..".
bool isPlainName(const QString& name);
// The file named by name (taken from the database) inside folder, or the empty
// text when name is not a plain name.
QString fileInFolder(const QString& folder, const QString& name);

// ---- spelling ---------------------------------------------------------------
class Spelling {
 public:
  virtual ~Spelling() = default;
  // Opens the dictionary (a Hunspell .dic/.aff pair given by the .dic path or
  // its base path) and the learned-word file beside it, creating that file
  // empty when missing. Shows "The spelling database could not be opened."
  // and returns false when the dictionary cannot be opened.
  virtual bool initialize(const QString& dictionaryPath) = 0;
  virtual bool isReady() const = 0;
  virtual void setMaxSuggestions(int n) = 0;
  virtual int maxSuggestions() const = 0;
  virtual bool check(const QString& word) = 0;
  virtual QStringList suggest(const QString& word) = 0;
  // Adds the word to the learned-word file.
  virtual void learn(const QString& word) = 0;
};

// ---- the keyboard on the desktop ---------------------------------------------
// Which window the desktop gives the keyboard to now, as the window system
// itself holds it, ahead of what the program has yet to be told: on X11 the
// input focus and the window manager's active window.
class Keyboard {
 public:
  // From what says least to what says most: where the input focus and the
  // active window differ, the holder told is the later of the two.
  enum class Holder {
    unknown,         // the window system does not say (offscreen, Wayland)
    nobody,          // no program's window: no focus, the desktop itself, the
                     // window manager's own windows, a window of this program
                     // that is gone
    thatWindow,      // the window asked about, or a window inside it
    anotherWindow,   // another window of this program
    anotherProgram,  // a window of another program
  };
  virtual ~Keyboard() = default;
  // Who holds the keyboard, told as seen from the window (a top-level one).
  virtual Holder holder(const QWidget* window) = 0;
};

// From now on, for the program's life: wherever Qt is left with no focus
// window while the desktop has the keyboard on one of the program's windows
// (as keyboard() tells), that window is made active again with the keyboard
// in the control that had it, so that the student's keys reach it. Once the
// application object exists; a second call changes nothing.
void watchForLostFocus();

// ---- the input method -------------------------------------------------------
// The input method that composes what is typed with dead keys, or in a
// script of a few keys a character (ibus on an X11 desktop): it shows its
// composition in the field that has the keyboard and puts it there once done.
class InputMethod {
 public:
  virtual ~InputMethod() = default;
  // Forgets the composition under way, putting nothing of it anywhere.
  virtual void forget() = 0;
};

// ---- the application --------------------------------------------------------
// The session manager as the desktop session ends and asks the program to
// make its data safe first (QGuiApplication::commitDataRequest): the program
// talks to the user only when the session manager allows it, and may then
// cancel the session's end.
class EndingSession {
 public:
  virtual ~EndingSession() = default;
  virtual bool allowsInteraction() = 0;
  virtual void cancel() = 0;
  // Ends the talking to the user that allowsInteraction() began.
  virtual void release() = 0;
};

class Application {
 public:
  virtual ~Application() = default;
  // Ends the event loop; the program then ends with the given status.
  virtual void quit(int status) = 0;
  virtual bool quitRequested() const = 0;
  // The status given to the last quit (0 before any).
  virtual int quitStatus() const { return 0; }
  // The session manager that asks, through the application's
  // commitDataRequest, for the program's data to be made safe.
  virtual std::unique_ptr<EndingSession> endingSession(QSessionManager& manager) = 0;
};

// Runs the event loop and returns the program's exit status. A quit asked for
// before the loop started (for example from the first window's open handler)
// ends at once with that status instead of starting the loop.
int runEventLoop();
// Runs fn once, the next time the event loop has nothing left to do (so
// after the windows shown have been painted); at once when there is no event
// loop. Nothing runs when context is gone by then.
void runWhenIdle(QObject* context, std::function<void()> fn);

// ---- the installed services ---------------------------------------------------
struct Services {
  std::shared_ptr<Dialogs> dialogs;
  std::shared_ptr<Printing> printing;
  std::shared_ptr<Speech> speech;
  std::shared_ptr<Media> media;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Browser> browser;
  std::shared_ptr<Clipboard> clipboard;
  std::shared_ptr<Files> files;
  std::shared_ptr<Spelling> spelling;
  std::shared_ptr<Application> application;
  std::shared_ptr<Keyboard> keyboard;
  std::shared_ptr<InputMethod> inputMethod;
};

// Installs a complete set of services (replacing the previous one).
void install(Services services);
// The real implementations, backed by Qt, QtTextToSpeech, QtMultimedia and Hunspell.
Services realServices();
const Services& services();

inline Dialogs& dialogs() { return *services().dialogs; }
inline Printing& printing() { return *services().printing; }
inline Speech& speech() { return *services().speech; }
inline Media& media() { return *services().media; }
inline Clock& clock() { return *services().clock; }
inline Browser& browser() { return *services().browser; }
inline Clipboard& clipboard() { return *services().clipboard; }
inline Files& files() { return *services().files; }
inline Spelling& spelling() { return *services().spelling; }
inline Application& application() { return *services().application; }
inline Keyboard& keyboard() { return *services().keyboard; }
inline InputMethod& inputMethod() { return *services().inputMethod; }

// Thrown by quit() so that the handler which asked to quit stops at once;
// the exception guard around every handler swallows it.
struct QuitProgram {
  int status = 0;
};
// Asks the application to quit and stops the running handler.
[[noreturn]] void quitProgram(int status = 0);

// Thrown as a box, a dialog or another loop the program runs returns after
// the window it was asked over closed meanwhile (AskedOver.h): the code that
// asked stops where it stands; the exception guard around the handler
// swallows it.
struct WindowGone {};

}  // namespace platform
