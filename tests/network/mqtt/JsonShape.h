#pragma once
// Checks a JSON value against a shape written as JSON: an object lists exactly the members expected, an
// array holds the shape of every element (an empty array: no elements), and a string names a type:
// "n" number, "01" the number 0 or 1, "b" true or false, "s" string. Returns what differs, empty when
// nothing does.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace mqtttest {

inline QStringList shapeDifferences(const QJsonValue& value, const QJsonValue& shape,
                                    const QString& path = "$") {
    if (shape.isObject()) {
        if (!value.isObject())
            return {path + ": not an object"};
        QStringList differences;
        const QJsonObject object = value.toObject();
        const QJsonObject expected = shape.toObject();
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (!object.contains(it.key()))
                differences << path + "." + it.key() + ": missing";
            else
                differences << shapeDifferences(object[it.key()], it.value(), path + "." + it.key());
        }
        for (const QString& key : object.keys())
            if (!expected.contains(key))
                differences << path + "." + key + ": not expected";
        return differences;
    }
    if (shape.isArray()) {
        if (!value.isArray())
            return {path + ": not an array"};
        const QJsonArray array = value.toArray();
        const QJsonArray expected = shape.toArray();
        if (expected.isEmpty())
            return array.isEmpty() ? QStringList() : QStringList{path + ": not empty"};
        QStringList differences;
        if (array.isEmpty())
            differences << path + ": empty";
        for (int i = 0; i < array.size(); ++i)
            differences << shapeDifferences(array[i], expected[0], QStringLiteral("%1[%2]").arg(path).arg(i));
        return differences;
    }
    const QString type = shape.toString();
    const bool ok = type == "n"    ? value.isDouble()
                    : type == "01" ? value.isDouble() && (value.toDouble() == 0 || value.toDouble() == 1)
                    : type == "b"  ? value.isBool()
                    : type == "s"  ? value.isString()
                                   : false;
    if (ok)
        return {};
    return {QStringLiteral("%1: %2 is not of type %3")
                .arg(path, QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)),
                     type)};
}

/// A shape from its JSON text.
inline QJsonObject shape(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

} // namespace mqtttest
