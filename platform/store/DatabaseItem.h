#pragma once
// One named value of the central store: id, value, valid flag and a timeout carried with it.
// Implicitly shared: copies share one record until one of them is changed.

#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QVariant>

namespace VUZO {

class DatabaseItemData : public QSharedData {
public:
    bool m_isValid = false;
    QString m_id;
    QVariant m_value;
    quint32 m_timeoutMs = 5000; ///< milliseconds; recorded by the store, never enforced
};

class DatabaseItem {
public:
    static constexpr quint32 DefaultTimeoutMs = 5000;

    DatabaseItem();
    DatabaseItem(const DatabaseItem& other);
    DatabaseItem& operator=(const DatabaseItem& other);
    ~DatabaseItem();

    bool isValid() const { return d->m_isValid; }
    QString getId() const { return d->m_id; }
    unsigned int getTimeoutMs() const { return d->m_timeoutMs; }
    QVariant getValue() const { return d->m_value; }

    void setId(const QString& id);
    void setValid(bool valid);
    void setTimeoutMs(unsigned int timeoutMs);
    void setValue(const QVariant& value);

private:
    QSharedDataPointer<DatabaseItemData> d;
};

} // namespace VUZO
