#pragma once
// Compact JSON text of an object, byte for byte what QJsonDocument::toJson(Compact) makes of the same
// QJsonObject (members sorted by name, integral numbers without a fraction, non-finite numbers as null),
// without building the object: the status and roll messages go out fourteen times a second, and
// inserting into a QJsonObject and serialising it cost more than reading their values from the store.

#include <QByteArray>
#include <QJsonValue>

#include <vector>

namespace mqtt {

class CompactJsonObject {
public:
    /// `name`: a member name in ASCII, alive until text() (a literal), each name once.
    void add(const char* name, QJsonValue value);
    QByteArray text() const;

private:
    struct Member {
        const char* name;
        QJsonValue value;
    };
    std::vector<Member> m_members;
};

/// Appends `value` as compact JSON text.
void appendCompactJson(QByteArray& out, const QJsonValue& value);

} // namespace mqtt
