#include "MfdPreferences.h"

#include "DeviceRoot.h"
#include "Ipv4Address.h"
#include "LimitedLog.h"
#include "PlainIni.h"

#include <QDebug>

namespace {

std::optional<QString> optionalString(const QVariant& v) {
    return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// Any network request derives the addresses again, as often as a client likes: their trace and the
// warning about a bad address pass at a limited rate.
VUZO::host::LogRateLimiter g_addressTrace;
VUZO::host::LogRateLimiter g_badAddress;

QString addOrEmpty(const QString& base, qint64 offset) {
    const auto result = Ipv4Address::add(base, offset);
    if (!result) {
        warnLimited(g_badAddress,
                    QStringLiteral("MFD preference address is not IPv4 text: \"%1\"").arg(loggedText(base)));
        return QString();
    }
    return *result;
}

} // namespace

MfdPreferences::MfdPreferences() : m_path(QString::fromStdString(VUZO::host::devicePath(DEVICE_PATH))) {}

MfdPreferences::MfdPreferences(const QString& path) : m_path(path) {}

QStringList MfdPreferences::groupNames() const {
    return PlainIni::fromFile(m_path).childGroups();
}

std::optional<MfdGroup> MfdPreferences::group(const QString& mfdName) const {
    const PlainIni file = PlainIni::fromFile(m_path);
    if (!file.childGroups().contains(mfdName, Qt::CaseSensitive))
        return std::nullopt;
    const auto value = [&file, &mfdName](const char* key) {
        return file.value(mfdName + QLatin1Char('/') + QLatin1String(key));
    };
    MfdGroup g;
    if (const QVariant server = value("quellmark_id_as_server"); server.isValid())
        g.quellmarkIdAsServer = server.toInt();
    g.ipMode = optionalString(value("ip_mode"));
    g.setIpAddressOnQuellmarkId = value("set_ip_address_on_quellmark_id").toBool();
    g.defaultIpAddress = optionalString(value("default_ip_address"));
    g.seedIpAddress = optionalString(value("multigyro_seed_ip_address"));
    g.defaultSubnetMask = optionalString(value("default_subnet_mask"));
    g.modbusAlarms = value("modbus_alarms").toBool();
    g.hideIpSettingsControl = value("hide_ip_settings_control").toBool();
    if (const QVariant modifiable = value("modifiable"); modifiable.isValid())
        g.modifiable = modifiable.toBool();
    return g;
}

QString MfdPreferences::defaultIpAddress(const std::optional<MfdGroup>& group, quint8 gyroId) {
    // The lines of one call pass or are held back together.
    uint64_t heldBack = 0;
    const bool traced = g_addressTrace.allow(heldBack);
    TRACE(traced).noquote() << "Reading IP Address from MFD Preferences file" +
                                   QString::fromStdString(VUZO::host::heldBackNote(heldBack));
    const QString fallback = QString::fromLatin1(FALLBACK_IP_ADDRESS);
    if (!group) {
        TRACE(traced) << "No matching MFD found so using static address " << fallback;
        return fallback;
    }
    if (!group->defaultIpAddress) {
        TRACE(traced) << "No default IP address configured so using " << fallback;
        return fallback;
    }
    const QString base = *group->defaultIpAddress;
    if (!group->setIpAddressOnQuellmarkId) {
        TRACE(traced) << "Dont increment IP address";
        TRACE(traced) << "Using configured default " << loggedText(base);
        return addOrEmpty(base, 0);
    }
    TRACE(traced) << "Increment IP address";
    TRACE(traced) << "QuellmarkID " << gyroId;
    QString address;
    if (gyroId == 0) {
        address = addOrEmpty(base, 0);
        TRACE(traced) << "Master Quellmark using configured default IP address " << address;
    } else if (group->seedIpAddress) {
        TRACE(traced) << "Seed IP Address " << loggedText(*group->seedIpAddress);
        address = addOrEmpty(*group->seedIpAddress, gyroId - 1);
    } else {
        TRACE(traced) << "No Seed IP Address using Default";
        address = addOrEmpty(base, gyroId);
    }
    TRACE(traced) << "Using IP Address " << address;
    return address;
}

QString MfdPreferences::staticIpAddress(const MfdGroup& group, quint8 gyroId) {
    if (!group.defaultIpAddress)
        return QString();
    return addOrEmpty(*group.defaultIpAddress, group.setIpAddressOnQuellmarkId ? gyroId : 0);
}

std::optional<int> MfdPreferences::modeByServerId(const MfdGroup& group, quint8 gyroId) {
    if (!group.quellmarkIdAsServer)
        return std::nullopt;
    return (*group.quellmarkIdAsServer & 0xFF) == gyroId ? 0 : 1;
}
