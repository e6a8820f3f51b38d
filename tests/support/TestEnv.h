#pragma once
// One per test (RAII): a temporary home folder with Documents and an
// application folder, every platform double installed and exposed, and on
// destruction every window gone, the scripted answers checked and fresh
// doubles left in place (no real service ever runs in a test).
#include <QTemporaryDir>
#include <QVariantList>

#include "Doubles.h"
#include "data/BankBuilder.h"

namespace testsupport {

// A fixture question whose choices read text + separator + letter
// ("Why? - choice A" with the default separator).
app::BankQuestion question(const QString& chapter, const QString& text, const QString& answer,
                           const QString& level = "1", const QString& separator = " - choice ");

class TestEnv {
 public:
  TestEnv();
  ~TestEnv();
  TestEnv(const TestEnv&) = delete;
  TestEnv& operator=(const TestEnv&) = delete;

  std::shared_ptr<FakeDialogs> dialogs;
  std::shared_ptr<FakePrinting> printing;
  std::shared_ptr<FakeSpeech> speech;
  std::shared_ptr<FakeMedia> media;
  std::shared_ptr<FakeClock> clock;
  std::shared_ptr<FakeBrowser> browser;
  std::shared_ptr<FakeClipboard> clipboard;
  std::shared_ptr<FakeFiles> files;
  std::shared_ptr<FakeSpelling> spelling;
  std::shared_ptr<FakeApplication> application;
  std::shared_ptr<FakeKeyboard> keyboard;
  std::shared_ptr<FakeInputMethod> inputMethod;

  // The temporary home folder; Documents and the application folder ("app",
  // with Resources, Pictures, Video and "base dictionary") lie inside it.
  QString home() const { return home_.path(); }
  QString documents() const { return files->documentsFolder; }
  QString appFolder() const { return files->appFolder; }
  // Points the application folder at the build's runtime folder (the real
  // application pictures, dictionary and start-up sound).
  void useRuntimeFolder();
  // Writes a file (creating its folders) and returns its path.
  QString writeFile(const QString& path, const QByteArray& content = QByteArray());

  // Creates Documents/"Vantrel Data"/"QV2D.qdb" with the content; returns its
  // path (empty, with the test failed, when it could not be made).
  QString makeBank(const app::BankContent& content, const app::BankOptions& options = {});
  QString bankPath() const;
  // One column of what the select gives on the bank file, row by row.
  QStringList bankColumn(const QString& sql, const QString& column, const QVariantList& params = {}) const;
  // A small bank: three chapters (one named "Pat's Notes"), twelve questions
  // with varied flags and levels, and a few terms.
  static app::BankContent smallBank();

  // Installs a complete set of fresh doubles (used between tests).
  static void installQuietDoubles();

 private:
  QTemporaryDir home_;
  QByteArray oldHome_;
  bool hadHome_ = false;
};

}  // namespace testsupport
