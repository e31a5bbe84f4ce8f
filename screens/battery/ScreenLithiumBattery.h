#pragma once
// A static page for the state-of-charge supervision of lithium batteries: the texts of a battery
// monitoring configuration (measured state of charge, its source, the cut-off threshold) and of the
// state-of-charge alerts and warnings. The controller does not create it and no control on it acts; the
// battery configuration the display uses is the battery configuration screen. Built, it asks the gyro
// for its model string and information and has the controller read the static network settings again.
// Its labels keep the form's geometry in English; a translation that needs more room grows its label
// from the right edge its text is aligned to (ui::fitToText). A wrapped text that does not fit even then
// is a translation to shorten: taller labels would cover the lines below.

#include <QLabel>
#include <QRect>

#include <memory>
#include <utility>
#include <vector>

class AppController;
namespace Ui {
class ScreenLithiumBattery;
}

class ScreenLithiumBattery : public QLabel {
    Q_OBJECT

public:
    /// A child of the controller.
    explicit ScreenLithiumBattery(AppController* controller);
    ~ScreenLithiumBattery() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::ScreenLithiumBattery> m_ui;
    /// Each label with its rectangle in the form, from which it grows when a translation needs more room.
    std::vector<std::pair<QLabel*, QRect>> m_formGeometry;
};
