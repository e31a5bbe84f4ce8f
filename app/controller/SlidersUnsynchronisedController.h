#pragma once
// Brightness strategy while the gyro does not link display and LED brightness: each slider drives its
// own output (display slider -> backlight at once, LED slider -> gyro through the throttle).

#include "SyncBrightnessControllerBase.h"

class SlidersUnsynchronisedController : public SyncBrightnessControllerBase {
    Q_OBJECT
public:
    explicit SlidersUnsynchronisedController(BrightnessControllerContext* context);

    void BrightnessSliderMoved(int value) override;
    void LedBrightnessSliderMoved(int value) override;

    void Activate() override;
    void BrightnessChangeConfirmation(int percent) override;
    void QxLedBrightnessChangeConfirmation(int percent) override;
    void ExternalBrightnessChangeRequest(int percent) override;
    void ExternalQxLedBrightnessChangeRequest(int percent) override;
};
