#pragma once
// The display's own settings: the INI file "/app/data/config/settings.<program name>", group
// "Settings". Reading clamps what the program cannot use; every save rewrites all display keys and
// flushes the file to the disk.

#include <QString>

#include <optional>

/// What the file holds; a key absent from the file stays empty.
struct StoredSettings {
    std::optional<unsigned int> language;             ///< "Language"; 7 or more is read as 0 (English)
    std::optional<unsigned int> backlightTimeoutMins; ///< "BacklightTimeoutMins"
    std::optional<int> dhcpMode;                      ///< "DHCPMode"
    std::optional<QString> mfdName;                   ///< "MFDProtocol" (holds the MFD's name)
    std::optional<int> gyroscopeId;                   ///< "GyroscopeID"
    std::optional<unsigned int> specVersion;          ///< "SpecVersion" (read only)
    std::optional<int> modbus;                        ///< "Modbus"
    std::optional<int> dayBacklightIndex;             ///< "DayBacklightScreenIndex"; outside 0..18 read as 19
    std::optional<int> deferEnclosureTimeoutSecs;     ///< "DeferEnclosureTimeoutSecs" (read only)
    std::optional<int> nightBacklightIndex;           ///< "NightBacklightScreenIndex"; as for day
    std::optional<bool> dialIsLeft;                   ///< "DialIsLeft"
    std::optional<bool> isNightMode;                  ///< "isNightMode"
    std::optional<bool> isCelsius;                    ///< "isCelsius"
    std::optional<int> battCutOff;                    ///< "BattCutOff"
    std::optional<int> battSourceAddress;             ///< "BattSourceAddress"
    std::optional<QString> staticIpAddress;           ///< "StaticIPAddress"
    std::optional<QString> subnetMask;                ///< "SubnetMask"
};

/// The display keys every save writes.
struct DisplaySettings {
    unsigned int language = 0;
    unsigned int backlightTimeoutMins = 0;
    int dhcpMode = 0;
    QString mfdName;
    int gyroscopeId = 0;
    int modbus = 0;
    int dayBacklightIndex = 19;
    int nightBacklightIndex = 2;
    bool dialIsLeft = true;
    bool isNightMode = false;
    bool isCelsius = false;
    int battSourceAddress = 252;
    int battCutOff = 20;
};

class SettingsFile {
public:
    /// "<device root>/app/data/config/settings." followed by the running program's file name.
    static QString defaultPath();

    explicit SettingsFile(QString path = defaultPath());

    const QString& path() const { return m_path; }
    StoredSettings read() const;
    /// Writes the thirteen display keys; false when the file could not be written.
    bool write(const DisplaySettings& settings) const;
    /// Writes "StaticIPAddress" and "SubnetMask".
    bool writeStaticNetwork(const QString& staticIp, const QString& subnetMask) const;

private:
    bool flushToDisk() const;

    QString m_path;
};
