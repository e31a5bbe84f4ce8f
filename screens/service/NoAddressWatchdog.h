#pragma once
// The network screen's status line and the watchdog behind it, one tick a second from start-up to exit,
// whether or not the screen is shown. With an address the line reads "Web Server: <address>:80". Without
// one it reads "Web Server: Configuring..." for 10 s, then a failure text for 6 s; then the device's
// network service is stopped, and started again 2 s later, and so every 16 s until an address comes.
// The commands run in the controller's device-command thread, never in the caller's.
//
// The tick is the clock: whoever calls tick() once a second runs the watchdog (a test calls it at will).

#include "AppDatabase.h"

#include <QString>

#include <functional>

class DeviceCommandQueue;

class NoAddressWatchdog {
public:
    using AddressSource = std::function<QString()>;
    static constexpr int TICK_MS = 1000;

    NoAddressWatchdog(AddressSource address, DeviceCommandQueue& commands);

    /// One second: may stop or start the network service; returns the status line. `mode` is the
    /// addressing mode in effect (its failure text differs for the DHCP server).
    QString tick(AppDatabase::DHCP_MODE_T mode);
    /// The network was just restarted with a new variable file: count the seconds from 0 again.
    void restart() { m_ticksWithoutAddress = 0; }

private:
    AddressSource m_address;
    DeviceCommandQueue& m_commands;
    unsigned int m_ticksWithoutAddress = 0;
    bool m_networkStopped = false;
};
