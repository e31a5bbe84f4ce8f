// Sessions and cookies of the HTTP kit: random ids that a client cannot choose, HttpOnly cookies,
// expiry and the bound on how many sessions live at once.

#include "HttpCookie.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "HttpSessionStore.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The session id a response's cookie carries.
QByteArray sessionIdOf(const HttpResponse& response) {
    for (const QByteArray& cookie : response.getCookies())
        if (cookie.startsWith("sessionid="))
            return cookie.mid(10, cookie.indexOf(';') - 10);
    return {};
}

HttpRequest requestWith(const QByteArray& sessionId) {
    return HttpRequest("/", {{"sessionid", sessionId}});
}

} // namespace

class tst_HttpSessionStore : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<QSettings>(m_dir.filePath("httpdconf.ini"), QSettings::IniFormat);
        m_settings->beginGroup("sessions");
    }

    void newSessionsGetRandomIdsInHttpOnlyCookies() {
        HttpSessionStore store(m_settings.get());
        HttpRequest request("/");
        HttpResponse first, second;
        const HttpSession a = store.getSession(request, first);
        const HttpSession b = store.getSession(request, second);
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(QString::fromLatin1(a.getId())).hasMatch());
        QVERIFY(a.getId() != b.getId());
        QCOMPARE(first.getCookies(), QList<QByteArray>{"sessionid=" + a.getId() +
                                                       "; Max-Age=3600; Path=/; HttpOnly; SameSite=Lax"});
    }

    void knownIdFindsItsSessionUnknownIdIsNotTakenOver() {
        HttpSessionStore store(m_settings.get());
        HttpRequest fresh("/");
        HttpResponse response;
        HttpSession session = store.getSession(fresh, response);
        session.set("screen", 3);

        HttpRequest back = requestWith(session.getId());
        HttpResponse again;
        QCOMPARE(store.getSession(back, again).get("screen"), QVariant(3));

        HttpRequest madeUp = requestWith("0123456789abcdef0123456789abcdef");
        HttpResponse other;
        const HttpSession created = store.getSession(madeUp, other);
        QVERIFY(created.getId() != "0123456789abcdef0123456789abcdef");
        QCOMPARE(sessionIdOf(other), created.getId());

        HttpResponse none;
        QVERIFY(store.getSession(madeUp, none, false).isNull());
        QVERIFY(none.getCookies().isEmpty());
    }

    void unusedSessionsExpire() {
        m_settings->setValue("expirationTime", 100);
        HttpSessionStore store(m_settings.get());
        HttpRequest fresh("/");
        HttpResponse response;
        const QByteArray id = store.getSession(fresh, response).getId();
        QTest::qWait(150);
        HttpRequest back = requestWith(id);
        HttpResponse later;
        QVERIFY(store.getSession(back, later, false).isNull());
    }

    void theSessionUnusedLongestMakesRoom() {
        HttpSessionStore store(m_settings.get());
        HttpRequest fresh("/");
        HttpResponse response;
        const QByteArray oldest = store.getSession(fresh, response).getId();
        QTest::qWait(5);
        const QByteArray kept = store.getSession(fresh, response).getId();
        QTest::qWait(5);
        HttpRequest keptBack = requestWith(kept);
        store.getSession(keptBack, response); // used again: no longer among the oldest
        for (int i = 0; i < HttpSessionStore::MAX_SESSIONS; ++i)
            store.getSession(fresh, response);
        HttpRequest oldestBack = requestWith(oldest);
        QVERIFY(store.getSession(oldestBack, response, false).isNull());
    }

    void cookieHeaders_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("plain") << QByteArray("a") << QByteArray("1")
                               << QByteArray("a=1; Max-Age=60; Path=/; HttpOnly; SameSite=Lax");
        QTest::newRow("separators and line breaks dropped")
            << QByteArray("a=b") << QByteArray("1; Secure\r\nX: y")
            << QByteArray("ab=1SecureX:y; Max-Age=60; Path=/; HttpOnly; SameSite=Lax");
    }

    void cookieHeaders() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, header);
        QCOMPARE(HttpCookie(name, value, 60).toByteArray(), header);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
};

QTEST_GUILESS_MAIN(tst_HttpSessionStore)
#include "tst_HttpSessionStore.moc"
