#pragma once
// The MQTT interface's messages other than status, each built as one JSON object from the data model
// (and the peers the alarm multicast hears); roll, sent ten times a second, straight as its text. Member names, JSON types and conditions are the web app's:
// several counts and codes go out as decimal strings, several flags as the numbers 0 and 1.

#include "AppDatabase.h"

#include <QJsonObject>
#include <QList>

#include <optional>

class MQTTPeerView;

namespace mqtt {

/// The display's instance number: "Gyro.gyroscopeId" + 1, in 8 bits.
quint8 instanceNumber(const AppDatabase& db);

/// Roll: instance, boat roll angle, stabilising (0/1), as compact text. Ten times a second.
QByteArray rollMessage(const AppDatabase& db);
/// The peer displays that DNS-SD found; none while there are none.
std::optional<QJsonObject> gyrosMessage(const AppDatabase& db);
/// Whether the display serves DHCP for the boat network's MFD, and its instance.
QJsonObject networkSettingsMessage(const AppDatabase& db);
/// The web app's address offered by a peer unit, the interface version and the devices that speak
/// another one. `peers` may be null (no peers heard).
QJsonObject webAppMessage(const AppDatabase& db, const MQTTPeerView* peers);
/// The NMEA 2000 batteries heard and the battery monitoring settings.
QJsonObject batterySourcesMessage(const AppDatabase& db);
/// This display's alarms and reminders (first, when there are any), then each alarming peer's.
QJsonObject alarmMessage(const AppDatabase& db, const MQTTPeerView* peers);
/// The first `count` history slots, without the empty ones.
QJsonObject alarmHistoryMessage(const QList<AppDatabase::OCCURED_ALARMS_T>& history, unsigned int count);

} // namespace mqtt
