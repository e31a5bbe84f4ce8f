#include "SlidersUnsynchronisedController.h"

#include <algorithm>

namespace {
unsigned int toPercent(int value) {
    return static_cast<unsigned int>(std::clamp(value, 0, 100));
}
} // namespace

SlidersUnsynchronisedController::SlidersUnsynchronisedController(BrightnessControllerContext* context)
    : SyncBrightnessControllerBase(context) {}

void SlidersUnsynchronisedController::BrightnessSliderMoved(int value) {
    SyncBrightnessControllerBase::BrightnessSliderMoved(value);
    m_context->setBacklightScreenLevel(toPercent(value));
}

void SlidersUnsynchronisedController::LedBrightnessSliderMoved(int value) {
    SyncBrightnessControllerBase::LedBrightnessSliderMoved(value);
    m_context->SendThrottledLedBrightnessRequest(value);
}

void SlidersUnsynchronisedController::Activate() {
    m_brightnessPressed = false;
    m_ledBrightnessPressed = false;
}

void SlidersUnsynchronisedController::BrightnessChangeConfirmation(int percent) {
    // A held slider belongs to the user; only an outside change moves it.
    if (!m_brightnessPressed)
        emit NewBrightnessSliderPositionConfirmed(percent);
}

void SlidersUnsynchronisedController::QxLedBrightnessChangeConfirmation(int percent) {
    if (!m_ledBrightnessPressed)
        emit NewQxBrightnessSliderPositionConfirmed(percent);
}

void SlidersUnsynchronisedController::ExternalBrightnessChangeRequest(int percent) {
    m_context->setBacklightScreenLevel(toPercent(percent));
}

void SlidersUnsynchronisedController::ExternalQxLedBrightnessChangeRequest(int percent) {
    m_context->setQxLedBrightness(percent);
}
