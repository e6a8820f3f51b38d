#include "TestMain.h"

#include "support/BoundedBoxes.h"
#include "support/OwnTemporaryFolder.h"

#include "platform/Controls.h"
#include "start/App.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <vector>

namespace testsupport {
std::map<std::string, TestFactory>& testRegistry() {
  static std::map<std::string, TestFactory> registry;
  return registry;
}
std::set<std::string>& classesUnderTheProgramsApp() {
  static std::set<std::string> classes;
  return classes;
}
}  // namespace testsupport

namespace {
// True when a class to run (named on the command line, or every class when
// none is) asks for the program's application object.
bool underTheProgramsApp(int argc, char** argv) {
  const auto& registry = testsupport::testRegistry();
  const auto& asking = testsupport::classesUnderTheProgramsApp();
  bool named = false;
  for (int i = 1; i < argc; ++i)
    if (registry.count(argv[i])) {
      named = true;
      if (asking.count(argv[i])) return true;
    }
  return !named && !asking.empty();
}
}  // namespace

// Runs the test class named by the first argument, or every registered class.
// Remaining arguments go to Qt Test (for example a single test function).
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // What the program keeps in the user's data folder stays in one of the
  // run's own, never the home folder of whoever runs the tests.
  const testsupport::OwnDataFolder ownData;
  const std::unique_ptr<QApplication> app = underTheProgramsApp(argc, argv)
                                                ? std::make_unique<App>(argc, argv)
                                                : std::make_unique<QApplication>(argc, argv);
  app->setQuitOnLastWindowClosed(false);
  platform::useSystemTextSize();
  // The caret stays drawn rather than blinking, so that two pictures of the
  // same screen taken a moment apart (before and after a printout on a busy
  // machine) show the same thing.
  QApplication::setCursorFlashTime(0);
  auto& registry = testsupport::testRegistry();
  std::vector<std::string> wanted;
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (registry.count(argv[i]))
      wanted.emplace_back(argv[i]);
    else
      rest.push_back(argv[i]);
  }
  if (wanted.empty())
    for (auto& [name, f] : registry) wanted.push_back(name);
  // Every box or dialog a test shows, and answers or leaves, ends after one
  // bound, also where the test's answer never reaches it: the test fails
  // then, rather than wait until its entry's time limit.
  const testsupport::BoundedBoxes everyBoxBounded(QMessageBox::Cancel);
  int failures = 0;
  for (auto& name : wanted) {
    auto test = registry[name]();
    failures += QTest::qExec(test.get(), int(rest.size()), rest.data());
  }
  return failures == 0 ? 0 : 1;
}
