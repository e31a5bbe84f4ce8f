#include "DialogPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace ui {

namespace {

/// The panel's rectangle in screen coordinates.
QRect panelOf(const QWidget* dialog) {
    const QWidget* window =
        dialog->parentWidget() ? dialog->parentWidget()->window() : QApplication::activeWindow();
    if (window && window != dialog)
        return window->geometry();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry();
    return {};
}

} // namespace

void centreOnPanel(QWidget* dialog) {
    QRect placed = dialog->geometry();
    placed.moveCenter(panelOf(dialog).center());
    dialog->setGeometry(placed);
}

void placeOnPanel(QWidget* dialog, const QRect& onPanel) {
    dialog->setGeometry(onPanel.translated(panelOf(dialog).topLeft()));
}

} // namespace ui
