#include "BacklightDriver.h"

#include "PwmChannel.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace VUZO {

namespace {
constexpr unsigned int kBacklightChip = 2;
constexpr unsigned int kBacklightPeriodNs = 100000;
} // namespace

class BacklightDriverPrivate {
public:
    BacklightDriverPrivate() : m_pwm(kBacklightChip, kBacklightPeriodNs) {}

    int getDisplayLevelPrivate() const { return m_level; }

    void setDisplayLevelPrivate(int level) {
        level = std::clamp(level, 0, BacklightDriver::LEVEL_MAX);
        if (level == m_level)
            return;
        if (m_level == 0) {
            m_pwm.setDutyLevel(BacklightDriver::LEVEL_MAX);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_pwm.setDutyLevel(level);
        m_level = level;
    }

private:
    PwmChannel m_pwm;
    // The PWM keeps whatever it had until the first change; full is what the boot leaves it at.
    int m_level = BacklightDriver::LEVEL_MAX;
};

BacklightDriver::BacklightDriver() : d(std::make_unique<BacklightDriverPrivate>()) {
    setDisplayLevel(LEVEL_MAX);
}

BacklightDriver::~BacklightDriver() = default;

int BacklightDriver::getDisplayLevel() const {
    return d->getDisplayLevelPrivate();
}

void BacklightDriver::setDisplayLevel(int level) {
    d->setDisplayLevelPrivate(level);
}

} // namespace VUZO
