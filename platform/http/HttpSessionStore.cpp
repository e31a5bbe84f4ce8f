#include "HttpSessionStore.h"

#include "HttpCookie.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "HttpSettings.h"

#include <QSettings>

#include <algorithm>
#include <limits>

HttpSessionStore::Settings HttpSessionStore::Settings::read(const QSettings& settings) {
    Settings s;
    s.expirationMs = HttpSettings::number(settings, "expirationTime", s.expirationMs, 1,
                                          qint64(std::numeric_limits<int>::max()) * 1000);
    if (const QByteArray name = settings.value(QStringLiteral("cookieName")).toByteArray(); !name.isEmpty())
        s.cookieName = name;
    s.cookiePath =
        settings.value(QStringLiteral("cookiePath"), QString::fromLatin1(s.cookiePath)).toByteArray();
    s.cookieDomain = settings.value(QStringLiteral("cookieDomain")).toByteArray();
    return s;
}

HttpSessionStore::HttpSessionStore(QSettings* settings, QObject* parent)
    : QObject(parent), m_settings(Settings::read(*settings)) {
    m_clock.start();
}

HttpSession HttpSessionStore::getSession(HttpRequest& request, HttpResponse& response, bool allowCreate) {
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock.elapsed();
    pruneLocked(now); // also makes room for one more
    HttpSession session = m_sessions.value(request.getCookie(m_settings.cookieName));
    if (session.isNull()) {
        if (!allowCreate)
            return session;
        session = HttpSession::create();
        m_sessions.insert(session.getId(), session);
    }
    session.setLastAccess(now);
    HttpCookie cookie(m_settings.cookieName, session.getId(), int(m_settings.expirationMs / 1000),
                      m_settings.cookiePath);
    cookie.setDomain(m_settings.cookieDomain);
    response.setCookie(cookie);
    return session;
}

void HttpSessionStore::pruneLocked(qint64 now) {
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (now - it->getLastAccess() >= m_settings.expirationMs)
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
