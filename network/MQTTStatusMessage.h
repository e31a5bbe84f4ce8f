#pragma once
// The status message: the gyro's and the display's state in one JSON object (as compact text), published
// four times a second. One table of members (name, when it is present, how its value is read) is walked once per
// message; a member's value is read only when the member is present.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class AppDatabase;
class NetworkHost;

namespace mqtt {

QByteArray statusMessage(AppDatabase& db, NetworkHost& host);

// Single members, as the web app shows them.

/// The model text up to its first NUL (the gyro pads the name with NULs).
QString modelText(const QString& model);
/// "Gyro.Version" (major in the high byte, minor in the low byte) and the reduced HCML, e.g. "10.05.07";
/// without the HCML ("10.05") when it is 255.
QString gcmText(quint16 version, quint8 reducedHcml);
/// One decimal, a degree sign and the unit: "40.0° C", or converted in single precision "104.0° F".
QString temperatureText(float celsius, bool isCelsius);
/// The larger latch incursion count, or 16777215 (not available) when it is 0, not below 16777215, or
/// the model does not count them.
quint32 latchIncursions(quint32 positive, quint32 negative, bool modelCountsThem);
/// The enclosure vacuum in decimal; "65535" (not available) while it is withheld or above 65534.
QString enclosurePressureText(quint32 vacuum, bool withheld);

} // namespace mqtt
