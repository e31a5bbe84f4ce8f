#pragma once
// The process-wide access point to the display's hardware: the CAN port drivers (port 0 gyro link,
// port 1 NMEA 2000), the buzzer, the backlight and the platform identity. Built on the first
// instance() call, lives until the process exits.
//
// The CAN drivers are created closed and without a running thread. Set HELMPANEL_CAN_BUS (virtual bus)
// and HELMPANEL_ROOT (device root) before the first instance() call: the drivers choose their back end
// when they are created.

#include <QObject>

#include <memory>

namespace VUZO {

class BacklightDriver;
class BuzzerDriver;
class CanDriver;
class PlatformInfo;
class PlatformServicePrivate;

class PlatformService : public QObject {
public:
    static PlatformService* instance();
    ~PlatformService() override;

    /// The driver of port 0 or 1 (owned by the platform); null with a warning for other ports.
    CanDriver* getCANPort(unsigned int port) const;
    BuzzerDriver* getBuzzer() const;
    BacklightDriver* getBacklight() const;
    PlatformInfo* getPlatformInfo() const;

private:
    PlatformService();
    void constructPlatform();

    std::unique_ptr<PlatformServicePrivate> d;
};

} // namespace VUZO
