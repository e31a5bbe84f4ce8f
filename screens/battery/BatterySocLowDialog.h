#pragma once
// The warning that the chosen battery's state of charge is low: a title, the message with its code and a
// hint, and one RESET button. The controller runs it modally; exec() is 1 after RESET, 0 after Escape.

#include "BatteryAlertDialog.h"

#include <memory>

namespace Ui {
class BatterySocLowDialog;
}

class BatterySocLowDialog : public BatteryAlertDialog {
    Q_OBJECT

public:
    explicit BatterySocLowDialog(QWidget* parent);
    ~BatterySocLowDialog() override;

    void redraw() override;

private:
    std::unique_ptr<Ui::BatterySocLowDialog> m_ui;
};
