#pragma once
// The modal dialog that asks "Are you sure you would like to apply this change?" before a network
// setting changes (the settings screen's MFD choice, the network service screen's changes). Callers build
// one without a parent for each question, run exec() and apply the change only when it returns non-zero:
// 1 after Ok, 0 after Cancel, Escape or closing. Centred on the panel; its texts are translated at every
// showing and again when the language changes while it is open.

#include "RoundedDialog.h"

#include <memory>

namespace Ui {
class ConfirmDialog;
}

class ConfirmDialog : public RoundedDialog {
    Q_OBJECT

public:
    explicit ConfirmDialog(QWidget* parent = nullptr);
    ~ConfirmDialog() override;

    /// The question (one line, wrapped to the label) and both buttons, translated now.
    void redraw();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::ConfirmDialog> m_ui;
};
