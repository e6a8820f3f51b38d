#include "TestMain.h"

#include "platform/Controls.h"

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
}  // namespace testsupport

// Runs the test class named by the first argument, or every registered class.
// Remaining arguments go to Qt Test (for example a single test function).
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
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
  int failures = 0;
  for (auto& name : wanted) {
    auto test = registry[name]();
    failures += QTest::qExec(test.get(), int(rest.size()), rest.data());
  }
  return failures == 0 ? 0 : 1;
}
