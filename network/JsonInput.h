#pragma once
// A JSON object from outside (an alarm datagram, an MQTT request), read with Qt's parser only once it is
// known not to name a key twice: Qt 5.15 loses the memory of an object or array that a repeated key
// replaces, so such input could grow the program without end (see host::jsonHasDuplicateKeys).

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace JsonInput {

struct Parsed {
    std::optional<QJsonObject> object;
    QString problem; ///< why there is no object: a repeated key, not JSON, or not an object
};

Parsed parseObject(const QByteArray& bytes);

} // namespace JsonInput
