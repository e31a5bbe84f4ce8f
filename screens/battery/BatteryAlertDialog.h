#pragma once
// What the two battery alert dialogs share: one button (the form's button box's Ok, relabelled, with
// the reset icon) that accepts, Escape that rejects, the place in the middle of the panel and texts drawn
// anew at every showing, so a language change or a new alert shows at the next one.

#include <QDialog>

class QDialogButtonBox;

class BatteryAlertDialog : public QDialog {
    Q_OBJECT

public:
    /// The texts for now; called at every showing and when the language changes.
    virtual void redraw() = 0;

protected:
    explicit BatteryAlertDialog(QWidget* parent);
    /// The form's button box, once its form is set up.
    void bindButtons(QDialogButtonBox* buttons);
    void setButtonText(const QString& text);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QDialogButtonBox* m_buttons = nullptr;
};
