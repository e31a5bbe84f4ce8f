#pragma once
// Channel pwm0 of one sysfs PWM chip, driven by a level in hundredths of a percent of its period.

#include <string>

namespace VUZO {

class PwmChannel {
public:
    static constexpr int LEVEL_FULL = 10000;

    /// `chip`: the N of /sys/class/pwm/pwmchipN; `periodNs`: the period set when the channel is exported.
    PwmChannel(unsigned int chip, unsigned int periodNs);

    /// Writes the duty cycle min(level, LEVEL_FULL) x period / LEVEL_FULL ns. The first call exports,
    /// configures and enables the channel when it is not exported yet. Attributes that cannot be written
    /// are skipped: the display runs on without its backlight or buzzer control.
    void setDutyLevel(int level);

    unsigned int periodNs() const { return m_periodNs; }
    /// The duty cycle in ns that a level gives.
    static long long dutyNs(int level, unsigned int periodNs);

private:
    void exportOnFirstUse();

    const unsigned int m_periodNs;
    const std::string m_chipFolder;    // device path of /sys/class/pwm/pwmchipN
    const std::string m_channelFolder; // device path of .../pwmchipN/pwm0
    bool m_used = false;
};

} // namespace VUZO
