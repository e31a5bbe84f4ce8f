#pragma once
// A JSON object from outside (an alarm datagram, an MQTT request), read with Qt's parser only once it is
// known not to name a key twice: Qt 5.15 loses the memory of an object or array that a repeated key
// replaces, so such input could grow the program without end (see host::jsonHasDuplicateKeys).

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace JsonInput {

struct Parsed {
    std::optional<QJsonObject> object;
    QString problem; ///< why there is no object: a repeated key, not JSON, or not an object
};

Parsed parseObject(const QByteArray& bytes);

/// `value` as compact JSON text for a log line: at most `maxChars` characters, then "...".
QString shortText(const QJsonValue& value, int maxChars);

} // namespace JsonInput
