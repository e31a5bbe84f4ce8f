#pragma once
// What the display announces to a chart plotter on 239.2.1.1 every 5 s: the feature announcement (port
// 2053: the web app's name, icon and address for the plotter's browser panel) and the alarm report (port
// 2054: the alarms of this display and its peers). Both are JSON objects in the JSON writer's indented
// form (four spaces, keys in ascending order, final line break).

#include <QByteArray>
#include <QString>

namespace NavicoDatagrams {

inline constexpr char GROUP_ADDRESS[] = "239.2.1.1";
inline constexpr quint16 DISCOVERY_PORT = 2053;
inline constexpr quint16 ALARM_PORT = 2054;
inline constexpr int WATCHDOG_INTERVAL_S = 20;
/// The MFD name ("Gyro.MFDName", exact case) for which the display announces itself.
inline constexpr char MFD_NAME[] = "SIMRAD";

QString webAppUrl(const QString& ownAddress);
QString iconUrl(const QString& ownAddress);

/// The feature announcement.
QByteArray discovery(const QString& ownAddress);
/// The alarm report: `total` alarms (its "Alarms" only when not 0), `tickCount` tenths of a second.
QByteArray alarms(const QString& ownAddress, unsigned total, qint64 tickCount);

} // namespace NavicoDatagrams
