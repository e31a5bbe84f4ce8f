#pragma once
// A text field for the touch panel, which has no keyboard of its own: a touch gives it the focus and the
// keyboard input and asks for the on-screen keyboard (Actions). A press places no cursor and selects
// nothing; the field's validator decides what typing may enter.

#include <QLineEdit>

class LineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit LineEdit(QWidget* parent = nullptr);

signals:
    /// The field took the focus from a touch: it wants the keyboard.
    void gotFocus();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showKeyboard();
};
