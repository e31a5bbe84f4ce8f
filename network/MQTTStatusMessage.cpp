#include "MQTTStatusMessage.h"

#include "AppDatabase.h"
#include "CompactJson.h"
#include "DisplayVersion.h"
#include "MQTTMessages.h"
#include "NetworkHost.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace mqtt {

namespace {

constexpr unsigned short kMaintenanceHoursDefault = 1000;
constexpr unsigned char kLatchStatusDefault = 3;

struct Context {
    AppDatabase& db;
    NetworkHost& host;
    bool isCelsius;
};

/// When a member is present.
enum class Shown {
    Always,
    Model9,        ///< "Gyro.GyroModel" is the model that reports encoder temperature and latch incursions
    VoltageSource, ///< the battery shown is the gyro's supply voltage ("Battery.SourceAddress" above 251)
    SocSource,     ///< the battery shown is an NMEA 2000 battery's state of charge
    HasLeds,       ///< the gyro has LEDs
    Overrides,     ///< "Gyro.IsOverrideAvailable"
    FerroboxKnown, ///< "Gyro.FX1Version" is not empty
    ServiceTool,   ///< "Gyro.ServiceToolSupported"
    ServiceToolPresent, ///< ... and "Gyro.ServiceToolPresent"
    CoolantTemperature, ///< ... supported and "Gyro.GlycolTempPresent"
    Count,
};
using Conditions = std::array<bool, static_cast<size_t>(Shown::Count)>;

using Read = JsonValue (*)(const Context&);

struct Member {
    const char* name;
    Shown shown;
    Read read;
};

// ---- Store reads through the typed getters --------------------------------------------------------------

template <typename Getter> struct GetterValue;
template <typename T> struct GetterValue<bool (AppDatabase::*)(T&) const> { using type = T; };

/// The item's value; `fallback` when the read fails.
template <auto Get> auto get(const AppDatabase& db, typename GetterValue<decltype(Get)>::type fallback = {}) {
    auto value = fallback;
    (db.*Get)(value);
    return value;
}

JsonValue jsonNumber(float value) {
    return static_cast<double>(value);
} // with the float's rounding
JsonValue jsonNumber(double value) {
    return value;
}
template <typename T> JsonValue jsonNumber(T value) {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    return static_cast<qint64>(value);
}

template <auto Get> JsonValue number(const Context& c) {
    return jsonNumber(get<Get>(c.db));
}
template <auto Get> JsonValue boolean(const Context& c) {
    return get<Get>(c.db);
}
/// A flag as the number 0 or 1.
template <auto Get> JsonValue flag(const Context& c) {
    return get<Get>(c.db) ? 1 : 0;
}
template <auto Get> JsonValue decimal(const Context& c) {
    return QString::number(get<Get>(c.db));
}
template <auto Get> JsonValue text(const Context& c) {
    return get<Get>(c.db);
}
template <auto Get> JsonValue temperature(const Context& c) {
    return temperatureText(static_cast<float>(get<Get>(c.db)), c.isCelsius);
}

/// An override reported as not in its normal state.
template <typename Override> bool isOn(Override state) {
    return static_cast<unsigned int>(state) != 0;
}

QString twoDigits(unsigned int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

AppDatabase::GYROOPMODE_T operationalMode(const AppDatabase& db) {
    return get<&AppDatabase::getGyroOperationalMode>(db);
}

bool isModel9(const AppDatabase& db) {
    return get<&AppDatabase::getGyroModel>(db) == AppDatabase::GYROMODEL_T::ModelWithLeds;
}

// ---- The members ---------------------------------------------------------------------------------------

// clang-format off
const Member kMembers[] = {
    {"boat_roll_angle", Shown::Always, number<&AppDatabase::getBoatRollAngle>},
    {"model", Shown::Always, [](const Context& c) -> JsonValue {
         return modelText(get<&AppDatabase::getGyroModelString>(c.db)); }},
    {"serial", Shown::Always, text<&AppDatabase::getGyroSerial>},
    {"gcm", Shown::Always, [](const Context& c) -> JsonValue {
         return gcmText(get<&AppDatabase::getGyroVersion>(c.db),
                        get<&AppDatabase::getGyroVersionReducedHCML>(c.db)); }},
    {"display", Shown::Always, [](const Context&) -> JsonValue { return display_version::fullText(); }},
    {"drive1", Shown::Always, text<&AppDatabase::getInverterSoftwareString>},
    {"drive2", Shown::Always, [](const Context& c) -> JsonValue {
         return QStringLiteral("%1.%2 / %3")
             .arg(get<&AppDatabase::getInverterMajorVersion>(c.db) & 0xFF)
             .arg(twoDigits(get<&AppDatabase::getInverterMinorVersion>(c.db) & 0xFF))
             .arg(get<&AppDatabase::getInverterModel>(c.db) & 0xFF); }},
    {"imu", Shown::Always, [](const Context& c) -> JsonValue {
         const unsigned int version = get<&AppDatabase::getImuSoftwareVersion>(c.db);
         return QStringLiteral("%1.%2").arg(version >> 8).arg(twoDigits(version & 0xFF)); }},
    {"lic", Shown::Always, [](const Context& c) -> JsonValue {
         return static_cast<qint64>(latchIncursions(get<&AppDatabase::getGyroPositiveLatchIncursions>(c.db),
                                                    get<&AppDatabase::getGyroNegativeLatchIncursions>(c.db),
                                                    isModel9(c.db))); }},
    {"tcml", Shown::Always, decimal<&AppDatabase::getGyroTCML>},
    {"pvmo", Shown::Always, number<&AppDatabase::getGyroPVMO>},
    {"checksums", Shown::Always, [](const Context& c) -> JsonValue {
         const auto checksum = [](const char* name, unsigned int crc) {
             CompactJsonObject file;
             file.add("fname", QLatin1String(name));
             file.add("hash", QString::number(crc, 16));
             return JsonValue(file);
         };
         return JsonValue::array({checksum("app_space", get<&AppDatabase::getAppSpaceCRC>(c.db)),
                                  checksum("calib_space", get<&AppDatabase::getCalibSpaceCRC>(c.db))}); }},
    {"encoder_temp", Shown::Model9, temperature<&AppDatabase::getEncoderTemp>},
    {"maintenance_hours", Shown::Always, [](const Context& c) -> JsonValue {
         return get<&AppDatabase::getGyroMaintenanceHours>(c.db, kMaintenanceHoursDefault); }},
    {"maint_supported", Shown::Always, boolean<&AppDatabase::getMaintenanceSupported>},
    {"power_available", Shown::Always, flag<&AppDatabase::getPowerAvailable>},
    {"stabilize_available", Shown::Always, boolean<&AppDatabase::getStabilizationAvailable>},
    {"progress_bar_available", Shown::Always, boolean<&AppDatabase::getProgressBarAvailable>},
    {"progress_bar_percentage", Shown::Always, number<&AppDatabase::getGyroMotorSpeedPercent>},
    {"power_enabled", Shown::Always, [](const Context& c) -> JsonValue {
         return operationalMode(c.db) != AppDatabase::GYROOPMODE_T::Stop ? 1 : 0; }},
    {"stabilize_enabled", Shown::Always, [](const Context& c) -> JsonValue {
         return operationalMode(c.db) == AppDatabase::GYROOPMODE_T::StabiliseOn ? 1 : 0; }},
    {"battery_displayed", Shown::Always, number<&AppDatabase::getBatteryDisplayed>},
    {"battery_segments", Shown::VoltageSource, number<&AppDatabase::getGyroBatteryIconSegments>},
    {"battery_voltage", Shown::VoltageSource, number<&AppDatabase::getGyroECUP>},
    {"battery_soc_segments", Shown::SocSource, number<&AppDatabase::getNMEABatteryIconSegments>},
    {"battery_soc", Shown::SocSource, [](const Context& c) -> JsonValue {
         AppDatabase::NMEA_BATTERY_SOC soc;
         c.db.getNMEABatterySoc(soc); // not available (255) once older than its validity
         return soc.soc; }},
    {"active_alarm_history", Shown::Always, [](const Context& c) -> JsonValue {
         return get<&AppDatabase::getGyroHistoryFaultCount>(c.db) != 0 ? 1 : 0; }},
    {"quellmark_instance", Shown::Always, [](const Context& c) -> JsonValue { return instanceNumber(c.db); }},
    {"gyro_angle", Shown::Always, number<&AppDatabase::getGyroAngle>},
    {"flywheel_speed", Shown::Always, number<&AppDatabase::getGyroMotorSpeed>},
    {"flywheel_min_speed", Shown::Always, number<&AppDatabase::getGyroQuietSpeed>},
    {"flywheel_max_speed", Shown::Always, number<&AppDatabase::getGyroMaximumSpeed>},
    {"flywheel_crt_selected_speed", Shown::Always, number<&AppDatabase::getGyroSpeedMode>},
    {"graph_is_dial_left", Shown::Always, flag<&AppDatabase::getIsDialLeft>},
    {"drive_current", Shown::Always, number<&AppDatabase::getGyroMotorCurrent>},
    {"run_hours", Shown::Always, number<&AppDatabase::getGyroRunHours>},
    {"sea_hours", Shown::Always, number<&AppDatabase::getGyroSeaHours>},
    {"enclosure_pressure", Shown::Always, [](const Context& c) -> JsonValue {
         return enclosurePressureText(get<&AppDatabase::getGyroEnclosureVacuum>(c.db),
                                      c.host.isDeferEncoderTimerActive()); }},
    {"pva_g1", Shown::Always, decimal<&AppDatabase::getLess1G>},
    {"pva_3g4", Shown::Always, decimal<&AppDatabase::get_3to4G>},
    {"pva_4g5", Shown::Always, decimal<&AppDatabase::get_4to5G>},
    {"pva_5g6", Shown::Always, decimal<&AppDatabase::get_5to6G>},
    {"pva_6g7", Shown::Always, decimal<&AppDatabase::get_6to7G>},
    {"pva_7g", Shown::Always, decimal<&AppDatabase::getmore7G>},
    {"drive_temperature", Shown::Always, temperature<&AppDatabase::getGyroDriveTemperature>},
    {"temp_is_celsius", Shown::Always, [](const Context& c) -> JsonValue { return c.isCelsius ? 1 : 0; }},
    {"language", Shown::Always, [](const Context& c) -> JsonValue {
         return static_cast<int>(c.host.getLanguageIndex() & 0xFF); }},
    {"night_mode", Shown::Always, flag<&AppDatabase::getAppIsNightMode>},
    {"brightness_level", Shown::Always, [](const Context& c) -> JsonValue {
         return static_cast<qint64>(c.host.getValueOfLcdSlider()); }},
    {"has_leds", Shown::Always, [](const Context& c) -> JsonValue { return c.host.doesGyroHaveLEDs(); }},
    {"qx_led_brightness", Shown::HasLeds, [](const Context& c) -> JsonValue {
         return c.host.getQxLedBrightness(); }},
    {"override_available", Shown::Always, boolean<&AppDatabase::getGyroIsOverrideAvailable>},
    {"override_list", Shown::Overrides, [](const Context& c) -> JsonValue {
         using Db = AppDatabase;
         CompactJsonObject overrides;
         overrides.add("brake_override", isOn(get<&Db::getGyroBrakeServiceStatus>(c.db)));
         overrides.add("glycol_override", isOn(get<&Db::getGyroGlycolPumpServiceStatus>(c.db)));
         overrides.add("seawater_override", isOn(get<&Db::getGyroSeawaterPumpServiceStatus>(c.db)));
         overrides.add("engage_latch", get<&Db::getGyroLatchServiceStatus>(c.db, kLatchStatusDefault));
         return JsonValue(overrides); }},
    {"angle_calibration_complete", Shown::Always, boolean<&AppDatabase::getGyroAngleCalibrationComplete>},
    {"synch_leds_enabled", Shown::Always, boolean<&AppDatabase::getAppSyncLEDsEnabled>},
    {"synch_leds_available", Shown::Always, boolean<&AppDatabase::getAppSyncLEDsAvailable>},
    {"ferrobox_version", Shown::FerroboxKnown, text<&AppDatabase::getFx1Version>},
    {"drive_type", Shown::ServiceTool, flag<&AppDatabase::getDriveType>},
    {"drive_current_in", Shown::ServiceTool, number<&AppDatabase::getDriveCurrent>},
    {"drive_voltage_in", Shown::ServiceTool, number<&AppDatabase::getDriveVoltage>},
    {"service_tool_present", Shown::ServiceTool, boolean<&AppDatabase::getServiceToolPresent>},
    {"drive_input_power", Shown::ServiceToolPresent, number<&AppDatabase::getDriveInputPower>},
    {"last_spool_time", Shown::ServiceToolPresent, number<&AppDatabase::getLastSpoolTime>},
    {"last_ss_power", Shown::ServiceToolPresent, number<&AppDatabase::getLastSSPower>},
    {"coast_power", Shown::ServiceToolPresent, number<&AppDatabase::getCoastPower>},
    {"prop_valve_neg_int_fb", Shown::ServiceToolPresent, number<&AppDatabase::getPropValveNegIntFeedback>},
    {"prop_valve_pos_int_fb", Shown::ServiceToolPresent, number<&AppDatabase::getPropValvePosIntFeedback>},
    {"coolant_temp", Shown::CoolantTemperature, temperature<&AppDatabase::getGlycolTemperature>},
};
// clang-format on

Conditions conditions(const Context& c) {
    const AppDatabase& db = c.db;
    const bool toolSupported = get<&AppDatabase::getServiceToolSupported>(db);
    const bool voltageSource = get<&AppDatabase::getBatterySourceAddress>(
                                   db, AppDatabase::BATTERY_NONE_CHOSEN) > AppDatabase::BATTERY_LAST_ADDRESS;
    Conditions shown{};
    const auto set = [&shown](Shown when, bool value) { shown[static_cast<size_t>(when)] = value; };
    set(Shown::Always, true);
    set(Shown::Model9, isModel9(db));
    set(Shown::VoltageSource, voltageSource);
    set(Shown::SocSource, !voltageSource);
    set(Shown::HasLeds, c.host.doesGyroHaveLEDs());
    set(Shown::Overrides, get<&AppDatabase::getGyroIsOverrideAvailable>(db));
    set(Shown::FerroboxKnown, !get<&AppDatabase::getFx1Version>(db).isEmpty());
    set(Shown::ServiceTool, toolSupported);
    set(Shown::ServiceToolPresent, toolSupported && get<&AppDatabase::getServiceToolPresent>(db));
    set(Shown::CoolantTemperature, toolSupported && get<&AppDatabase::getGlycolTempPresent>(db));
    return shown;
}

/// The members in name order, as the message lists them.
const std::array<const Member*, std::size(kMembers)>& membersByName() {
    static const auto sorted = [] {
        std::array<const Member*, std::size(kMembers)> members{};
        std::transform(std::begin(kMembers), std::end(kMembers), members.begin(),
                       [](const Member& member) { return &member; });
        std::sort(members.begin(), members.end(),
                  [](const Member* a, const Member* b) { return std::strcmp(a->name, b->name) < 0; });
        return members;
    }();
    return sorted;
}

} // namespace

QByteArray statusMessage(AppDatabase& db, NetworkHost& host) {
    const Context context{db, host, get<&AppDatabase::getIsTemperatureCelsius>(db)};
    const Conditions shown = conditions(context);
    CompactJsonObject status;
    for (const Member* member : membersByName())
        if (shown[static_cast<size_t>(member->shown)])
            status.add(member->name, member->read(context));
    return status.text();
}

QString modelText(const QString& model) {
    const int nul = model.indexOf(QChar(0));
    return nul < 0 ? model : model.left(nul);
}

QString gcmText(quint16 version, quint8 reducedHcml) {
    const QString text = QStringLiteral("%1.%2").arg(version >> 8).arg(twoDigits(version & 0xFF));
    return reducedHcml == 0xFF ? text : QStringLiteral("%1.%2").arg(text, twoDigits(reducedHcml));
}

QString temperatureText(float celsius, bool isCelsius) {
    const float value = isCelsius ? celsius : celsius * 1.8f + 32.0f;
    return QStringLiteral("%1\u00B0 %2")
        .arg(static_cast<double>(value), 0, 'f', 1)
        .arg(QLatin1Char(isCelsius ? 'C' : 'F'));
}

quint32 latchIncursions(quint32 positive, quint32 negative, bool modelCountsThem) {
    const quint32 larger = qMax(positive, negative);
    constexpr quint32 notAvailable = AppDatabase::LATCH_INCURSIONS_NOT_AVAILABLE;
    return modelCountsThem && larger >= 1 && larger < notAvailable ? larger : notAvailable;
}

QString enclosurePressureText(quint32 vacuum, bool withheld) {
    constexpr quint32 notAvailable = AppDatabase::VACUUM_NOT_AVAILABLE;
    return QString::number(withheld || vacuum >= notAvailable ? notAvailable : vacuum);
}

} // namespace mqtt
