#include "MQTTRequestDecoder.h"

#include "AppDatabase.h"
#include "ErrorText.h"
#include "JsonInput.h"
#include "LimitedLog.h"
#include "MQTTTopics.h"
#include "NetworkHost.h"

#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>

#include <climits>
#include <cmath>
#include <optional>

namespace {

/// How a member's value is read. A value of another JSON type is refused, never read as a default.
enum class Kind {
    WholeNumber, ///< a JSON number without fraction, within int
    Boolean,     ///< JSON true or false
    Presence,    ///< any value: only the member's presence counts
};

enum class Scope { AnyRequestTopic, OwnRequestTopicOnly };

constexpr int kLogValueChars = 40;

bool isWholeNumber(const QJsonValue& value) {
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::isfinite(number) && std::trunc(number) == number && number >= INT_MIN && number <= INT_MAX;
}

bool accepts(Kind kind, const QJsonValue& value) {
    switch (kind) {
    case Kind::WholeNumber:
        return isWholeNumber(value);
    case Kind::Boolean:
        return value.isBool();
    case Kind::Presence:
        return true;
    }
    return false;
}

const char* kindText(Kind kind) {
    return kind == Kind::WholeNumber ? "a whole number" : kind == Kind::Boolean ? "true or false" : "present";
}

std::optional<AppDatabase::GYROOPMODE_T> runningMode(AppDatabase::GYROOPMODE_T mode) {
    using Mode = AppDatabase::GYROOPMODE_T;
    return mode == Mode::Run || mode == Mode::StabiliseOn || mode == Mode::StabiliseOff ? std::optional(mode)
                                                                                        : std::nullopt;
}

} // namespace

struct MQTTRequestDecoder::MemberRow {
    const char* name;
    Kind kind;
    Scope scope;
    void (*act)(MQTTRequestDecoder&, const QJsonValue&);
};

MQTTRequestDecoder::MQTTRequestDecoder(NetworkHost& host, const QString& ownRequestTopic, Publisher publisher)
    : m_host(host), m_db(*host.getDatabase()), m_publisher(std::move(publisher)),
      m_routes{{{QLatin1String(mqtt::TOPIC_REQUEST_GLOBAL), &MQTTRequestDecoder::decodeGlobalRequest},
                {ownRequestTopic, &MQTTRequestDecoder::decodeOwnRequest},
                {QLatin1String(mqtt::TOPIC_NETWORK_CONFIG), &MQTTRequestDecoder::decodeNetworkConfigRequest},
                {QLatin1String(mqtt::TOPIC_BATTERY_CONFIG), &MQTTRequestDecoder::decodeBattConfigRequest}}} {}

void MQTTRequestDecoder::decodeMsg(const QString& topic, const QByteArray& payload) {
    for (const TopicRoute& route : m_routes) {
        if (route.topic != topic)
            continue;
        if (payload.size() > MAX_PAYLOAD_BYTES) {
            reject(QStringLiteral("%1 bytes on %2 dropped: more than %3")
                       .arg(payload.size())
                       .arg(topic)
                       .arg(MAX_PAYLOAD_BYTES));
            return;
        }
        const JsonInput::Parsed parsed = JsonInput::parseObject(payload);
        if (!parsed.object) {
            reject(QStringLiteral("payload on %1 dropped: %2").arg(topic, parsed.problem));
            return;
        }
        // Only now: a flood of bad payloads must not write a line each. Nor may a flood of good ones: the
        // lines of one message pass or are held back together.
        uint64_t heldBack = 0;
        m_traced = m_traceLog.allow(heldBack);
        TRACE(m_traced).noquote() << "RXed topic : " + topic +
                                         QString::fromStdString(VUZO::host::heldBackNote(heldBack));
        (this->*route.decode)(*parsed.object);
        return;
    }
}

void MQTTRequestDecoder::decodeGlobalRequest(const QJsonObject& request) {
    decodeMsgRequest(request, true);
}

void MQTTRequestDecoder::decodeOwnRequest(const QJsonObject& request) {
    decodeMsgRequest(request, false);
}

void MQTTRequestDecoder::decodeMembers(const MemberRow* rows, size_t count, const QJsonObject& object,
                                       bool isOwnTopic) {
    for (size_t i = 0; i < count; ++i) {
        const MemberRow& row = rows[i];
        const auto member = object.constFind(QLatin1String(row.name));
        if (member == object.constEnd() || (row.scope == Scope::OwnRequestTopicOnly && !isOwnTopic))
            continue;
        if (!accepts(row.kind, *member)) {
            reject(QStringLiteral("\"%1\" ignored: %2 is not %3")
                       .arg(row.name, JsonInput::shortText(*member, kLogValueChars), kindText(row.kind)));
            continue;
        }
        row.act(*this, *member);
    }
}

void MQTTRequestDecoder::decodeMsgRequest(const QJsonObject& request, bool isGlobal) {
    using D = MQTTRequestDecoder;
    using Db = AppDatabase;
    // In this order; each member present is acted on by itself.
    // clang-format off
    static const MemberRow kMembers[] = {
        {"refresh_interval", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             const int period = v.toInt();
             if (period < MIN_STATUS_PERIOD_MS || period > MAX_STATUS_PERIOD_MS)
                 return d.reject(QStringLiteral("\"refresh_interval\" %1 ignored: not %2 to %3 ms")
                                     .arg(period).arg(MIN_STATUS_PERIOD_MS).arg(MAX_STATUS_PERIOD_MS));
             d.m_publisher.setStatusPeriod(period); }},
        {"power", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             TRACE(d.m_traced) << "RXed " << "power";
             d.decodeMsgRequestPower(v.toInt()); }},
        {"resetAlarm", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             TRACE(d.m_traced) << "RXed " << "resetAlarm";
             d.decodeResetAlarm(v.toInt()); }},
        {"stabilize", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             TRACE(d.m_traced) << "RXed " << "stabilize" << " request";
             d.decodeMsgRequestStabilize(v.toInt()); }},
        {"flywheel_speed", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             const int speed = v.toInt();
             if (speed != 0 && speed != 1)
                 return d.reject(QStringLiteral("MQTT:request:flywheel-speed - Undefined value %1").arg(speed));
             d.m_host.requestSpeedModeService(static_cast<Db::GYROSPEEDMODE_T>(speed)); }},
        {"brake_override", Kind::Boolean, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             d.m_host.requestGyroBrakeService(v.toBool() ? Db::GYROBRAKESERVICE_T::Override
                                                         : Db::GYROBRAKESERVICE_T::Normal); }},
        {"engage_latch", Kind::Boolean, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             d.m_host.requestGyroEngageLatch(v.toBool()); }},
        {"glycol_override", Kind::Boolean, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             d.m_host.requestGyroGlycolPumpService(v.toBool() ? Db::GYROGLYCOLPUMPSERVICE_T::Override
                                                              : Db::GYROGLYCOLPUMPSERVICE_T::Normal); }},
        {"seawater_override", Kind::Boolean, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             d.m_host.requestGyroSeawaterPumpService(v.toBool() ? Db::GYROSEAWATERPUMPSERVICE_T::Override
                                                                : Db::GYROSEAWATERPUMPSERVICE_T::Normal); }},
        {"synch_leds_enabled", Kind::Boolean, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             d.m_host.requestSynchronizeBrightnessStateChange(v.toBool()); }},
        {"reset_maintenance", Kind::Presence, Scope::AnyRequestTopic, [](D& d, const QJsonValue&) {
             d.m_host.resetMaintenanceHours(); }},
        {"reset_int_terms", Kind::Presence, Scope::AnyRequestTopic, [](D& d, const QJsonValue&) {
             d.m_host.resetIntegratorTerminals(); }},
        {"angle_sensor_calibrated", Kind::Boolean, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             d.m_host.confirmAngleSensorCalibrated(v.toBool()); }},
        {"dial_change", Kind::Presence, Scope::AnyRequestTopic, [](D& d, const QJsonValue&) {
             bool left = false;
             if (d.m_db.getIsDialLeft(left))
                 d.m_db.setIsDialLeft(!left); }},
        {"temp_unit_change", Kind::Presence, Scope::AnyRequestTopic, [](D& d, const QJsonValue&) {
             bool celsius = false;
             if (d.m_db.getIsTemperatureCelsius(celsius))
                 d.m_db.setIsTemperatureCelsius(!celsius); }},
        {"night_mode_change", Kind::Presence, Scope::AnyRequestTopic, [](D& d, const QJsonValue&) {
             TRACE(d.m_traced) << "Day/Night button clicked on Web App";
             bool night = false;
             if (d.m_db.getAppIsNightMode(night))
                 d.m_host.requestNightModeChange(!night); }},
        {"brightness_change", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             TRACE(d.m_traced) << "Backlight Brightness MQTT Value " << v.toInt();
             d.m_host.externalRequestLocalBacklightChange(static_cast<unsigned int>(qBound(0, v.toInt(), 100))); }},
        {"qx_led_brightness", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             const int percent = qBound(0, v.toInt(), 100);
             d.m_host.externalRequestQxLedChange(static_cast<unsigned int>(percent));
             TRACE(d.m_traced) << "LED Brightness MQTT Value " << percent; }},
        {"language", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             const int language = v.toInt();
             if (language < 0 || language > LAST_LANGUAGE)
                 return d.reject(QStringLiteral("\"language\" %1 ignored: not 0 to %2").arg(language).arg(LAST_LANGUAGE));
             d.m_host.setLanguage(static_cast<unsigned int>(language)); }},
        {"alarm_history", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             if (v.toInt() != 1)
                 return d.reject(QStringLiteral("\"alarm_history\" %1 ignored: only 1 asks").arg(v.toInt()));
             d.m_publisher.publishAlarmHistory(); }},
        {"clear_alarm_history", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             if (v.toInt() != 1)
                 return d.reject(QStringLiteral("\"clear_alarm_history\" %1 ignored: only 1 asks").arg(v.toInt()));
             d.m_host.requestGyroFaultHistoryClear(); }},
        {"reset_latch_mech_warning", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             if (v.toInt() != 1)
                 return d.reject(QStringLiteral("\"reset_latch_mech_warning\" %1 ignored: only 1 asks").arg(v.toInt()));
             d.m_host.requestClearLatchWarning(); }},
        {"clear_active_fault", Kind::WholeNumber, Scope::OwnRequestTopicOnly, [](D& d, const QJsonValue& v) {
             d.decodeMsgRequestClearActiveFault(v.toInt()); }},
    };
    // clang-format on
    TRACE(m_traced) << "Request topic received";
    decodeMembers(kMembers, std::size(kMembers), request, !isGlobal);
}

void MQTTRequestDecoder::decodeNetworkConfigRequest(const QJsonObject& request) {
    TRACE(m_traced) << "RXed NetConfig topic";
    // The controller checks the object and acts (rewrite, restart, reboot) only on a valid one.
    m_host.reconfigureNetworkSettings(request);
}

void MQTTRequestDecoder::decodeBattConfigRequest(const QJsonObject& request) {
    using D = MQTTRequestDecoder;
    // clang-format off
    static const MemberRow kMembers[] = {
        {"batt-threshold", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             // Clamped as an int, then narrowed: 266 is 30, not its low byte 10.
             const auto cutOff = static_cast<unsigned char>(
                 qBound<int>(AppDatabase::BATTERY_CUT_OFF_MIN, v.toInt(), AppDatabase::BATTERY_CUT_OFF_MAX));
             d.m_db.setBatteryCutOff(cutOff);
             TRACE(d.m_traced) << "Lithium Cut Off " << cutOff; }},
        {"batt-sa", Kind::WholeNumber, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             const int address = v.toInt();
             if (address < 0 || address > 255)
                 return d.reject(QStringLiteral("\"batt-sa\" %1 ignored: not 0 to 255").arg(address));
             d.m_db.setBatterySourceAddress(static_cast<unsigned char>(address));
             TRACE(d.m_traced) << "Use source address " << address;
             d.m_db.setBatteryAlertStatus(AppDatabase::BATTERY_ALERT_NONE); }},
        {"soc_low_reset", Kind::Presence, Scope::AnyRequestTopic, [](D& d, const QJsonValue& v) {
             TRACE(d.m_traced) << "Batt Low Reset recevied " << v;
             unsigned char status = 0;
             d.m_db.getBatterySocLowStatus(status);
             d.m_db.setBatterySocLowStatus(status | AppDatabase::SOC_LOW_ACKNOWLEDGED); }},
    };
    // clang-format on
    TRACE(m_traced) << "RXed BattConfig topic";
    decodeMembers(kMembers, std::size(kMembers), request, false);
}

void MQTTRequestDecoder::decodeMsgRequestPower(int value) {
    using Mode = AppDatabase::GYROOPMODE_T;
    Mode mode = Mode::Stop;
    m_db.getGyroOperationalMode(mode);
    TRACE(m_traced) << "decodeMsgRequestPower";
    if (value == 0) {
        TRACE(m_traced) << "Power Off request";
        if (!runningMode(mode)) {
            TRACE(m_traced) << "Opmode STOP/Default. Doing nothing";
            return;
        }
        TRACE(m_traced) << "OpMode is running sending STOP";
        m_host.requestGyroOperationalMode(Mode::Stop);
    } else if (value == 1 || value == 2) {
        TRACE(m_traced) << "Power On Request " << value;
        if (mode != Mode::Stop) {
            TRACE(m_traced) << "Running so doing nothing";
            return;
        }
        TRACE(m_traced) << "OpMode STOPPED so requesting RUN";
        m_host.requestGyroOperationalMode(Mode::Run);
    } else {
        reject(QStringLiteral("MQTT:request:power - Undefined value %1").arg(value));
    }
}

void MQTTRequestDecoder::decodeMsgRequestStabilize(int value) {
    using Mode = AppDatabase::GYROOPMODE_T;
    Mode mode = Mode::Stop;
    m_db.getGyroOperationalMode(mode);
    if (value == 0) {
        if (mode == Mode::StabiliseOn)
            m_host.requestGyroOperationalMode(Mode::StabiliseOff);
    } else if (value == 1) {
        if (mode == Mode::StabiliseOff)
            m_host.requestGyroOperationalMode(Mode::StabiliseOn);
    } else {
        reject(QStringLiteral("MQTT:request:stablize - Undefined value %1").arg(value));
    }
}

void MQTTRequestDecoder::decodeResetAlarm(int value) {
    unsigned int count = 0;
    m_db.getActiveAlarmCount(count);
    if (count != 0) {
        QList<AppDatabase::ACTIVE_ALARMS_T> alarms;
        m_db.getActiveAlarms(alarms);
        TRACE(m_traced) << "We have " << alarms.size() << " active alarms";
        bool urgent = false;
        for (const auto& alarm : alarms) {
            if (alarm.code == ErrorText::CODE_LATCH_MECH_WARNING) {
                TRACE(m_traced) << "One of them is Latch Mech Warning";
                m_host.requestClearLatchWarning();
            }
            // Faults and warnings (and codes the table does not know) are reset by a power request.
            const unsigned int type = ErrorText::getAlarmType(alarm.code);
            if (type == ErrorText::ALARM_TYPE_UNKNOWN || type == ErrorText::ALARM_TYPE_GENERAL ||
                type == ErrorText::ALARM_TYPE_WARNING) {
                TRACE(m_traced) << "There are active Alarm and/or Warnings";
                urgent = true;
            }
        }
        if (urgent) {
            TRACE(m_traced) << "List contains urgent alarms so we should reset using Request power";
            decodeMsgRequestPower(value);
        } else {
            TRACE(m_traced) << "We do not have urgent alarms";
            TRACE(m_traced) << "Any notices should not be reset by sending Power request to Gyro";
        }
    }
    clearReminders();
}

void MQTTRequestDecoder::clearReminders() {
    static const struct {
        unsigned int code;
        void (AppDatabase::*dismiss)(bool);
    } kReminders[] = {
        {ErrorText::CODE_RINSE_REMINDER, &AppDatabase::setRinseDismissed},
        {ErrorText::CODE_MAINTENANCE_REMINDER, &AppDatabase::setMaintenanceDismissed},
        {ErrorText::CODE_REGISTRATION_REMINDER, &AppDatabase::setRegistrationDismissed},
        {ErrorText::CODE_ANGLE_SENSOR_CALIBRATE_REMINDER, &AppDatabase::setAngleSensorCalibrateDismissed},
    };
    QList<AppDatabase::ACTIVE_ALARMS_T> reminders;
    m_db.getActiveReminders(reminders);
    for (const auto& reminder : kReminders) {
        const AppDatabase::ACTIVE_ALARMS_T entry{static_cast<quint16>(reminder.code)};
        if (reminders.removeAll(entry) > 0)
            (m_db.*reminder.dismiss)(true);
    }
    m_db.setActiveReminders(reminders);
    TRACE(m_traced) << "Reminders cleared";
}

void MQTTRequestDecoder::decodeMsgRequestClearActiveFault(int value) {
    if (value != 0) {
        reject(QStringLiteral("MQTT:request:clear-active-fault - Undefined value %1").arg(value));
        return;
    }
    QList<AppDatabase::ACTIVE_ALARMS_T> alarms;
    m_db.getActiveAlarms(alarms);
    if (!alarms.isEmpty())
        m_host.requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Run);
}

void MQTTRequestDecoder::reject(const QString& what) {
    warnLimited(m_rejectLog, QStringLiteral("MQTT: ") + what);
}
