#pragma once
// The display's widget style: the application's own, except that a dialog's button box gives its
// standard buttons no stock icons. Under X11 a button box gives Ok a tick and Cancel a cross (pictures in
// no style of the panel's) and keeps their room in each of its buttons, also in one whose icon was taken
// off, which pushes the buttons' texts aside. A button that wants an icon gets the panel's own from its
// style sheet.

namespace ui {

/// Makes the display's style the application's, over the style the application chose; call it right after
/// the application is made. Called again, it changes nothing.
void installPanelStyle();

} // namespace ui
