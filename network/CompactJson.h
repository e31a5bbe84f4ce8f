#pragma once
// Compact JSON text of an object, byte for byte what QJsonDocument::toJson(Compact) makes of the same
// QJsonObject (members sorted by name, integral numbers without a fraction, non-finite numbers as null),
// without building the object: the status and roll messages go out fourteen times a second, and
// inserting into a QJsonObject and serialising it cost more than reading their values from the store.
// Each value is written as text when it is added.

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QVarLengthArray>

#include <initializer_list>
#include <type_traits>
#include <variant>

namespace mqtt {

class CompactJsonObject;

/// A member's value: a number, a flag, a text, or an object or array already written.
class JsonValue {
public:
    JsonValue(bool value) : m_value(value) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    JsonValue(T value) : m_value(static_cast<qint64>(value)) {}
    JsonValue(double value) : m_value(value) {}
    JsonValue(const QString& text) : m_value(text) {}
    JsonValue(QLatin1String text) : m_value(QString(text)) {}
    JsonValue(const char*) = delete; // would silently become a flag
    JsonValue(const CompactJsonObject& object);
    /// The values in order, as a JSON array.
    static JsonValue array(std::initializer_list<JsonValue> values);

    /// Appends the value as compact JSON text.
    void appendTo(QByteArray& out) const;

private:
    struct Written {
        QByteArray text;
    };
    explicit JsonValue(Written written) : m_value(std::move(written)) {}

    std::variant<bool, qint64, double, QString, Written> m_value;
};

class CompactJsonObject {
public:
    /// `name`: ASCII with nothing to escape, alive until text() (a literal), each name once. Members added
    /// in name order are written without sorting.
    void add(const char* name, const JsonValue& value);
    QByteArray text() const;

private:
    struct Member {
        const char* name;
        int from; ///< the value's text in m_values
        int to;
    };
    QVarLengthArray<Member, 72> m_members; // the status message's members fit
    QByteArray m_values;                   ///< each member's value as text, one after another
};

} // namespace mqtt
