#pragma once
// Registration of Qt Test classes: each test file ends with
//   QUORVANE_TEST(MyTests)
//   #include "my_tests.moc"
// and the shared main runs the class named on the command line (or all).
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace testsupport {
using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::map<std::string, TestFactory>& testRegistry();
// The application object a test class runs under: a bare QApplication, or
// the program's own (App, whose notify() guards every event as in the
// program). A process runs under the program's when a class it runs asks
// for it.
enum class TestApplication { bare, theProgramsApp };
std::set<std::string>& classesUnderTheProgramsApp();
struct TestRegistrar {
  TestRegistrar(const char* name, TestFactory f, TestApplication application = TestApplication::bare) {
    testRegistry()[name] = std::move(f);
    if (application == TestApplication::theProgramsApp) classesUnderTheProgramsApp().insert(name);
  }
};
}  // namespace testsupport

// A test class whose table of rows is long takes, in its constructor, which
// share of the rows it runs; each share is a class of its own, so that each
// is one CTest entry with a time of its own:
//   using FirstShareTests = testsupport::TestShare<LongTableTests, 0>;
//   QUORVANE_TEST(FirstShareTests)
namespace testsupport {
template <class Tests, auto... share>
struct TestShare : Tests {
  TestShare() : Tests(share...) {}
};
}  // namespace testsupport

// QUORVANE_TEST(Class, theProgramsApp) runs the class under the program's
// own application object.
#define QUORVANE_TEST(Class, ...)                                                   \
  static const testsupport::TestRegistrar quorvaneRegistrar_##Class{               \
      #Class, [] { return std::unique_ptr<QObject>(new Class); }                    \
      __VA_OPT__(, testsupport::TestApplication::__VA_ARGS__)};

// A test class that needs a window manager (windows really raised and
// activated, or the real program's windows seen from outside) registers with
// QUORVANE_DESKTOP_TEST(Class) instead: CTest runs it on a virtual desktop of
// its own (support/RunOnDesktop.sh). QUORVANE_DESKTOP_TEST(Class,
// NoRaiseOnActivation) runs it where activating a window does not raise it;
// QUORVANE_DESKTOP_TEST(Class, WithInputMethod) where typing goes through the
// ibus input method, on the US international keyboard (its dead keys compose).
#define QUORVANE_DESKTOP_TEST(Class, ...) QUORVANE_TEST(Class)
