#pragma once
// The modal question asked before a network setting changes: "Are you sure you would like to apply this
// change?" with Ok and Cancel, centred on the screen. Callers make one on the stack without a parent;
// exec() returns QDialog::Accepted after Ok, QDialog::Rejected after Cancel, Escape or closing. The texts
// are translated at every showing.

#include <QDialog>

class QDialogButtonBox;
class QLabel;

class ConfirmDialog : public QDialog {
    Q_OBJECT

public:
    explicit ConfirmDialog(QWidget* parent = nullptr);

    /// Sets the question and the buttons' texts, translated now.
    void redraw();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_label;
    QDialogButtonBox* m_buttons;
};
