#pragma once
// The real spell checker in a test: Hunspell with the program's own word
// list (copied into the test's application folder, so that no test's
// learned words reach another), installed in place of the spelling double
// and loaded before it returns. It keeps the words it was asked about.
// And the red of a misspelled word's wavy underline, as found in a picture.
#include <QImage>
#include <QRect>
#include <QStringList>
#include <memory>

#include "platform/Services.h"

namespace testsupport {

class TestEnv;

class RealSpelling : public platform::Spelling {
 public:
  explicit RealSpelling(TestEnv& env);
  ~RealSpelling() override;
  QStringList checked;  // every word checked, in order

  bool initialize(const QString& dictionaryPath) override;
  bool isReady() const override;
  void setMaxSuggestions(int n) override;
  int maxSuggestions() const override;
  bool check(const QString& word) override;
  QStringList suggest(const QString& word) override;
  void learn(const QString& word) override;

 private:
  std::shared_ptr<platform::Spelling> hunspell_;
};

// Installs the real spell checker for the rest of the test.
std::shared_ptr<RealSpelling> installRealSpelling(TestEnv& env);

// The pixels within the box that are clearly redder than green or blue (an
// underline's, even smoothed, and not the black text's, the white
// background's or a selection's).
int redPixels(const QImage& picture, const QRect& box);

}  // namespace testsupport
