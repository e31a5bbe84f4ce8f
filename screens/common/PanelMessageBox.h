#pragma once
// A message box on the panel, centred on it once it has its final size. A message box fits its size to
// its texts only as it shows, after a dialog has been placed for the size it had before; it would stand
// off the panel's centre, and off the panel wherever the panel's window does not fill the screen.

#include <QMessageBox>

class PanelMessageBox : public QMessageBox {
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
};
