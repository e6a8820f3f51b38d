#pragma once
// Registration of Qt Test classes: each test file ends with
//   QUORVANE_TEST(MyTests)
//   #include "my_tests.moc"
// and the shared main runs the class named on the command line (or all).
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace testsupport {
using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::map<std::string, TestFactory>& testRegistry();
struct TestRegistrar {
  TestRegistrar(const char* name, TestFactory f) { testRegistry()[name] = std::move(f); }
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

#define QUORVANE_TEST(Class)                                                        \
  static const testsupport::TestRegistrar quorvaneRegistrar_##Class{               \
      #Class, [] { return std::unique_ptr<QObject>(new Class); }};

// A test class that needs a window manager (windows really raised and
// activated, or the real program's windows seen from outside) registers with
// QUORVANE_DESKTOP_TEST(Class) instead: CTest runs it on a virtual desktop of
// its own (support/RunOnDesktop.sh). QUORVANE_DESKTOP_TEST(Class,
// NoRaiseOnActivation) runs it where activating a window does not raise it;
// QUORVANE_DESKTOP_TEST(Class, WithInputMethod) where typing goes through the
// ibus input method, on the US international keyboard (its dead keys compose).
#define QUORVANE_DESKTOP_TEST(Class, ...) QUORVANE_TEST(Class)
