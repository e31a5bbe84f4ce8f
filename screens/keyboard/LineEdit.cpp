#include "LineEdit.h"

#include "Actions.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    connect(this, &LineEdit::gotFocus, Actions::instance(), &Actions::keyboardSlot, Qt::QueuedConnection);
}

bool LineEdit::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        qDebug() << "mouse press";
        return true;
    case QEvent::MouseButtonRelease:
        activateWindow();
        raise();
        grabKeyboard();
        setFocus(Qt::MouseFocusReason);
        // Once more after the release has been handled everywhere, so nothing else keeps the focus.
        QTimer::singleShot(0, this, [this] { setFocus(); });
        showKeyboard();
        return true;
    case QEvent::TouchBegin:
        setFocus(Qt::MouseFocusReason);
        showKeyboard();
        return true;
    default:
        return QLineEdit::event(event);
    }
}

void LineEdit::focusInEvent(QFocusEvent* event) {
    qDebug() << "LineEdit focus in" << objectName();
    QLineEdit::focusInEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
    qDebug() << "LineEdit focus out" << objectName();
    if (QWidget::keyboardGrabber() == this)
        releaseKeyboard();
    QLineEdit::focusOutEvent(event);
}

void LineEdit::showKeyboard() {
    qDebug() << "LineEdit wants the keyboard" << objectName();
    emit gotFocus();
}
