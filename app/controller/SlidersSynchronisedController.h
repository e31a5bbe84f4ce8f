#pragma once
// Brightness strategy while the gyro links display and LED brightness: both sliders move together, the
// value goes to the gyro, and the backlight follows only what the gyro confirms.

#include "SyncBrightnessControllerBase.h"

class SlidersSynchronisedController : public SyncBrightnessControllerBase {
    Q_OBJECT
public:
    explicit SlidersSynchronisedController(BrightnessControllerContext* context);

    void BrightnessSliderMoved(int value) override;
    void BrightnessSliderReleased() override;
    void LedBrightnessSliderMoved(int value) override;

    void Activate() override;
    void BrightnessChangeConfirmation(int percent) override;
    void QxLedBrightnessChangeConfirmation(int percent) override;
    void ExternalBrightnessChangeRequest(int percent) override;
    void ExternalQxLedBrightnessChangeRequest(int percent) override;
};
