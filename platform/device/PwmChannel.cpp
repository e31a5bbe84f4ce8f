#include "PwmChannel.h"

#include "DeviceRoot.h"
#include "SysfsAttribute.h"

#include <algorithm>
#include <sys/stat.h>

namespace VUZO {

PwmChannel::PwmChannel(unsigned int chip, unsigned int periodNs)
    : m_periodNs(periodNs), m_chipFolder(host::devicePath("/sys/class/pwm/pwmchip" + std::to_string(chip))),
      m_channelFolder(m_chipFolder + "/pwm0") {}

long long PwmChannel::dutyNs(int level, unsigned int periodNs) {
    const long long clamped = std::clamp(level, 0, LEVEL_FULL);
    return clamped * periodNs / LEVEL_FULL;
}

void PwmChannel::exportOnFirstUse() {
    if (m_used)
        return;
    m_used = true;
    struct stat st {};
    if (::stat(m_channelFolder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return; // exported already: keep its period and enable state
    writeSysfsAttribute(m_chipFolder + "/export", "0");
    writeSysfsAttribute(m_channelFolder + "/period", std::to_string(m_periodNs));
    writeSysfsAttribute(m_channelFolder + "/enable", "1");
}

void PwmChannel::setDutyLevel(int level) {
    exportOnFirstUse();
    writeSysfsAttribute(m_channelFolder + "/duty_cycle", std::to_string(dutyNs(level, m_periodNs)));
}

} // namespace VUZO
