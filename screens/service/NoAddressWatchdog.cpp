#include "NoAddressWatchdog.h"

#include "DeviceCommandQueue.h"

#include <QCoreApplication>

namespace {

constexpr unsigned int CONFIGURING_TICKS = 10;     // "Configuring..." while fewer ticks passed
constexpr unsigned int LAST_TICK_BEFORE_STOP = 15; // one more without an address stops the network
constexpr unsigned int STOPPED_TICKS = 2;          // the network stays stopped this long

const QString NETWORK_SERVICE = QStringLiteral("/etc/sdkqservices/network");

/// The status line's texts belong to the network screen that shows them.
QString status(const char* text) {
    return QCoreApplication::translate("ScreenServicesHidden", text);
}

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
            text =
                n != 0 ? status(QT_TRANSLATE_NOOP("ScreenServicesHidden", "Stopping network...")) : QString();
            lookForAddress = false;
        }
    }
    if (lookForAddress) {
        const QString address = m_address();
        if (!address.isEmpty()) {
            n = 0;
            text = status(QT_TRANSLATE_NOOP("ScreenServicesHidden", "Web Server: ")) + address +
                   QStringLiteral(":80");
        } else if (n > LAST_TICK_BEFORE_STOP) {
            m_networkStopped = true;
            text = status(QT_TRANSLATE_NOOP("ScreenServicesHidden", "Stopping network"));
            n = 0;
            m_commands.postCommand(NETWORK_SERVICE, {QStringLiteral("stop")});
        } else if (n < CONFIGURING_TICKS) {
            text = status(QT_TRANSLATE_NOOP("ScreenServicesHidden", "Web Server: Configuring..."));
        } else if (mode == AppDatabase::DHCP_MODE_T::DhcpServer) {
            text = status(QT_TRANSLATE_NOOP("ScreenServicesHidden", "Disconnected, please check cables."));
        } else {
            text =
                status(QT_TRANSLATE_NOOP("ScreenServicesHidden", "Web Server: Cannot Acquire IP address!"));
        }
    }
    ++n;
    return text;
}
