#include "SettingsFile.h"

#include "BacklightLevels.h"
#include "DeviceRoot.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString GROUP = QStringLiteral("Settings");
constexpr unsigned int LANGUAGE_COUNT = 7;

template <typename T> std::optional<T> readValue(const QSettings& s, const char* key);

template <> std::optional<unsigned int> readValue(const QSettings& s, const char* key) {
    const QVariant v = s.value(QLatin1String(key));
    bool ok = false;
    const unsigned int value = v.toUInt(&ok);
    return (v.isNull() || !ok) ? std::nullopt : std::optional<unsigned int>(value);
}

template <> std::optional<int> readValue(const QSettings& s, const char* key) {
    const QVariant v = s.value(QLatin1String(key));
    bool ok = false;
    const int value = v.toInt(&ok);
    return (v.isNull() || !ok) ? std::nullopt : std::optional<int>(value);
}

template <> std::optional<bool> readValue(const QSettings& s, const char* key) {
    const QVariant v = s.value(QLatin1String(key));
    return v.isNull() ? std::nullopt : std::optional<bool>(v.toBool());
}

template <> std::optional<QString> readValue(const QSettings& s, const char* key) {
    const QVariant v = s.value(QLatin1String(key));
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

} // namespace

QString SettingsFile::defaultPath() {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QString::fromStdString(VUZO::host::devicePath("/app/data/config/settings.")) + program;
}

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

StoredSettings SettingsFile::read() const {
    QSettings s(m_path, QSettings::IniFormat);
    s.beginGroup(GROUP);
    StoredSettings r;
    r.language = readValue<unsigned int>(s, "Language");
    if (r.language && *r.language >= LANGUAGE_COUNT)
        r.language = 0;
    r.backlightTimeoutMins = readValue<unsigned int>(s, "BacklightTimeoutMins");
    r.dhcpMode = readValue<int>(s, "DHCPMode");
    r.mfdName = readValue<QString>(s, "MFDProtocol");
    r.gyroscopeId = readValue<int>(s, "GyroscopeID");
    r.specVersion = readValue<unsigned int>(s, "SpecVersion");
    r.modbus = readValue<int>(s, "Modbus");
    r.dayBacklightIndex = readValue<int>(s, "DayBacklightScreenIndex");
    if (r.dayBacklightIndex)
        r.dayBacklightIndex = BacklightLevels::sanitizeStoredIndex(*r.dayBacklightIndex);
    r.deferEnclosureTimeoutSecs = readValue<int>(s, "DeferEnclosureTimeoutSecs");
    r.nightBacklightIndex = readValue<int>(s, "NightBacklightScreenIndex");
    if (r.nightBacklightIndex)
        r.nightBacklightIndex = BacklightLevels::sanitizeStoredIndex(*r.nightBacklightIndex);
    r.dialIsLeft = readValue<bool>(s, "DialIsLeft");
    r.isNightMode = readValue<bool>(s, "isNightMode");
    r.isCelsius = readValue<bool>(s, "isCelsius");
    r.battCutOff = readValue<int>(s, "BattCutOff");
    r.battSourceAddress = readValue<int>(s, "BattSourceAddress");
    r.staticIpAddress = readValue<QString>(s, "StaticIPAddress");
    r.subnetMask = readValue<QString>(s, "SubnetMask");
    s.endGroup();
    return r;
}

namespace {
QByteArray fileContent(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

bool SettingsFile::write(const DisplaySettings& v) const {
    QDir().mkpath(QFileInfo(m_path).path());
    const QByteArray before = fileContent(m_path);
    {
        QSettings s(m_path, QSettings::IniFormat);
        s.beginGroup(GROUP);
        s.setValue(QStringLiteral("Language"), v.language);
        s.setValue(QStringLiteral("BacklightTimeoutMins"), v.backlightTimeoutMins);
        s.setValue(QStringLiteral("DHCPMode"), v.dhcpMode);
        s.setValue(QStringLiteral("MFDProtocol"), v.mfdName);
        s.setValue(QStringLiteral("GyroscopeID"), v.gyroscopeId);
        s.setValue(QStringLiteral("Modbus"), v.modbus);
        s.setValue(QStringLiteral("DayBacklightScreenIndex"), v.dayBacklightIndex);
        s.setValue(QStringLiteral("NightBacklightScreenIndex"), v.nightBacklightIndex);
        s.setValue(QStringLiteral("DialIsLeft"), v.dialIsLeft);
        s.setValue(QStringLiteral("isNightMode"), v.isNightMode);
        s.setValue(QStringLiteral("isCelsius"), v.isCelsius);
        s.setValue(QStringLiteral("BattSourceAddress"), v.battSourceAddress);
        s.setValue(QStringLiteral("BattCutOff"), v.battCutOff);
        s.endGroup();
        s.sync();
        if (s.status() != QSettings::NoError) {
            qWarning() << "Could not write the settings file" << m_path;
            return false;
        }
    }
    // Unchanged settings are on the disk already; a flush costs the display tens of milliseconds.
    return fileContent(m_path) == before || flushToDisk();
}

bool SettingsFile::writeStaticNetwork(const QString& staticIp, const QString& subnetMask) const {
    QDir().mkpath(QFileInfo(m_path).path());
    {
        QSettings s(m_path, QSettings::IniFormat);
        s.beginGroup(GROUP);
        s.setValue(QStringLiteral("StaticIPAddress"), staticIp);
        s.setValue(QStringLiteral("SubnetMask"), subnetMask);
        s.endGroup();
        s.sync();
        if (s.status() != QSettings::NoError) {
            qWarning() << "Could not write the settings file" << m_path;
            return false;
        }
    }
    return flushToDisk();
}

bool SettingsFile::flushToDisk() const {
    // The display may lose power at any moment: the saved settings must be on the disk, not in a cache.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
