#pragma once
// The modal dialog that asks the crew to confirm the reset of the 1000-run-hour service reminder: a title,
// the question, and Confirm and Cancel. A top-level window on the rectangle its callers give in the
// panel's coordinates (the pop-up's), which on the device are the screen's. Whatever title and text it is
// built with, every showing shows the fixed title and question, translated at that moment, and a language
// change while it is open redraws them; a dialog built for a question of its own (Texts::AsGiven,
// translated by its caller, who builds it when it is asked) keeps the title and text it was given, and
// only its buttons follow a language change.
// exec() returns QDialog::Accepted after Confirm, QDialog::Rejected after Cancel, Escape or closing.

#include "RoundedDialog.h"

class QDialogButtonBox;
class QLabel;

class ConfirmationDialog : public RoundedDialog {
    Q_OBJECT

public:
    enum class Texts { ServiceReminder, AsGiven };

    ConfirmationDialog(const QString& title, const QString& text, const QRect& rect,
                       Texts texts = Texts::ServiceReminder);

    /// Sets the title, the question and both buttons' texts, translated now.
    void redraw();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_text;
    QDialogButtonBox* m_buttons;
    Texts m_texts;
    QRect m_onPanel;
};
