#include "HttpSessionStore.h"

#include "HttpCookie.h"
#include "HttpRequest.h"
#include "HttpResponse.h"

#include <QSettings>

#include <algorithm>

HttpSessionStore::HttpSessionStore(QSettings* settings, QObject* parent)
    : QObject(parent),
      m_expirationMs(settings->value(QStringLiteral("expirationTime"), 3600000).toLongLong()),
      m_cookieName(settings->value(QStringLiteral("cookieName"), QStringLiteral("sessionid")).toByteArray()),
      m_cookiePath(settings->value(QStringLiteral("cookiePath"), QStringLiteral("/")).toByteArray()),
      m_cookieDomain(settings->value(QStringLiteral("cookieDomain")).toByteArray()) {
    m_clock.start();
}

HttpSession HttpSessionStore::getSession(HttpRequest& request, HttpResponse& response, bool allowCreate) {
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock.elapsed();
    pruneLocked(now); // also makes room for one more
    HttpSession session = m_sessions.value(request.getCookie(m_cookieName));
    if (session.isNull()) {
        if (!allowCreate)
            return session;
        session = HttpSession::create();
        m_sessions.insert(session.getId(), session);
    }
    session.setLastAccess(now);
    HttpCookie cookie(m_cookieName, session.getId(), int(m_expirationMs / 1000), m_cookiePath);
    cookie.setDomain(m_cookieDomain);
    response.setCookie(cookie);
    return session;
}

void HttpSessionStore::pruneLocked(qint64 now) {
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (now - it->getLastAccess() >= m_expirationMs)
            it = m_sessions.erase(it);
        else
            ++it;
    }
    while (m_sessions.size() >= MAX_SESSIONS) {
        const auto oldest = std::min_element(
            m_sessions.begin(), m_sessions.end(),
            [](const HttpSession& a, const HttpSession& b) { return a.getLastAccess() < b.getLastAccess(); });
        m_sessions.erase(oldest);
    }
}
