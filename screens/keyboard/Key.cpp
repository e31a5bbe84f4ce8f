#include "Key.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace {

/// What the key shows: its portable name, in the display's language for the keys that are words.
QString label(Qt::Key code, const QString& name) {
    switch (code) {
    case Qt::Key_Backspace:
        return QCoreApplication::translate("Keyboard", "Backspace");
    case Qt::Key_Return:
        return QCoreApplication::translate("Keyboard", "Return");
    default:
        return name; // a digit or the period
    }
}

} // namespace

Key::Key(Qt::Key code, QWidget* parent) : QPushButton(parent), m_code(code) {
    const QString name = QKeySequence(code).toString(QKeySequence::PortableText);
    setText(label(code, name));
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QPushButton::clicked, this, &Key::emitKey);
}

void Key::emitKey() {
    emit key(m_code);
}
