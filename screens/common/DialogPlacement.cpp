#include "DialogPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace ui {

void centreOnPanel(QWidget* dialog) {
    QRect panel;
    const QWidget* window =
        dialog->parentWidget() ? dialog->parentWidget()->window() : QApplication::activeWindow();
    if (window && window != dialog)
        panel = window->geometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        panel = screen->geometry();
    QRect placed = dialog->geometry();
    placed.moveCenter(panel.center());
    dialog->setGeometry(placed);
}

} // namespace ui
