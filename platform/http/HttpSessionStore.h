#pragma once
// Sessions of the web server's handlers, configured by the "sessions" group of its settings (Settings
// below). The session cookie is HttpOnly and SameSite=Lax and carries a random id; an id the store does not
// know (made up, or expired) is never taken over: a new session with a new id is made instead. At most
// MAX_SESSIONS live at once; beyond that the one unused longest goes. Any thread may call getSession().

#include "HttpSession.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>

class HttpRequest;
class HttpResponse;
class QSettings;

class HttpSessionStore : public QObject {
    Q_OBJECT
public:
    static constexpr int MAX_SESSIONS = 1000;

    /// The "sessions" group; a number that is not one takes the default, one out of range is brought in
    /// (HttpSettings).
    struct Settings {
        /// "expirationTime": a session unused this long is forgotten, milliseconds from 1 up to what the
        /// cookie's Max-Age (whole seconds, an int) can say
        qint64 expirationMs = 3600000;
        QByteArray cookieName = "sessionid"; ///< "cookieName"; empty: the default
        QByteArray cookiePath = "/";         ///< "cookiePath"
        QByteArray cookieDomain;             ///< "cookieDomain"; empty (default): none

        static Settings read(const QSettings& settings);
    };

    HttpSessionStore(QSettings* settings, QObject* parent = nullptr);

    /// The request's session (by its cookie). Without one, a new session when `allowCreate` (its cookie is
    /// set on `response`), else a null session. Every call renews the cookie's lifetime.
    HttpSession getSession(HttpRequest& request, HttpResponse& response, bool allowCreate = true);

private:
    /// With m_mutex held: forgets expired sessions, and the one unused longest while the store is full.
    void pruneLocked(qint64 now);

    const Settings m_settings;
    QMutex m_mutex;
    QHash<QByteArray, HttpSession> m_sessions;
    QElapsedTimer m_clock;
};
