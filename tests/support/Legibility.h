#pragma once
// Whether a window's labels can be read: each visible label's text fits its
// box, and its colour stands out from what lies behind it.
#include <QColor>
#include <QStringList>

namespace platform {
class Window;
}

namespace testsupport {

// The contrast ratio of two colours (1 to 21), from their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

// The visible labels with a text whose text needs more room than the label's
// box gives it, one line each: "name "text" needs WxH in WxH".
QStringList unfitLabels(platform::Window* w);

// The visible labels whose text colour stands out from the window's picture
// under the label's text by less than minRatio, one line each with the ratio
// found. The picture is the window as drawn with its labels hidden; a label
// passes when 95 in 100 of the pixels under its text reach the ratio (a
// grain of sand or a star alone does not hide a word).
QStringList unreadableLabels(platform::Window* w, double minRatio = 4.5);

}  // namespace testsupport
