#pragma once
// The program's first window after the splash is the table of contents: it
// is shown at once and its statistics, which read the whole bank, are filled
// right after its first paint.
#include <functional>

namespace contents {
// Runs fn (which opens the table of contents) with its statistics left for
// right after the window's first paint.
void withStatisticsAfterFirstPaint(const std::function<void()>& fn);
// Whether the table of contents now opening leaves its statistics till painted.
bool statisticsAfterFirstPaint();
}  // namespace contents
