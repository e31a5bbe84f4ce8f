#pragma once
// The slider strategy that the settings screen drives: press, release and move of the display and LED
// brightness sliders. The controller swaps the strategy when the gyro starts or stops linking the two.

#include <QObject>

class ISyncBrightnessUIController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void BrightnessSliderPressed() = 0;
    virtual void BrightnessSliderReleased() = 0;
    virtual void BrightnessSliderMoved(int value) = 0;
    virtual void LedBrightnessSliderPressed() = 0;
    virtual void LedBrightnessSliderReleased() = 0;
    virtual void LedBrightnessSliderMoved(int value) = 0;
    /// What the display slider shows as it is pressed: a release without a move applies it again.
    /// Sends nothing.
    virtual void BrightnessSliderShows(int value) = 0;
    /// What the LED slider shows as it is pressed, as for the display slider.
    virtual void LedBrightnessSliderShows(int value) = 0;

signals:
    // Part of the interface the settings screen binds to; no strategy emits them.
    void RequestBrightnessChange(int brightnessPct);
    void RequestQXLedBrightnessChange(int brightnessPct);
};
