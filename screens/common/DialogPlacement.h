#pragma once
// Where the display's modal dialogs open: centred on the panel. The panel is the window of the dialog's
// parent or, for a dialog without one, the application's active window (the main window fills the
// 800 x 480 screen on the device); without either, the primary screen.

class QWidget;

namespace ui {

/// Moves the top-level `dialog` so that its centre lies on the panel's centre.
void centreOnPanel(QWidget* dialog);

} // namespace ui
