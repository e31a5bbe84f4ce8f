#pragma once
// Lists and long texts scroll by dragging a finger (kinetic scrolling), with a wide scroll bar for a
// finger to hold.

#include <QString>

class QAbstractScrollArea;

namespace ui {

/// Drags with the left button (a touch) scroll `area`, without overshoot past either end. Once per area.
void grabKineticScrolling(QAbstractScrollArea* area);
/// Style-sheet rules for a vertical scroll bar 40 px wide with an accent handle and no arrows; `endMargin`
/// keeps its ends that far from the area's top and bottom.
QString scrollBarStyle(int endMargin = 0);

} // namespace ui
