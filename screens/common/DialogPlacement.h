#pragma once
// Where the display's modal dialogs open: on the panel. The panel is the window of the dialog's parent
// or, for a dialog without one, the application's active window, else its visible main window (which
// fills the 800 x 480 screen on the device); without any, the primary screen. A dialog placed in screen
// coordinates would miss the panel wherever its window does not lie at the screen's origin.

class QRect;
class QWidget;

namespace ui {

/// Moves the top-level `dialog` so that its centre lies on the panel's centre.
void centreOnPanel(QWidget* dialog);
/// Gives the top-level `dialog` the rectangle `onPanel`, in the panel's coordinates.
void placeOnPanel(QWidget* dialog, const QRect& onPanel);

} // namespace ui
