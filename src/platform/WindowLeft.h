#pragma once
// An input method's composition and the windows around the field it is
// typed into.
//
// A box or dialog up over the field's window blocks it: no key comes there
// while it is up. An input method that answers late (ibus hands its
// composition over after its round trip) would still put it into the field
// under the box, where a check of the field would show another box inside
// the first; the field takes nothing from it (its composition ends, put
// nowhere, as it does when the box takes the keyboard).
//
// A window losing the keyboard (to another program, another window of the
// program or a box) has Qt put the composition of its field in there,
// inside its own change of the active window, and then go on with the
// focus widget as it finds it afterwards. A check of the field that shows a
// box there would run the box inside that change: once the box has gone
// Qt finds no focus widget, and the program crashes. So the composition is
// put into the field once the window has lost the keyboard, as the program's
// next event: what it changes, and the box of its check, come after.
class QWidget;

namespace platform {

// The control's window is blocked by a modal box or dialog that is not its
// own.
bool blockedByABox(const QWidget* control);

// Starts the watch for windows that lose the keyboard, once; every field
// starts it as it shows a composition.
void watchWindowsLeft();

}  // namespace platform
