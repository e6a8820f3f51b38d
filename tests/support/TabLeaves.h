#pragma once
// Tab and Shift+Tab typed in a text area, as a student types them there:
// each moves the keyboard out of the area (on, or back) to another control
// of its window, and neither types a tab.
class QWidget;

namespace testsupport {

// Gives the area's window the front and the area the keyboard, types a
// letter where the area takes typing (so the keys come in the middle of
// typing), then Tab, and from the area again Shift+Tab; fails the test when
// either leaves the keyboard in the area or changes its text.
void verifyTabLeaves(QWidget* area);

}  // namespace testsupport
