#pragma once
// The display's dialog buttons carry their text only. Some platforms' button boxes give their standard
// buttons stock icons (under X11 a green tick on Ok, a red cross on Cancel): pictures in no style of the
// panel's, which push the text off centre. A button that wants an icon gets the panel's own from its
// style sheet.

class QDialogButtonBox;

namespace ui {

/// Takes the platform's icons off the buttons `box` has; call it once the box has its standard buttons.
void plainButtons(QDialogButtonBox* box);

} // namespace ui
