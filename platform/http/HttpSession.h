#pragma once
// One browser session: a random id and the values a handler keeps for it. Copies share one session;
// any thread may use it.

#include <QByteArray>
#include <QMutex>
#include <QSharedPointer>
#include <QVariant>
#include <QVariantMap>

class HttpSession {
public:
    /// A null session (no id).
    HttpSession() = default;
    /// A new session with a random id of 128 bits (32 hexadecimal digits) from the system's generator.
    static HttpSession create();

    bool isNull() const { return !m_data; }
    QByteArray getId() const;
    void set(const QByteArray& key, const QVariant& value);
    QVariant get(const QByteArray& key) const;

    /// Milliseconds (the store's clock) of the last request that used the session.
    qint64 getLastAccess() const;
    void setLastAccess(qint64 ms);

private:
    struct Data {
        QByteArray id;
        mutable QMutex mutex;
        QVariantMap values;
        qint64 lastAccess = 0;
    };
    QSharedPointer<Data> m_data;
};
