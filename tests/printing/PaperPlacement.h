#pragma once
// Where the Letter page (612 x 792 points) lands on each paper the PDF
// surface writes on, which has no unprintable edges, worked out by hand: the
// page is scaled to the largest size the sheet holds and centred on it.
// Letter is the page, point for point. A4 (595 x 842) holds the width: the
// scale is 595 / 612 = 0.97222, the page 770 high, (842 - 770) / 2 = 36 from
// the top. A5 (420 x 595) holds the width: 420 / 612 = 0.68627, the page
// 543.53 high, (595 - 543.53) / 2 = 25.735 from the top. A4 turned to
// landscape (842 x 595) holds the height: 595 / 792 = 0.75126, the page
// 459.77 wide, (842 - 459.77) / 2 = 191.11 from the left.
#include <QPageLayout>
#include <QPageSize>

namespace printtest {

struct Placement {
  QPageSize::PageSizeId paper;
  QPageLayout::Orientation orientation;
  qreal scale, left, top;
};
constexpr Placement kPlacements[] = {
    {QPageSize::Letter, QPageLayout::Portrait, 1.0, 0, 0},
    {QPageSize::A4, QPageLayout::Portrait, 0.97222, 0, 36.0},
    {QPageSize::A5, QPageLayout::Portrait, 0.68627, 0, 25.735},
    {QPageSize::A4, QPageLayout::Landscape, 0.75126, 191.11, 0},
};

inline const Placement& placementOn(QPageSize::PageSizeId paper,
                                    QPageLayout::Orientation orientation = QPageLayout::Portrait) {
  for (const Placement& p : kPlacements)
    if (p.paper == paper && p.orientation == orientation) return p;
  return kPlacements[0];
}

}  // namespace printtest
