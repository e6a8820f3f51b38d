#pragma once
// A press of a mouse button ends with its button, whoever takes the release.
// Qt gives the widget that took a press its release only while the release
// comes to it. Something else may take it: a contextual menu or a popup list
// that came up meanwhile, a box (or no one: Qt drops a release over the
// window a box blocks), a drag's loop; and a widget hidden meanwhile, its
// window closed, loses the mouse. The widget would then hold on to its press:
// a text area goes on scrolling towards where the mouse was left, as if the
// button were still down.
//
// So every press is watched. Once its button is up, as Qt knows the buttons
// held, or the widget that took it is hidden, and that widget has had no
// release of it, the widget is given one, as soon as events run. That
// release ends the press and does nothing else: it names no button and comes
// away from the widget, so a text area keeps its selection and caret and a
// list chooses no row. A press Qt's own record of the buttons does not hold
// (an event the program or a test makes up and sends) is not watched.
namespace platform {

// Starts the watch, once; every control starts it as it is made.
void watchPresses();

}  // namespace platform
