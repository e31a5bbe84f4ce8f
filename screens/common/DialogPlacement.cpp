#include "DialogPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

/// The window the panel shows in, if any.
const QWidget* panelWindow(const QWidget* dialog) {
    if (dialog->parentWidget())
        return dialog->parentWidget()->window();
    if (const QWidget* active = QApplication::activeWindow(); active && active != dialog)
        return active;
    // Under X11 without a window manager no window is active until the crew types: the main window.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::find_if(windows.begin(), windows.end(), [dialog](const QWidget* window) {
        return window != dialog && window->isVisible() && window->windowType() == Qt::Window;
    });
    return main != windows.end() ? *main : nullptr;
}

/// The panel's rectangle in screen coordinates.
QRect panelOf(const QWidget* dialog) {
    if (const QWidget* window = panelWindow(dialog))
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
