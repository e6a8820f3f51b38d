/*
 * Sets up and tears down the environment each test runs in. The constructor deletes leftover
 * windows, points HOME at a temporary folder, installs fresh fakes of every platform service, and
 * lays out the folders those fakes report. The destructor stops input-method composition and
 * deletes the windows. It then fails the test when scripted dialog or print answers are left
 * unused, installs unshared doubles, and restores HOME.
 */
#include "TestPaths.h"
#include "TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "platform/Window.h"

namespace testsupport {

namespace {
// Creates one fake per service and puts the same objects into the installed Services and, when env
// is given, into its public fields. A test therefore scripts the very fakes the program calls;
// with null they are reachable only through the installed set.
platform::Services makeDoubles(TestEnv* env) {
  platform::Services s;
  auto dialogs = std::make_shared<FakeDialogs>();
  auto printing = std::make_shared<FakePrinting>();
  auto speech = std::make_shared<FakeSpeech>();
  auto media = std::make_shared<FakeMedia>();
  auto clock = std::make_shared<FakeClock>();
  auto browser = std::make_shared<FakeBrowser>();
  auto clipboard = std::make_shared<FakeClipboard>();
  auto files = std::make_shared<FakeFiles>();
  auto spelling = std::make_shared<FakeSpelling>();
  auto application = std::make_shared<FakeApplication>();
  auto keyboard = std::make_shared<FakeKeyboard>();
  auto inputMethod = std::make_shared<FakeInputMethod>();
  s = {dialogs, printing, speech, media, clock, browser, clipboard, files, spelling, application, keyboard,
       inputMethod};
  if (env) {
    env->dialogs = dialogs;
    env->printing = printing;
    env->speech = speech;
    env->media = media;
    env->clock = clock;
    env->browser = browser;
    env->clipboard = clipboard;
    env->files = files;
    env->spelling = spelling;
    env->application = application;
    env->keyboard = keyboard;
    env->inputMethod = inputMethod;
  }
  return s;
}

// Deletes every window: first those already closed, then the open ones
// (without running their close handlers).
void removeWindows() {
  // Pending deferred deletions run first, so windows already closed with deleteLater are gone
  // before the list is taken.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Guarded pointers: a window deleted along with an earlier one reads as null here and is
  // skipped.
  QList<QPointer<platform::Window>> windows;
  for (platform::Window* w : platform::Window::allWindows()) windows.append(w);
  for (auto& w : windows)
    if (w) delete w.data();
}
}  // namespace

void TestEnv::installQuietDoubles() { platform::install(makeDoubles(nullptr)); }

TestEnv::TestEnv() {
  removeWindows();
  // Whether HOME was set is kept apart from its value, so the destructor can unset it rather than
  // leave it set empty.
  hadHome_ = qEnvironmentVariableIsSet("HOME");
  oldHome_ = qgetenv("HOME");
  qputenv("HOME", QFile::encodeName(home_.path()));
  platform::install(makeDoubles(this));
  QDir h(home_.path());
  for (const char* d : {"Documents", "app/Resources", "app/Pictures", "app/Video", "app/base dictionary"})
    h.mkpath(QString::fromLatin1(d));
  files->documentsFolder = h.filePath("Documents");
  files->appFolder = h.filePath("app");
  files->resourcesFolder = h.filePath("app/Resources");
}

TestEnv::~TestEnv() {
  // The input method composes no more as the windows go.
  inputMethod->forgets = true;
  inputMethod->forget();
  removeWindows();
  if (!dialogs->allAnswersUsed())
    failTest(QStringLiteral("Scripted dialog answers were left unused"), __FILE__, __LINE__);
  if (!printing->allAnswersUsed())
    failTest(QStringLiteral("Scripted print dialogs were left unused"), __FILE__, __LINE__);
  // Replaces this test's fakes with new ones, so nothing that runs after the test reaches the
  // fakes it scripted.
  installQuietDoubles();
  if (hadHome_)
    qputenv("HOME", oldHome_);
  else
    qunsetenv("HOME");
}

void TestEnv::useRuntimeFolder() {
  files->appFolder = QStringLiteral(QUORVANE_RUNTIME_DIR);
  const QString r = platform::child(files->appFolder, QStringLiteral("Resources"));
  // The resources folder is empty when the runtime folder has no Resources folder.
  files->resourcesFolder = QFileInfo(r).isDir() ? r : QString();
}

QString TestEnv::writeFile(const QString& path, const QByteArray& content) {
  QFileInfo(path).dir().mkpath(QStringLiteral("."));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) {
    failTest(QStringLiteral("Cannot write %1").arg(path), __FILE__, __LINE__);
    return QString();
  }
  f.write(content);
  return path;
}

QString TestEnv::bankPath() const {
  return QDir(documents()).filePath(QStringLiteral("Vantrel Data/QV2D.qdb"));
}

}  // namespace testsupport
