#include "Key.h"

#include <QKeySequence>

Key::Key(Qt::Key code, QWidget* parent) : QPushButton(parent), m_code(code) {
    const QString name = QKeySequence(code).toString(QKeySequence::PortableText);
    setText(name);
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QPushButton::clicked, this, &Key::emitKey);
}

void Key::emitKey() {
    emit key(m_code);
}
