#pragma once
// The display's identity (product id, serial number, MAC address) and software versions.
// Read once, at the first query, and cached: the sources do not change while the program runs.

#include "platform_sysinfo.h"

#include <QString>

#include <memory>

namespace VUZO {

class PlatformInfoPrivate;

class PlatformInfo {
public:
    PlatformInfo();
    virtual ~PlatformInfo();
    PlatformInfo(const PlatformInfo&) = delete;
    PlatformInfo& operator=(const PlatformInfo&) = delete;

    /// The running program's short name.
    const char* GetPlatformAppName() const;
    int GetPlatformBootloaderVersion() const;
    int GetPlatformOSVersion() const;
    int GetPlatformRootFSVersion() const;
    int GetPlatformProductId() const;
    /// The 21-bit serial number (also the display's NMEA 2000 identity number).
    unsigned int GetPlatformProductSerial() const;
    /// Writes the six MAC bytes; a null destination writes nothing.
    void GetPlatformEthernetMACAddress(unsigned char (*mac)[6]) const;
    /// Fills `info` from the product id; a null pointer is ignored.
    void GetPlatformInfo(PLATFORMINFORMATION_T* info) const;
    bool PlatformHasTouch() const;
    /// Total and free RAM in bytes; false (both 0) when the system does not tell.
    bool GetPlatformMemoryUsage(unsigned int* total, unsigned int* free) const;
    QString GetVUZOVersion() const;

private:
    std::unique_ptr<PlatformInfoPrivate> d;
};

} // namespace VUZO
