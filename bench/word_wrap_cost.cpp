// What measuring a paragraph for its line breaking takes (WordWrapCost::of)
// for 400,000 characters of Thai without a blank, whose places to break a
// line between words are found in samples of it, beside as many Latin
// letters in one run (the plain pass over the text): the least of three
// tries each, after one that reads Qt's dictionary of Thai words in. Goal:
// Thai within 30 times Latin (about 3 times is usual; looking all of the
// Thai up in the dictionary takes some 150 times).
// Run by hand: bench_word_wrap_cost [length...]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "platform/WordWrapCost.h"

namespace {

double fastestMs(const QString& text) {
  double least = 1e9;
  for (int i = 0; i < 4; ++i) {  // the first try reads the dictionary in
    QElapsedTimer clock;
    clock.start();
    platform::WordWrapCost::of(text);
    if (i > 0) least = std::min(least, clock.nsecsElapsed() / 1e6);
  }
  return least;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::vector<int> lengths;
  for (int i = 1; i < argc; ++i)
    if (const int n = QString(argv[i]).toInt(); n > 0) lengths.push_back(n);
  if (lengths.empty()) lengths = {400000};
  const QString phrase = QStringLiteral("ภาษาไทยเป็นภาษาราชการของประเทศไทยนักเรียนอ่านหนังสือทุกวัน");
  std::printf("%10s %10s %10s %8s %s\n", "characters", "Thai ms", "Latin ms", "ratio", "goal: ratio under 30");
  for (const int length : lengths) {
    const QString thai = phrase.repeated(length / phrase.size() + 1).left(length);
    const double thaiMs = fastestMs(thai), latinMs = fastestMs(QString(thai.size(), 'a'));
    std::printf("%10d %10.2f %10.2f %8.1f %s\n", length, thaiMs, latinMs, thaiMs / latinMs,
                thaiMs < 30 * latinMs ? "met" : "MISSED");
  }
  return 0;
}
