#pragma once
// The numeric on-screen keyboard (800 x 240): digits, the period, Backspace and Return. Each key is
// delivered to the object that had the focus when the keyboard was made (its target) as a key press
// and a release, at once, so the field's validator decides what is taken. Return closes the keyboard;
// so does a touch beside it, on the overlay it lies on. When it closes, the field gives up the keyboard
// input it grabbed.
//
//   1 2 3 [Backspace]
//   4 5 6 [ Return  ]
//   7 8 9  0   .

#include <QPointer>
#include <QWidget>

class Key;

class Keyboard : public QWidget {
    Q_OBJECT

public:
    /// The keyboard for `target`, on `parent` (its overlay).
    Keyboard(QObject* target, QWidget* parent);
    ~Keyboard() override;

    /// Lays an overlay over the focus widget's window with a keyboard for that widget on it, in the
    /// lower half of the window when the widget stands in the upper half of its parent, else in the
    /// upper half, and returns the overlay. Without a focus widget it makes nothing and returns null.
    static QWidget* createKeyboard();

public slots:
    void sendKey(Qt::Key key);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createNumeric();
    Key* key(Qt::Key code);

    QPointer<QObject> m_target;
};
