#include "PlatformInfo.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <sys/sysinfo.h>

namespace VUZO {

class PlatformInfoPrivate {
public:
    /// Read under the lock on the first call from any thread; the same record afterwards.
    const PlatformIdentity& identity() {
        std::call_once(m_once, [this] { m_identity = readPlatformIdentity(); });
        return m_identity;
    }

private:
    std::once_flag m_once;
    PlatformIdentity m_identity;
};

PlatformInfo::PlatformInfo() : d(std::make_unique<PlatformInfoPrivate>()) {}

PlatformInfo::~PlatformInfo() = default;

const char* PlatformInfo::GetPlatformAppName() const {
    return program_invocation_short_name;
}

int PlatformInfo::GetPlatformBootloaderVersion() const {
    return d->identity().bootloaderVersion;
}

int PlatformInfo::GetPlatformOSVersion() const {
    return d->identity().osVersion;
}

int PlatformInfo::GetPlatformRootFSVersion() const {
    return d->identity().rootFsVersion;
}

int PlatformInfo::GetPlatformProductId() const {
    return int(d->identity().productId);
}

unsigned int PlatformInfo::GetPlatformProductSerial() const {
    return d->identity().productSerial;
}

void PlatformInfo::GetPlatformEthernetMACAddress(unsigned char (*mac)[6]) const {
    if (!mac) {
        qWarning("GetPlatformEthernetMACAddress: no destination");
        return;
    }
    std::memcpy(*mac, d->identity().mac, sizeof *mac);
}

void PlatformInfo::GetPlatformInfo(PLATFORMINFORMATION_T* info) const {
    if (info)
        *info = describePlatform(d->identity().productId);
}

bool PlatformInfo::PlatformHasTouch() const {
    return describePlatform(d->identity().productId).touch != 0;
}

bool PlatformInfo::GetPlatformMemoryUsage(unsigned int* total, unsigned int* free) const {
    if (total)
        *total = 0;
    if (free)
        *free = 0;
    struct sysinfo info {};
    if (::sysinfo(&info) != 0)
        return false;
    // The interface is 32-bit: a machine with 4 GiB or more reports the largest value it can hold.
    auto bytes = [&](unsigned long pages) {
        const unsigned long long value = static_cast<unsigned long long>(pages) * info.mem_unit;
        return static_cast<unsigned int>(std::min<unsigned long long>(value, 0xFFFFFFFFull));
    };
    if (total)
        *total = bytes(info.totalram);
    if (free)
        *free = bytes(info.freeram);
    return true;
}

QString PlatformInfo::GetVUZOVersion() const {
    return QStringLiteral("0.20.1 Beta");
}

} // namespace VUZO
