#pragma once
// Common slider bookkeeping of the two brightness strategies: the pressed flags and the last values.
// A release re-applies the last value through the strategy's own move handling: the last move, or what
// the slider showed as it was pressed.

#include "BrightnessControllerContext.h"
#include "ISyncBrightnessUIController.h"

class SyncBrightnessControllerBase : public ISyncBrightnessUIController {
    Q_OBJECT
public:
    explicit SyncBrightnessControllerBase(BrightnessControllerContext* context);

    void BrightnessSliderPressed() override;
    void BrightnessSliderReleased() override;
    void BrightnessSliderMoved(int value) override;
    void LedBrightnessSliderPressed() override;
    void LedBrightnessSliderReleased() override;
    void LedBrightnessSliderMoved(int value) override;
    void BrightnessSliderShows(int value) override;
    void LedBrightnessSliderShows(int value) override;

    /// Clears both pressed flags.
    virtual void Activate() = 0;
    /// The display brightness was applied (percent).
    virtual void BrightnessChangeConfirmation(int percent) = 0;
    /// The gyro reported its LED brightness (percent).
    virtual void QxLedBrightnessChangeConfirmation(int percent) = 0;
    /// A request from outside the settings screen (MQTT) to change the display brightness.
    virtual void ExternalBrightnessChangeRequest(int percent) = 0;
    /// A request from outside the settings screen (MQTT) to change the LED brightness.
    virtual void ExternalQxLedBrightnessChangeRequest(int percent) = 0;

    bool isBrightnessSliderPressed() const { return m_brightnessPressed; }
    bool isLedBrightnessSliderPressed() const { return m_ledBrightnessPressed; }

signals:
    void NewBrightnessSliderPositionConfirmed(int brightnessPct);
    void NewQxBrightnessSliderPositionConfirmed(int brightnessPct);

protected:
    BrightnessControllerContext* m_context;
    bool m_brightnessPressed = false;
    bool m_ledBrightnessPressed = false;
    // Each press sets them to what the slider shows; each move to where it went.
    int m_lastBrightness = 100;
    int m_lastLedBrightness = 100;
};
