#include "Keyboard.h"

#include "Key.h"
#include "Overlay.h"
#include "Theme.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr QSize KEYBOARD_SIZE{theme::kPanelWidth, theme::kPanelHeight / 2};
constexpr int ROW_MIN_HEIGHT = 70;
constexpr QRgb BACKGROUND = qRgb(0x5d, 0x5b, 0x59);
constexpr QRgb FRAME = qRgb(0x1e, 0x1b, 0x18);

const QString BUTTON_STYLE = QStringLiteral(
    "Key {   background-color: #3c3c47;   color: #FFFFFF;   border-radius: 3px;   font-size:48px;}");

struct KeyPlace {
    Qt::Key code;
    int row;
    int column;
    int columnSpan;
};

constexpr KeyPlace NUMERIC_LAYOUT[] = {
    {Qt::Key_1, 0, 0, 1},      {Qt::Key_2, 0, 1, 1}, {Qt::Key_3, 0, 2, 1}, {Qt::Key_Backspace, 0, 3, 2},
    {Qt::Key_4, 1, 0, 1},      {Qt::Key_5, 1, 1, 1}, {Qt::Key_6, 1, 2, 1}, {Qt::Key_Return, 1, 3, 2},
    {Qt::Key_7, 2, 0, 1},      {Qt::Key_8, 2, 1, 1}, {Qt::Key_9, 2, 2, 1}, {Qt::Key_0, 2, 3, 1},
    {Qt::Key_Period, 2, 4, 1},
};

} // namespace

Keyboard::Keyboard(QObject* target, QWidget* parent) : QWidget(parent), m_target(target) {
    setFocusPolicy(Qt::NoFocus);
    QObject* field = target;
    if (auto* widget = qobject_cast<QWidget*>(target); widget && widget->focusProxy())
        field = widget->focusProxy();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        qDebug() << "input mask" << edit->inputMask();
    qDebug() << "numeric:" << true;
    createNumeric();
}

Keyboard::~Keyboard() {
    qDebug() << "Keyboard Destructor";
    // The field grabbed the keyboard input when it was touched; it ends with the keyboard.
    if (auto* field = qobject_cast<QWidget*>(m_target.data()); field && QWidget::keyboardGrabber() == field)
        field->releaseKeyboard();
}

QWidget* Keyboard::createKeyboard() {
    QWidget* field = QApplication::focusWidget();
    if (!field) {
        qDebug() << "No focused widget: no keyboard";
        return nullptr;
    }
    auto* overlay = new Overlay(field->window());
    overlay->setFocusPolicy(Qt::NoFocus);
    overlay->setFixedSize(theme::kPanelSize);
    auto* keyboard = new Keyboard(field, overlay);
    connect(keyboard, &QObject::destroyed, overlay, &QObject::deleteLater);
    keyboard->setFixedSize(KEYBOARD_SIZE);
    overlay->show();
    const bool fieldInUpperHalf = field->y() <= theme::kPanelHeight / 2;
    keyboard->move(0, fieldInUpperHalf ? theme::kPanelHeight - keyboard->height() : 0);
    overlay->raise();
    return overlay;
}

void Keyboard::createNumeric() {
    auto* grid = new QGridLayout(this);
    for (const KeyPlace& place : NUMERIC_LAYOUT)
        grid->addWidget(key(place.code), place.row, place.column, 1, place.columnSpan);
    for (int row = 0; row < 3; ++row)
        grid->setRowMinimumHeight(row, ROW_MIN_HEIGHT);
}

Key* Keyboard::key(Qt::Key code) {
    auto* k = new Key(code, this);
    k->setStyleSheet(BUTTON_STYLE);
    connect(k, &Key::key, this, &Keyboard::sendKey);
    return k;
}

void Keyboard::sendKey(Qt::Key key) {
    qDebug() << "sendKey" << key;
    if (key == Qt::Key_Return) {
        qDebug() << "Return";
        hide();
        deleteLater();
        return;
    }
    if (!m_target) {
        qDebug() << "no target";
        return;
    }
    qDebug() << "have target" << m_target.data();
    // The text is the key code's low byte: the digit or ".", for Backspace a control character that the
    // field ignores, since it acts on the key code.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key & 0xFF)));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(m_target, &press);
    if (m_target)
        QCoreApplication::sendEvent(m_target, &release);
}

bool Keyboard::event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchBegin) {
        qDebug() << "Keyboard frame touch";
        return true; // a touch between the keys leaves the keyboard open
    }
    return QWidget::event(event);
}

void Keyboard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setBrush(QColor(BACKGROUND));
    painter.setPen(QColor(FRAME));
    painter.drawRect(QRect(QPoint(0, 0), theme::kPanelSize));
}
