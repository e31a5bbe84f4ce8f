#pragma once
// The chart-plotter (MFD) preference file "/app/data/config/mfd_preferences.ini" that lies on the
// device: one INI group per MFD, named after it. Read only, as plain text (PlainIni.h).
//
// Also the address rules that the controller derives from a group: the default static address of this
// display (one address per gyro id) and the addressing mode.

#include <QString>
#include <QStringList>

#include <optional>

/// The keys of one MFD's group; a key absent from the file stays empty (flags: false).
struct MfdGroup {
    std::optional<int> quellmarkIdAsServer;   ///< "quellmark_id_as_server"
    std::optional<QString> ipMode;            ///< "ip_mode": "static", "dynamic" or "dhcp_server"
    bool setIpAddressOnQuellmarkId = false;   ///< "set_ip_address_on_quellmark_id"
    std::optional<QString> defaultIpAddress;  ///< "default_ip_address"
    std::optional<QString> seedIpAddress;     ///< "multigyro_seed_ip_address": the address of gyro id 1
    std::optional<QString> defaultSubnetMask; ///< "default_subnet_mask"
    bool modbusAlarms = false;                ///< "modbus_alarms"
    bool hideIpSettingsControl = false;       ///< "hide_ip_settings_control"
    std::optional<bool> modifiable;           ///< "modifiable": whether the addressing mode may be chosen
};

class MfdPreferences {
public:
    static constexpr const char* DEVICE_PATH = "/app/data/config/mfd_preferences.ini";
    /// The address used when no MFD group or default address gives one.
    static constexpr const char* FALLBACK_IP_ADDRESS = "172.16.102.1";
    /// The mask that goes with it, used when no MFD group gives a default mask.
    static constexpr const char* FALLBACK_SUBNET_MASK = "255.255.0.0";

    /// The file under the device root.
    MfdPreferences();
    explicit MfdPreferences(const QString& path);

    /// The group names, as the INI reader lists them (empty when the file is missing).
    QStringList groupNames() const;
    /// The first group whose name equals `mfdName` exactly (case-sensitive).
    std::optional<MfdGroup> group(const QString& mfdName) const;

    /// The default static address of the display with gyro id `gyroId`: the group's default address,
    /// plus the gyro id when the group asks for it (from the seed address for ids above 0).
    /// Empty when the configured base is not IPv4 text. Its trace and warnings are rate-limited.
    static QString defaultIpAddress(const std::optional<MfdGroup>& group, quint8 gyroId);
    /// The static address for ip_mode "static": default address (+ gyro id when asked), no seed;
    /// empty without a default address.
    static QString staticIpAddress(const MfdGroup& group, quint8 gyroId);
    /// The addressing mode that "quellmark_id_as_server" gives the display with gyro id `gyroId`: 0 (it
    /// runs the DHCP server) when the key's low 8 bits are the id, else 1 (a DHCP client); nothing
    /// without the key.
    static std::optional<int> modeByServerId(const MfdGroup& group, quint8 gyroId);

private:
    QString m_path;
};
