#pragma once
// A static page for the state-of-charge supervision of lithium batteries: the texts of a battery
// monitoring configuration (measured state of charge, its source, the cut-off threshold) and of the
// state-of-charge alerts and warnings. The controller does not create it and no control on it acts; the
// battery configuration the display uses is the battery configuration screen. Built, it asks the gyro
// for its model string and information and has the controller read the static network settings again.

#include <QLabel>

#include <memory>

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
};
