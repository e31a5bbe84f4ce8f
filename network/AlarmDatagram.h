#pragma once
// The datagram that displays exchange once a second on 239.2.1.1 port 2154: one JSON object, written in
// the JSON writer's indented form (four spaces, keys in ascending order, final line break).
//
//   {"Alarms": [{"AlarmList": "12,40", "Count": "2", "Type": "Standard"}], "Device": "display",
//    "IP": "a.b.c.d", "QuellmarkID": id + 1, "QuellmarkType": "gyro", "Source": "Quellmark",
//    "SpecVersion": V, "URL": "http://a.b.c.d/index.html"}
//
// "AlarmList" is left out when there are no alarms. Other devices (the Tavo web-app unit) send the same
// keys with their own "QuellmarkType". A sender is known by the datagram's source address: what it says
// of itself in "IP" must be that address, and a Tavo "URL" must point at that address over http(s).
// Of a peer's "AlarmList" only what the display can use is taken: at most MAX_PEER_CODES codes, each a
// decimal number within 0..255 (codes are 8 bits, the peers' total saturates at 255, Modbus shows five
// codes); other parts are dropped, and once as many parts were dropped as a full list holds the rest is
// only counted, so a list of any length costs the display little more than a full one.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>
#include <string>

namespace AlarmDatagram {

inline constexpr char GROUP_ADDRESS[] = "239.2.1.1";
inline constexpr quint16 PORT = 2154;
/// The most codes taken from one peer's alarm list.
inline constexpr int MAX_PEER_CODES = 255;

/// What this display says.
struct Outgoing {
    quint8 specVersion = 0;
    quint8 gyroId = 0;     ///< "Gyro.gyroscopeId"; the datagram carries id + 1 (in 8 bits)
    QList<quint16> alarms; ///< the active alarms, in list order
    QString ownAddress;    ///< dotted IPv4 text
};

QByteArray encode(const Outgoing& message);

/// What a received datagram says, once its sender passed the checks.
struct Received {
    QString ip;                     ///< the datagram's source address (= its "IP")
    quint8 id = 0;                  ///< "QuellmarkID", low 8 bits; 0 when absent or not an integer
    bool hasAlarms = false;         ///< "Alarms" holds at least one element
    QString alarmList;              ///< the usable codes of "AlarmList" of the first element, joined by
                                    ///< ","; empty when absent or when none is usable
    quint8 count = 0;               ///< "Count" of the first element as decimal text, low 8 bits; else 0
    bool isTavo = false;            ///< "QuellmarkType" is "tavo" in any letter case
    std::optional<QString> tavoUrl; ///< its "URL", when it passed the checks
    int specVersion = 0;            ///< "SpecVersion", low 8 bits; 0 when absent
    std::string device;             ///< "Device"
    std::string type;               ///< "QuellmarkType"
};

struct Decoded {
    std::optional<Received> message; ///< empty when the datagram is dropped
    /// Why it was dropped, or which part of it was refused (a Tavo URL, alarm codes); empty when all was
    /// taken.
    QString problem;
};

/// Reads a datagram heard from `source`. Not a JSON object, or an "IP" other than `source`: dropped.
Decoded decode(const QByteArray& bytes, const QHostAddress& source);

/// True when `url` is an http or https URL whose host is `source` (no user information).
bool isUrlOfSender(const QString& url, const QHostAddress& source);

} // namespace AlarmDatagram
