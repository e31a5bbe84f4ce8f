#pragma once
// The program's one keyboard request: a text field that takes the focus asks for the on-screen keyboard
// through here (keyboardSlot), and the screen that owns the field answers keyboardSignal by making the
// keyboard. Both connections are queued, so the keyboard comes after the touch has been handled.

#include <QObject>

class Actions : public QObject {
    Q_OBJECT

public:
    /// The process-wide object, made at the first call (also when several threads call at once) and kept
    /// until the process ends.
    static Actions* instance();

signals:
    void keyboardSignal();

public slots:
    void keyboardSlot();

private:
    Actions() = default;
};
