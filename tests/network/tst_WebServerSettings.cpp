// The web server's settings as WebServer::openSettings hands them to the kit: read as plain text, so that
// a value in a typed form takes its key's default while any other text that begins with "@" stays a
// text, and a settings file that is not a regular file within the bound reads at once as empty.
#include "HttpListener.h"
#include "HttpSessionStore.h"
#include "SandboxRoot.h"
#include "Waits.h"
#include "WebServer.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include <sys/stat.h>

class tst_WebServerSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.filePath("root/etc")));
        QVERIFY(testsupport::markAsSandboxRoot(m_dir.filePath("root")));
        qputenv("HELMPANEL_ROOT", QFile::encodeName(m_dir.filePath("root")));
    }

    void init() {
        QFile::remove(settingsFile());
        QDir(settingsFile()).removeRecursively();
    }

    void readAsPlainText_data() {
        QTest::addColumn<QByteArray>("port");       // the listener's port as the file spells it
        QTest::addColumn<QByteArray>("cookieName"); // the session store's cookie name as the file spells it
        QTest::addColumn<int>("expectedPort");
        QTest::addColumn<QByteArray>("expectedName");
        QTest::newRow("as configured")
            << QByteArray("8081") << QByteArray("sid") << 8081 << QByteArray("sid");
        // As QSettings reads them, the port would be a number: 8081 from a byte array of its digits, or what
        // the QVariant's bytes give.
        QTest::newRow("byte array") << QByteArray("@ByteArray(8081)") << QByteArray("@ByteArray(sid)") << 80
                                    << QByteArray("sessionid");
        QTest::newRow("variant") << QByteArray("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1f\\x91)")
                                 << QByteArray("sid") << 80 << QByteArray("sid");
        QTest::newRow("texts that begin with @")
            << QByteArray("@8081") << QByteArray("@home") << 80 << QByteArray("@home");
        QTest::newRow("text written with @@")
            << QByteArray("8081") << QByteArray("@@sid") << 8081 << QByteArray("@sid");
    }
    void readAsPlainText() {
        QFETCH(QByteArray, port);
        QFETCH(QByteArray, cookieName);
        QFETCH(int, expectedPort);
        QFETCH(QByteArray, expectedName);
        writeSettings("[listener]\nport=" + port + "\n[sessions]\ncookieName=" + cookieName + "\n");
        const std::unique_ptr<QSettings> listener(WebServer::openSettings("listener", nullptr));
        QCOMPARE(int(HttpListener::Settings::read(*listener).port), expectedPort);
        const std::unique_ptr<QSettings> sessions(WebServer::openSettings("sessions", nullptr));
        QCOMPARE(HttpSessionStore::Settings::read(*sessions).cookieName, expectedName);
    }

    // Opened by QSettings itself, which would wait for ever for a FIFO's writer and read a link to
    // /dev/zero as empty but a file of megabytes whole.
    void unreadFileGivesTheDefaults_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("beyond the bound") << "large";
    }
    void unreadFileGivesTheDefaults() {
        QFETCH(QString, kind);
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", settingsFile()));
        else
            writeSettings("[listener]\nport=8081\n" + QByteArray(2 * 1048576, ';') + "\n");
        auto done = std::make_shared<std::atomic<bool>>(false);
        auto port = std::make_shared<std::atomic<int>>(-1);
        std::thread([done, port] {
            const std::unique_ptr<QSettings> listener(WebServer::openSettings("listener", nullptr));
            *port = HttpListener::Settings::read(*listener).port;
            *done = true;
        }).detach();
        QTRY_VERIFY_WITH_TIMEOUT(*done, testsupport::ANSWER_WAIT_MS);
        QCOMPARE(port->load(), 80);
    }

private:
    QString settingsFile() const { return m_dir.filePath("root/etc/httpdconf.ini"); }
    void writeSettings(const QByteArray& content) const {
        QFile f(settingsFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), qint64(content.size()));
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(tst_WebServerSettings)
#include "tst_WebServerSettings.moc"
