#include "SlidersSynchronisedController.h"

#include <algorithm>

namespace {
unsigned int toPercent(int value) {
    return static_cast<unsigned int>(std::clamp(value, 0, 100));
}
} // namespace

SlidersSynchronisedController::SlidersSynchronisedController(BrightnessControllerContext* context)
    : SyncBrightnessControllerBase(context) {}

void SlidersSynchronisedController::BrightnessSliderMoved(int value) {
    SyncBrightnessControllerBase::BrightnessSliderMoved(value);
    emit NewQxBrightnessSliderPositionConfirmed(value);
    // The backlight waits for the gyro's confirmation of the LED brightness.
    m_context->SendThrottledLedBrightnessRequest(value);
}

void SlidersSynchronisedController::BrightnessSliderReleased() {
    m_brightnessPressed = false;
    LedBrightnessSliderMoved(m_lastBrightness);
}

void SlidersSynchronisedController::LedBrightnessSliderMoved(int value) {
    SyncBrightnessControllerBase::LedBrightnessSliderMoved(value);
    emit NewBrightnessSliderPositionConfirmed(value);
    m_context->SendThrottledLedBrightnessRequest(value);
}

void SlidersSynchronisedController::Activate() {
    m_brightnessPressed = false;
    m_ledBrightnessPressed = false;
}

void SlidersSynchronisedController::BrightnessChangeConfirmation(int) {
    // The display follows the gyro's LED confirmation, not its own.
}

void SlidersSynchronisedController::QxLedBrightnessChangeConfirmation(int percent) {
    if (m_ledBrightnessPressed)
        return;
    emit NewQxBrightnessSliderPositionConfirmed(percent);
    emit NewBrightnessSliderPositionConfirmed(percent);
    m_context->setBacklightScreenLevel(toPercent(percent));
}

void SlidersSynchronisedController::ExternalBrightnessChangeRequest(int) {
    // While linked, the display brightness is the gyro's to set.
}

void SlidersSynchronisedController::ExternalQxLedBrightnessChangeRequest(int percent) {
    m_context->setQxLedBrightness(percent);
    m_context->setBacklightScreenLevel(toPercent(percent));
}
