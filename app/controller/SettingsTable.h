#pragma once
// The display's own settings in the group "Settings" of the settings file, one row each. Reading,
// writing and the save that follows a change of a data-model item all walk this table, so every INI
// name is written once.

#include "AppController.h"
#include "AppDatabase.h"
#include "BacklightLevels.h"

#include <QString>

#include <array>
#include <limits>
#include <optional>

/// The settings, in the order of the rows below (the order in which they are read).
enum class Setting {
    Language,
    BacklightTimeoutMins,
    DhcpMode,
    MfdName,
    GyroscopeId,
    SpecVersion,
    Modbus,
    DayBacklightIndex,
    DeferEnclosureTimeoutSecs,
    NightBacklightIndex,
    DialIsLeft,
    IsNightMode,
    IsCelsius,
    BattCutOff,
    BattSourceAddress,
    StaticIpAddress,
    SubnetMask,
};

/// How a value is held in the file (and handed over in a QVariant of that type).
enum class SettingType { UInt, Int, Bool, Text };

/// Which save writes a setting.
enum class SettingSave {
    Display,  ///< every settings save rewrites it
    Network,  ///< the static network save writes it; the display's settings are read without it
    ReadOnly, ///< read at start-up, never written
};

struct SettingRow {
    Setting setting;
    const char* iniName;     ///< the key in the group "Settings"
    const QString* storeKey; ///< the data-model item the value is read into; null: the controller keeps it
    SettingType type;
    SettingSave save;
    qint64 defaultValue; ///< what a save writes when it has no value (bools 0 or 1; text rows empty)
    qint64 min;          ///< a number read outside [min, max] is taken as `outside`,
    qint64 max;          ///< or dropped with a warning when `outside` is empty
    std::optional<qint64> outside;
};

namespace settings {

constexpr qint64 kAny = std::numeric_limits<qint64>::max();
/// Seconds the defer timer can hold as milliseconds in an int.
constexpr qint64 kMaxTimerSecs = std::numeric_limits<int>::max() / 1000;
constexpr qint64 kLastLevel = BacklightLevels::LEVEL_INDEX_MAX;

// clang-format off
inline constexpr SettingRow kRows[] = {
    // setting                           INI name                     store item                            type               save                   default                                  min  max                                outside
    {Setting::Language,                  "Language",                  nullptr,                              SettingType::UInt, SettingSave::Display,  AppController::LANGUAGE_ENGLISH,         0,   AppController::LANGUAGE_CHINESE,   AppController::LANGUAGE_ENGLISH},
    {Setting::BacklightTimeoutMins,      "BacklightTimeoutMins",      &AppDatabase::appBacklightTimeoutMins, SettingType::UInt, SettingSave::Display, 0,                                       -kAny, kAny,                            {}},
    {Setting::DhcpMode,                  "DHCPMode",                  &AppDatabase::dhcpMode,               SettingType::Int,  SettingSave::Display,  0,                                       -kAny, kAny,                            {}},
    {Setting::MfdName,                   "MFDProtocol",               &AppDatabase::mfdName,                SettingType::Text, SettingSave::Display,  0,                                       -kAny, kAny,                            {}},
    {Setting::GyroscopeId,               "GyroscopeID",               &AppDatabase::gyroId,                 SettingType::Int,  SettingSave::Display,  0,                                       -kAny, kAny,                            {}},
    {Setting::SpecVersion,               "SpecVersion",               &AppDatabase::appSpecVersion,         SettingType::UInt, SettingSave::ReadOnly, 0,                                       -kAny, kAny,                            {}},
    {Setting::Modbus,                    "Modbus",                    &AppDatabase::modbusOnOff,            SettingType::Int,  SettingSave::Display,  0,                                       -kAny, kAny,                            {}},
    {Setting::DayBacklightIndex,         "DayBacklightScreenIndex",   nullptr,                              SettingType::Int,  SettingSave::Display,  BacklightLevels::DAY_DEFAULT_INDEX,      0,   kLastLevel - 1,                    kLastLevel},
    {Setting::DeferEnclosureTimeoutSecs, "DeferEnclosureTimeoutSecs", nullptr,                              SettingType::Int,  SettingSave::ReadOnly, 5,                                       0,   kMaxTimerSecs,                     {}},
    {Setting::NightBacklightIndex,       "NightBacklightScreenIndex", nullptr,                              SettingType::Int,  SettingSave::Display,  BacklightLevels::NIGHT_DEFAULT_INDEX,    0,   kLastLevel - 1,                    kLastLevel},
    {Setting::DialIsLeft,                "DialIsLeft",                &AppDatabase::isDialLeft,             SettingType::Bool, SettingSave::Display,  1,                                       -kAny, kAny,                            {}},
    {Setting::IsNightMode,               "isNightMode",               &AppDatabase::appIsNightMode,         SettingType::Bool, SettingSave::Display,  0,                                       -kAny, kAny,                            {}},
    {Setting::IsCelsius,                 "isCelsius",                 &AppDatabase::isTemperatureCelsius,   SettingType::Bool, SettingSave::Display,  0,                                       -kAny, kAny,                            {}},
    {Setting::BattCutOff,                "BattCutOff",                &AppDatabase::batteryCutOff,          SettingType::Int,  SettingSave::Display,  AppDatabase::BATTERY_CUT_OFF_DEFAULT,    -kAny, kAny,                            {}},
    {Setting::BattSourceAddress,         "BattSourceAddress",         &AppDatabase::batterySourceAddress,   SettingType::Int,  SettingSave::Display,  AppDatabase::BATTERY_NONE_CHOSEN,        -kAny, kAny,                            {}},
    {Setting::StaticIpAddress,           "StaticIPAddress",           nullptr,                              SettingType::Text, SettingSave::Network,  0,                                       -kAny, kAny,                            {}},
    {Setting::SubnetMask,                "SubnetMask",                nullptr,                              SettingType::Text, SettingSave::Network,  0,                                       -kAny, kAny,                            {}},
};
// clang-format on

constexpr std::size_t kCount = std::size(kRows);

constexpr bool rowsFollowTheEnum() {
    for (std::size_t i = 0; i < kCount; ++i)
        if (static_cast<std::size_t>(kRows[i].setting) != i)
            return false;
    return true;
}
static_assert(rowsFollowTheEnum(), "one row per Setting, in the enum's order");

constexpr const SettingRow& row(Setting setting) {
    return kRows[static_cast<std::size_t>(setting)];
}

} // namespace settings

/// One value per setting; an invalid QVariant where there is none.
class SettingValues {
public:
    QVariant& operator[](Setting setting) { return m_values[static_cast<std::size_t>(setting)]; }
    const QVariant& operator[](Setting setting) const { return m_values[static_cast<std::size_t>(setting)]; }
    bool operator==(const SettingValues& other) const { return m_values == other.m_values; }
    bool operator!=(const SettingValues& other) const { return !(*this == other); }

private:
    std::array<QVariant, settings::kCount> m_values;
};
