#include "PanelMessageBox.h"

#include "DialogPlacement.h"

void PanelMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event); // fits the box to its texts and buttons
    ui::centreOnPanel(this);
}
