#pragma once
// One key of the on-screen keyboard: a button named after its key's portable name ("1", ".", "Backspace",
// "Return") and labelled with it, the word keys translated (context "Keyboard"), that reports its key code
// when clicked. It takes no focus, so the field keeps it.

#include <QPushButton>

class Key : public QPushButton {
    Q_OBJECT

public:
    Key(Qt::Key code, QWidget* parent);

signals:
    void key(Qt::Key code);

public slots:
    void emitKey();

private:
    Qt::Key m_code;
};
