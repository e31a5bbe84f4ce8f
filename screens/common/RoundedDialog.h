#pragma once
// A top-level dialog whose style sheet draws a picture or a border with rounded corners. The window
// itself is transparent, so that the corners show the panel under the dialog rather than the window's
// light default background (a platform that cannot show one window through another shows them black).

#include <QDialog>

class RoundedDialog : public QDialog {
    Q_OBJECT

public:
    explicit RoundedDialog(QWidget* parent = nullptr);

protected:
    /// The style sheet's background and border: a transparent window paints no background of its own.
    void paintEvent(QPaintEvent* event) override;
};
