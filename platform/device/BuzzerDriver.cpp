#include "BuzzerDriver.h"

#include "PwmChannel.h"

namespace VUZO {

namespace {
constexpr unsigned int kBuzzerChip = 0;
constexpr unsigned int kBuzzerPeriodNs = 680000;
constexpr int kToneLevel = 4980; // 338640 ns of the period
} // namespace

class BuzzerDriverPrivate {
public:
    BuzzerDriverPrivate() : m_pwm(kBuzzerChip, kBuzzerPeriodNs) {}

    bool isOutputEnabledPrivate() const { return m_enabled; }

    void setOutputEnabledPrivate(bool enabled) {
        if (enabled == m_enabled)
            return;
        m_pwm.setDutyLevel(enabled ? kToneLevel : 0);
        m_enabled = enabled;
    }

private:
    PwmChannel m_pwm;
    bool m_enabled = false;
};

BuzzerDriver::BuzzerDriver() : d(std::make_unique<BuzzerDriverPrivate>()) {}

BuzzerDriver::~BuzzerDriver() = default;

bool BuzzerDriver::isOutputEnabled() const {
    return d->isOutputEnabledPrivate();
}

void BuzzerDriver::setOutputEnabled(bool enabled) {
    d->setOutputEnabledPrivate(enabled);
}

} // namespace VUZO
