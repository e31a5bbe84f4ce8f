#include "MfdPreferences.h"

#include "DeviceRoot.h"
#include "Ipv4Address.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

namespace {

std::optional<QString> optionalString(const QSettings& s, const char* key) {
    const QVariant v = s.value(QLatin1String(key));
    return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
}

QString addOrEmpty(const QString& base, qint64 offset) {
    const auto result = Ipv4Address::add(base, offset);
    if (!result) {
        qWarning() << "MFD preference address is not IPv4 text:" << base;
        return QString();
    }
    return *result;
}

} // namespace

MfdPreferences::MfdPreferences() : m_path(QString::fromStdString(VUZO::host::devicePath(DEVICE_PATH))) {}

MfdPreferences::MfdPreferences(const QString& path) : m_path(path) {}

QStringList MfdPreferences::groupNames() const {
    if (!QFileInfo::exists(m_path))
        return {};
    QSettings settings(m_path, QSettings::IniFormat);
    return settings.childGroups();
}

std::optional<MfdGroup> MfdPreferences::group(const QString& mfdName) const {
    if (!groupNames().contains(mfdName, Qt::CaseSensitive))
        return std::nullopt;
    QSettings s(m_path, QSettings::IniFormat);
    s.beginGroup(mfdName);
    MfdGroup g;
    const QVariant server = s.value(QStringLiteral("quellmark_id_as_server"));
    if (server.isValid())
        g.quellmarkIdAsServer = server.toInt();
    g.ipMode = optionalString(s, "ip_mode");
    g.setIpAddressOnQuellmarkId = s.value(QStringLiteral("set_ip_address_on_quellmark_id"), false).toBool();
    g.defaultIpAddress = optionalString(s, "default_ip_address");
    g.seedIpAddress = optionalString(s, "multigyro_seed_ip_address");
    g.defaultSubnetMask = optionalString(s, "default_subnet_mask");
    g.modbusAlarms = s.value(QStringLiteral("modbus_alarms"), false).toBool();
    g.hideIpSettingsControl = s.value(QStringLiteral("hide_ip_settings_control"), false).toBool();
    if (const QVariant modifiable = s.value(QStringLiteral("modifiable")); modifiable.isValid())
        g.modifiable = modifiable.toBool();
    s.endGroup();
    return g;
}

QString MfdPreferences::defaultIpAddress(const std::optional<MfdGroup>& group, quint8 gyroId) {
    qDebug() << "Reading IP Address from MFD Preferences file";
    const QString fallback = QString::fromLatin1(FALLBACK_IP_ADDRESS);
    if (!group) {
        qDebug() << "No matching MFD found so using static address " << fallback;
        return fallback;
    }
    if (!group->defaultIpAddress) {
        qDebug() << "No default IP address configured so using " << fallback;
        return fallback;
    }
    const QString base = *group->defaultIpAddress;
    if (!group->setIpAddressOnQuellmarkId) {
        qDebug() << "Dont increment IP address";
        qDebug() << "Using configured default " << base;
        return addOrEmpty(base, 0);
    }
    qDebug() << "Increment IP address";
    qDebug() << "QuellmarkID " << gyroId;
    QString address;
    if (gyroId == 0) {
        address = addOrEmpty(base, 0);
        qDebug() << "Master Quellmark using configured default IP address " << address;
    } else if (group->seedIpAddress) {
        qDebug() << "Seed IP Address " << *group->seedIpAddress;
        address = addOrEmpty(*group->seedIpAddress, gyroId - 1);
    } else {
        qDebug() << "No Seed IP Address using Default";
        address = addOrEmpty(base, gyroId);
    }
    qDebug() << "Using IP Address " << address;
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
