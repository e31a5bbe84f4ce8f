#pragma once
// Which widgets of an inspected window make one form, for the text-fit check's rule that a text must not
// run under the opaque painting of a widget of its own form (TextFit.h), while an overlay of its own may
// lie over it.
//
// A window is one form (a dialog with its labels, panels and buttons), unless it stacks forms: a child
// fills it whole, as a screen fills the main window. Then each child of the window is a form of its own
// with all it holds (a screen, the menu bar, the battery indicator, the keyboard's pane, a widget laid
// loose on the window), except that a child which shows all it paints on an earlier child that holds no
// widgets and covers that opaquely (a picture) is of the picture's form: the alarm pop-up's parts lie
// loose in the main window on its background picture and must not hide each other there, while the
// pop-up and the other overlays hide the screen beneath on purpose, and a screen the overlays beneath it.

#include <QList>
#include <QRegion>
#include <QVector>

class QWidget;

struct PaintedWidget {
    const QWidget* widget;
    QRegion covered; ///< what its own painting covers opaquely, in the window's coordinates
    QRegion shows;   ///< what its own painting shows: that, and where its texts can be seen
};

/// The form of each of `painted` (the widgets of `window` in the order they are painted, each once): the
/// window, or the child of it that heads the form.
QVector<const QWidget*> formsOf(const QWidget* window, const QList<PaintedWidget>& painted);
