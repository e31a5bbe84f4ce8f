#pragma once
// The clear pane under the on-screen keyboard, over the whole window: a touch beside the keyboard lands
// here and closes it (and with it the keyboard), and takes the focus from the field.

#include <QWidget>

class Overlay : public QWidget {
    Q_OBJECT

public:
    explicit Overlay(QWidget* parent);
    ~Overlay() override;
    /// Gives the focus to the focused widget's window, so the field loses it.
    void refocus();

protected:
    bool event(QEvent* event) override;
};
