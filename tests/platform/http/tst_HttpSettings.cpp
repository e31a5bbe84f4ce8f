// The web server's settings as the kit's classes read their groups: the defaults for a missing key or one
// that is not a number, numbers brought into what the kit can use, and a document root only inside the
// device root.

#include "HttpListener.h"
#include "HttpSessionStore.h"
#include "SandboxRoot.h"
#include "StaticFileController.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

constexpr qint64 kIntMax = std::numeric_limits<int>::max();

} // namespace

class tst_HttpSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The device root, and beside it a folder of the host that a document root must never reach.
        QVERIFY(m_dir.isValid());
        m_root = m_dir.filePath("root");
        QVERIFY(QDir().mkpath(m_root + "/etc"));
        QVERIFY(QDir().mkpath(m_root + "/app/www"));
        QVERIFY(QDir().mkpath(m_dir.filePath("host")));
        QVERIFY(QFile::link(m_dir.filePath("host"), m_root + "/app/link"));
        QVERIFY(testsupport::markAsSandboxRoot(m_root));
        qputenv("HELMPANEL_ROOT", QFile::encodeName(m_root));
    }

    void listener_data() {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("minThreads");
        QTest::addColumn<int>("maxThreads");
        QTest::addColumn<int>("readTimeoutSeconds");
        QTest::addColumn<qint64>("maxRequestSize");
        QTest::newRow("no keys") << QByteArray() << 80 << 1 << 100 << 10 << qint64(16000);
        QTest::newRow("as configured")
            << QByteArray("port=8080\nminThreads=4\nmaxThreads=50\nreadTimeout=2500\nmaxRequestSize=2000\n")
            << 8080 << 4 << 50 << 3 << qint64(2000);
        QTest::newRow("any free port") << QByteArray("port=0\n") << 0 << 1 << 100 << 10 << qint64(16000);
        QTest::newRow("not numbers take the defaults")
            << QByteArray("port=http\nminThreads=x\nmaxThreads=many\nreadTimeout=1e4\nmaxRequestSize=\n")
            << 80 << 1 << 100 << 10 << qint64(16000);
        QTest::newRow("a port beyond 65535 takes the default")
            << QByteArray("port=65616\n") << 80 << 1 << 100 << 10 << qint64(16000);
        QTest::newRow("a negative port takes the default")
            << QByteArray("port=-1\n") << 80 << 1 << 100 << 10 << qint64(16000);
        QTest::newRow("more threads than connections")
            << QByteArray("minThreads=500\nmaxThreads=0\n") << 80 << 1 << 1 << 10 << qint64(16000);
        QTest::newRow("the largest time-out and request")
            << QByteArray("readTimeout=2147483647\nmaxRequestSize=9223372036854775807\n") << 80 << 1 << 100
            << 2147484 << kIntMax;
        QTest::newRow("no time-out and no request")
            << QByteArray("readTimeout=0\nmaxRequestSize=-5\n") << 80 << 1 << 100 << 1 << qint64(1);
    }

    void listener() {
        QFETCH(QByteArray, group);
        const auto settings = groupOf("listener", group);
        QVERIFY(settings);
        const HttpListener::Settings s = HttpListener::Settings::read(*settings);
        QTEST(int(s.port), "port");
        QTEST(s.minThreads, "minThreads");
        QTEST(s.maxThreads, "maxThreads");
        QTEST(s.readTimeoutSeconds, "readTimeoutSeconds");
        QTEST(s.maxRequestSize, "maxRequestSize");
    }

    void files_data() {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QString>("documentRoot"); // under the device root; empty: none
        QTest::addColumn<int>("maxAgeSeconds");
        QTest::addColumn<qint64>("cacheTimeMs");
        QTest::addColumn<int>("cacheSize");
        QTest::addColumn<qint64>("maxCachedFileSize");
        QTest::newRow("no keys: no document root")
            << QByteArray() << QString() << 60 << qint64(60000) << 1000000 << qint64(65536);
        QTest::newRow("absolute, under the device root")
            << QByteArray("path=/app/www\n") << "/app/www" << 60 << qint64(60000) << 1000000 << qint64(65536);
        QTest::newRow("relative to the settings folder") << QByteArray("path=../app/www\n") << "/app/www"
                                                         << 60 << qint64(60000) << 1000000 << qint64(65536);
        QTest::newRow("absolute, climbing out of the device root")
            << QByteArray("path=/../host\n") << QString() << 60 << qint64(60000) << 1000000 << qint64(65536);
        QTest::newRow("relative, climbing out of the device root")
            << QByteArray("path=../../host\n") << QString() << 60 << qint64(60000) << 1000000
            << qint64(65536);
        QTest::newRow("a link out of the device root")
            << QByteArray("path=/app/link\n") << QString() << 60 << qint64(60000) << 1000000 << qint64(65536);
        QTest::newRow("a NUL in the path") << QByteArray("path=/app/www\0/x\n", 17) << QString() << 60
                                           << qint64(60000) << 1000000 << qint64(65536);
        QTest::newRow("a missing folder")
            << QByteArray("path=/app/none\n") << QString() << 60 << qint64(60000) << 1000000 << qint64(65536);
        QTest::newRow("negative, huge and junk numbers")
            << QByteArray("path=/app/www\nmaxAge=-60000\ncacheTime=-1\ncacheSize=99999999999\n"
                          "maxCachedFileSize=64k\n")
            << "/app/www" << 0 << qint64(0) << int(kIntMax) << qint64(65536);
    }

    void files() {
        QFETCH(QByteArray, group);
        QFETCH(QString, documentRoot);
        const auto settings = groupOf("files", group);
        QVERIFY(settings);
        const StaticFileController::Settings s = StaticFileController::Settings::read(*settings);
        QCOMPARE(s.documentRoot,
                 documentRoot.isEmpty() ? QString() : QDir(m_root + documentRoot).canonicalPath());
        QTEST(s.maxAgeSeconds, "maxAgeSeconds");
        QTEST(s.cacheTimeMs, "cacheTimeMs");
        QTEST(s.cacheSize, "cacheSize");
        QTEST(s.maxCachedFileSize, "maxCachedFileSize");
    }

    void sessions_data() {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<qint64>("expirationMs");
        QTest::addColumn<QByteArray>("cookieName");
        QTest::newRow("no keys") << QByteArray() << qint64(3600000) << QByteArray("sessionid");
        QTest::newRow("as configured")
            << QByteArray("expirationTime=60000\ncookieName=sid\n") << qint64(60000) << QByteArray("sid");
        QTest::newRow("an empty name takes the default")
            << QByteArray("cookieName=\n") << qint64(3600000) << QByteArray("sessionid");
        QTest::newRow("junk takes the default")
            << QByteArray("expirationTime=soon\n") << qint64(3600000) << QByteArray("sessionid");
        QTest::newRow("negative") << QByteArray("expirationTime=-1\n") << qint64(1)
                                  << QByteArray("sessionid");
        QTest::newRow("beyond the cookie's Max-Age")
            << QByteArray("expirationTime=99999999999999\n") << kIntMax * 1000 << QByteArray("sessionid");
    }

    void sessions() {
        QFETCH(QByteArray, group);
        const auto settings = groupOf("sessions", group);
        QVERIFY(settings);
        const HttpSessionStore::Settings s = HttpSessionStore::Settings::read(*settings);
        QTEST(s.expirationMs, "expirationMs");
        QTEST(s.cookieName, "cookieName");
    }

private:
    // A settings file of its own for each row: QSettings keeps what it parsed of a file while its size and
    // time stay the same.
    std::unique_ptr<QSettings> groupOf(const char* name, const QByteArray& group) {
        const QString path = m_root + QStringLiteral("/etc/httpdconf-%1.ini").arg(++m_files);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write("[" + QByteArray(name) + "]\n" + group) < 0)
            return nullptr;
        f.close();
        auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        settings->beginGroup(QLatin1String(name));
        return settings;
    }

    QTemporaryDir m_dir;
    QString m_root;
    int m_files = 0;
};

QTEST_GUILESS_MAIN(tst_HttpSettings)
#include "tst_HttpSettings.moc"
