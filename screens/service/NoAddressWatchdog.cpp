#include "NoAddressWatchdog.h"

#include "DeviceCommandQueue.h"

namespace {

constexpr unsigned int CONFIGURING_TICKS = 10;     // "Configuring..." while fewer ticks passed
constexpr unsigned int LAST_TICK_BEFORE_STOP = 15; // one more without an address stops the network
constexpr unsigned int STOPPED_TICKS = 2;          // the network stays stopped this long

const QString NETWORK_SERVICE = QStringLiteral("/etc/sdkqservices/network");

} // namespace

NoAddressWatchdog::NoAddressWatchdog(AddressSource address, DeviceCommandQueue& commands)
    : m_address(std::move(address)), m_commands(commands) {}

QString NoAddressWatchdog::tick(AppDatabase::DHCP_MODE_T mode) {
    unsigned int& n = m_ticksWithoutAddress;
    QString text;
    bool lookForAddress = true;
    if (m_networkStopped) {
        if (n >= STOPPED_TICKS) {
            m_commands.postCommand(NETWORK_SERVICE, {QStringLiteral("start")});
            m_networkStopped = false;
        } else {
            // A rewrite of the variable file may have set the count back while the network was stopped.
            text = n != 0 ? QStringLiteral("Stopping network...") : QString();
            lookForAddress = false;
        }
    }
    if (lookForAddress) {
        const QString address = m_address();
        if (!address.isEmpty()) {
            n = 0;
            text = QStringLiteral("Web Server: %1:80").arg(address);
        } else if (n > LAST_TICK_BEFORE_STOP) {
            m_networkStopped = true;
            text = QStringLiteral("Stopping network");
            n = 0;
            m_commands.postCommand(NETWORK_SERVICE, {QStringLiteral("stop")});
        } else if (n < CONFIGURING_TICKS) {
            text = QStringLiteral("Web Server: Configuring...");
        } else if (mode == AppDatabase::DHCP_MODE_T::DhcpServer) {
            text = QStringLiteral("Disconnected, please check cables.");
        } else {
            text = QStringLiteral("Web Server: Cannot Acquire IP address!");
        }
    }
    ++n;
    return text;
}
