#include "SyncBrightnessControllerBase.h"

SyncBrightnessControllerBase::SyncBrightnessControllerBase(BrightnessControllerContext* context)
    : ISyncBrightnessUIController(nullptr), m_context(context) {}

void SyncBrightnessControllerBase::BrightnessSliderPressed() {
    m_brightnessPressed = true;
}

void SyncBrightnessControllerBase::BrightnessSliderReleased() {
    m_brightnessPressed = false;
    BrightnessSliderMoved(m_lastBrightness);
}

void SyncBrightnessControllerBase::BrightnessSliderMoved(int value) {
    m_lastBrightness = value;
}

void SyncBrightnessControllerBase::LedBrightnessSliderPressed() {
    m_ledBrightnessPressed = true;
}

void SyncBrightnessControllerBase::LedBrightnessSliderReleased() {
    m_ledBrightnessPressed = false;
    LedBrightnessSliderMoved(m_lastLedBrightness);
}

void SyncBrightnessControllerBase::LedBrightnessSliderMoved(int value) {
    m_lastLedBrightness = value;
}

void SyncBrightnessControllerBase::BrightnessSliderShows(int value) {
    m_lastBrightness = value;
}

void SyncBrightnessControllerBase::LedBrightnessSliderShows(int value) {
    m_lastLedBrightness = value;
}
