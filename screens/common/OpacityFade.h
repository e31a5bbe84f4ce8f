#pragma once
// Fades of widgets through an opacity effect. An effect left on a widget at full opacity still sends
// every repaint of that widget through an offscreen pixmap, so a fade that ends fully opaque should
// disable its effect (restWhenOpaque).

#include <QtGlobal>

class QGraphicsOpacityEffect;
class QObject;
class QPropertyAnimation;

namespace ui {

/// A linear "opacity" animation of `effect` over `durationMs` from `from` to `to`, owned by `parent`.
QPropertyAnimation* opacityAnimation(QGraphicsOpacityEffect* effect, int durationMs, qreal from, qreal to,
                                     QObject* parent);
/// Disables `effect` when it rests at full opacity (the widget then paints directly), else enables it.
void restWhenOpaque(QGraphicsOpacityEffect* effect);

} // namespace ui
