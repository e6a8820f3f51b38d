#pragma once
// Text that goes on where it does not fit. A text is drawn in a region of the
// page, from a y (the baseline of its first line) down to a bottom its height
// may reach but not pass; what does not fit there goes on in the next region
// (the next page of a framed printout, the next place of a flash card), so
// every word reaches the paper and none runs over a footer or off the sheet.
//
//   printing::TextRegion column{surface, 50, 468, y, footerTop};
//   column.next = [&](printing::TextRegion& r) { page.nextPage(); r.y = 50; };
//   printing::flowText(column, longText);
//
// The text is broken between lines: after a blank or a line break (which is
// dropped), or, within a word wider than the wrap width (or taller than a
// whole region), between characters. A long text is measured a region at a
// time, so the time taken grows with its length, and the event loop runs
// (the user's input excepted) after each region that fills.
#include <QString>
#include <functional>

class QWidget;

namespace platform {
class PageSurface;
}

namespace printing {

struct TextRegion {
  platform::PageSurface& surface;
  int x = 0;
  int wrap = 0;
  int y = 0;       // baseline of the next line
  int bottom = 0;  // y plus the height of what is drawn stays at or above it
  // Begins the next region and sets y and bottom for it.
  std::function<void(TextRegion&)> next;
  bool fresh = true;  // nothing is drawn in the region yet
  bool draw = true;   // false: only counts the regions the text takes
};

// Draws the text from the region's y on, going on in the next regions as
// needed; leaves y below the last piece. Returns how many further regions
// were begun (0 when the text fits where it starts).
int flowText(TextRegion& region, const QString& text);

// Lets paint and timers run while a printout goes on; the user's clicks and
// keys wait, so nothing starts another printout meanwhile (unless userInput
// says they run too). The printout walks the data of a window (the window in
// front when none is given): should that window close meanwhile, the
// printout goes no further (platform::WindowGone is thrown).
void letEventsRun(QWidget* over = nullptr, bool userInput = false);

// The height of the text wrapped at wrap when it is at most limit; otherwise
// a height above limit, found without laying out all of a long text.
int heightWithin(const platform::PageSurface& surface, const QString& text, int wrap, int limit);

}  // namespace printing
