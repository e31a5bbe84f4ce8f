#pragma once
// The text-fit check: every text a widget tree shows, painted as the widgets paint it, and the texts
// whose glyphs are cut by their widget (its bounds, or the clip it draws within: a label's contents
// rectangle, a button's face, a painted list row's cell; and the part of it that its parents leave in
// view) or elided by it. Labels, buttons and every other widget that paints text are painted as they
// stand; a list's rows are painted one by one, also those scrolled out of sight; a combo box's entries
// are painted both in its field, each as the current entry, and as rows of its list. Text that scrolls (a text area's lines below its bottom) is not cut.
// A widget that elides on purpose says so with the dynamic property "elidesOnPurpose" set true.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

struct TextOverflow {
    QString widget;    ///< where: class and object names from the inspected widget down
    QString text;      ///< the line or run that does not fit, as drawn
    QStringList shown; ///< the widget's whole texts (a label's, a button's, a row's data), where known
    QRect ink;         ///< where its glyphs lie, in the widget's coordinates
    QRect visible;     ///< what the widget lets be seen there
    bool elided = false;

    /// "cut at the right by 12 px", "elided".
    QString how() const;
};

namespace textfit {

/// What does not fit in `top` and its visible descendants, as they are now.
QList<TextOverflow> inspect(QWidget* top);

/// Every line or run of text that `top` and its visible descendants draw, as they are now, measured the
/// same way (list rows and combo box entries included).
QStringList drawnTexts(QWidget* top);

} // namespace textfit
