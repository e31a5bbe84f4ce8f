#include "KineticScroll.h"

#include "StyleStrings.h"
#include "Theme.h"

#include <QAbstractScrollArea>
#include <QScroller>
#include <QScrollerProperties>

namespace ui {

void grabKineticScrolling(QAbstractScrollArea* area) {
    QWidget* viewport = area->viewport();
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    QScroller* scroller = QScroller::scroller(viewport);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(properties);
}

QString scrollBarStyle(int endMargin) {
    const QString margins =
        endMargin > 0 ? QStringLiteral("margin-top: %1px;margin-bottom: %1px;").arg(endMargin) : QString();
    return QStringLiteral(
               "QScrollBar:vertical {border: 1px solid %1;background: rgba(0,0,0,0);width: %2px;%3}"
               "QScrollBar::handle:vertical {border: 1px solid %1;background: %4;min-height: 20px;}"
               "QScrollBar::add-line:vertical {border: none;background: none;}"
               "QScrollBar::sub-line:vertical {border: none;background: none;}"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {background: none;}")
        .arg(colourName(theme::kDay.textMuted))
        .arg(theme::kScrollBarWidth)
        .arg(margins, colourName(theme::kDay.accent));
}

} // namespace ui
