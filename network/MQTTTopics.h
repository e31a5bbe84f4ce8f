#pragma once
// The display's MQTT topics on its own broker, all under the root "quellmark". The fixed names are
// shared by every display; status, roll and alarm history carry the display's instance number (gyro id
// + 1, in 8 bits) and the own request topic the request identifier ("Gyro.ModelIdentifier", 1 on every
// display). Both are taken once, when the interface starts: a later change of the gyro id shows in the
// payloads at once but in the topics only after a restart.

#include <QString>
#include <QtGlobal>

namespace mqtt {

constexpr char TOPIC_ROOT[] = "quellmark";
// Published.
constexpr char TOPIC_STATUS[] = "quellmark/status";              ///< + "/<instance>"
constexpr char TOPIC_ROLL[] = "quellmark/roll";                  ///< + "/<instance>"
constexpr char TOPIC_ALARM_HISTORY[] = "quellmark/alarmhistory"; ///< + "/<instance>"
constexpr char TOPIC_GYROS[] = "quellmark/gyros";
constexpr char TOPIC_ALARM[] = "quellmark/alarm";
constexpr char TOPIC_NETWORK_SETTINGS[] = "quellmark/netsettings";
constexpr char TOPIC_WEBAPP[] = "quellmark/webapp";
constexpr char TOPIC_BATTERY_SOURCES[] = "quellmark/battsources";
// Subscribed.
constexpr char TOPIC_REQUEST[] = "quellmark/request"; ///< + "/<request identifier>"
constexpr char TOPIC_REQUEST_GLOBAL[] = "quellmark/request/global";
constexpr char TOPIC_NETWORK_CONFIG[] = "quellmark/netconfig";
constexpr char TOPIC_BATTERY_CONFIG[] = "quellmark/battconfig";

/// The topics that name one display, fixed when its interface starts.
struct DisplayTopics {
    QString status;
    QString roll;
    QString alarmHistory;
    QString ownRequest;

    static DisplayTopics make(quint8 gyroscopeId, unsigned int requestIdentifier) {
        // The instance number is computed in 8 bits: gyro id 255 is instance 0.
        const QString instance = QString::number(static_cast<quint8>(gyroscopeId + 1));
        const auto under = [](const char* root, const QString& leaf) {
            return QStringLiteral("%1/%2").arg(QLatin1String(root), leaf);
        };
        return {under(TOPIC_STATUS, instance), under(TOPIC_ROLL, instance),
                under(TOPIC_ALARM_HISTORY, instance),
                under(TOPIC_REQUEST, QString::number(requestIdentifier))};
    }
};

} // namespace mqtt
