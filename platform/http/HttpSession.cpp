#include "HttpSession.h"

#include <QRandomGenerator>

HttpSession HttpSession::create() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    HttpSession session;
    session.m_data = QSharedPointer<Data>::create();
    session.m_data->id = QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
    return session;
}

QByteArray HttpSession::getId() const {
    return m_data ? m_data->id : QByteArray();
}

void HttpSession::set(const QByteArray& key, const QVariant& value) {
    if (!m_data)
        return;
    QMutexLocker lock(&m_data->mutex);
    m_data->values.insert(QString::fromUtf8(key), value);
}

QVariant HttpSession::get(const QByteArray& key) const {
    if (!m_data)
        return {};
    QMutexLocker lock(&m_data->mutex);
    return m_data->values.value(QString::fromUtf8(key));
}

qint64 HttpSession::getLastAccess() const {
    if (!m_data)
        return 0;
    QMutexLocker lock(&m_data->mutex);
    return m_data->lastAccess;
}

void HttpSession::setLastAccess(qint64 ms) {
    if (!m_data)
        return;
    QMutexLocker lock(&m_data->mutex);
    m_data->lastAccess = ms;
}
