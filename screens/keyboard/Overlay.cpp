#include "Overlay.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>

Overlay::Overlay(QWidget* parent) : QWidget(parent) {}

Overlay::~Overlay() {
    qDebug() << "Overlay Destructor";
}

void Overlay::refocus() {
    if (QWidget* focused = QApplication::focusWidget()) {
        qDebug() << "window setFocus";
        focused->window()->setFocus(Qt::OtherFocusReason);
    }
}

bool Overlay::event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchBegin) {
        qDebug() << "Overlay deleteLater()";
        hide();
        deleteLater();
        refocus();
        return false;
    }
    return QWidget::event(event);
}
