#include "OpacityFade.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace ui {

QPropertyAnimation* opacityAnimation(QGraphicsOpacityEffect* effect, int durationMs, qreal from, qreal to,
                                     QObject* parent) {
    auto* animation = new QPropertyAnimation(effect, "opacity", parent);
    animation->setDuration(durationMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::Linear);
    return animation;
}

void restWhenOpaque(QGraphicsOpacityEffect* effect) {
    effect->setEnabled(effect->opacity() < 1.0);
}

} // namespace ui
