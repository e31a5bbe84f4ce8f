#pragma once
// Where the display's modal dialogs open: centred on the panel. The panel is the application's active
// window (the main window fills the 800 x 480 screen on the device); without one, the primary screen.

class QWidget;

namespace ui {

/// Moves the top-level `dialog` so that its centre lies on the panel's centre.
void centreOnPanel(QWidget* dialog);

} // namespace ui
