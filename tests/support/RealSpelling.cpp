/*
 * Wraps Hunspell as the spelling service. The constructor copies the word list and its .aff file
 * from the runtime folder into the test's application folder and fails the test if a copy or the
 * load fails. The earlier copy is removed first, since QFile::copy does not overwrite. Every other
 * method forwards to hunspell_, and check also records each word. redPixels counts strongly red
 * pixels in a picture.
 */
#include "RealSpelling.h"

#include <QFile>

#include "TestEnv.h"
#include "TestPaths.h"
#include "platform/HunspellSpelling.h"

namespace testsupport {

namespace {
const QString kWordList = QStringLiteral("base dictionary/MagicSpeller SCOWL-6 base dict");
}

RealSpelling::RealSpelling(TestEnv& env) : hunspell_(std::make_shared<platform::HunspellSpelling>()) {
  const QString runtime = QStringLiteral(QUORVANE_RUNTIME_DIR "/") + kWordList;
  const QString copy = env.appFolder() + "/" + kWordList;
  for (const QString& ending : {QString(), QStringLiteral(".aff")}) {
    QFile::remove(copy + ending);
    if (!QFile::copy(runtime + ending, copy + ending))
      failTest(QStringLiteral("Cannot copy the word list ") + runtime + ending, __FILE__, __LINE__);
  }
  if (!hunspell_->initialize(copy) || !hunspell_->isReady())
    failTest(QStringLiteral("The word list does not load"), __FILE__, __LINE__);
}

RealSpelling::~RealSpelling() = default;
bool RealSpelling::initialize(const QString& dictionaryPath) { return hunspell_->initialize(dictionaryPath); }
bool RealSpelling::isReady() const { return hunspell_->isReady(); }
void RealSpelling::setMaxSuggestions(int n) { hunspell_->setMaxSuggestions(n); }
int RealSpelling::maxSuggestions() const { return hunspell_->maxSuggestions(); }
bool RealSpelling::check(const QString& word) {
  checked.append(word);
  return hunspell_->check(word);
}
QStringList RealSpelling::suggest(const QString& word) { return hunspell_->suggest(word); }
void RealSpelling::learn(const QString& word) { hunspell_->learn(word); }

std::shared_ptr<RealSpelling> installRealSpelling(TestEnv& env) {
  auto real = std::make_shared<RealSpelling>(env);
  // Takes the services in force and replaces only the spelling, so the others stay installed.
  platform::Services s = platform::services();
  s.spelling = real;
  platform::install(s);
  return real;
}

int redPixels(const QImage& picture, const QRect& box) {
  int n = 0;
  const QRect inside = box & picture.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      // A pixel of 200, 60, 60 counts (140 over 80), while 150, 100, 90 gives only 50 and does
      // not; black and white both give 0.
      if (c.red() - std::max(c.green(), c.blue()) > 80) ++n;
    }
  return n;
}

}  // namespace testsupport
