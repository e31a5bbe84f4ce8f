// The sandbox's broker stand-in on a device root made from the template by scripts/make-sandbox-root,
// as scripts/run makes it: after "start" the broker answers a subscription, a second "start" keeps it,
// "stop" ends it; a start that cannot work exits non-zero and says why. (Its listeners for the boat are
// tried from the boat's side in tst_RunScript.)
#include "BoatNetwork.h"
#include "MosquittoBroker.h"
#include "SandboxRoot.h"
#include "Waits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

struct Outcome {
    int exitCode = -1;
    QString errorText;
};

QString sourceDir() {
    return QDir::cleanPath(testsupport::toolsDir() + "/..");
}

class FreshRoot {
public:
    FreshRoot() {
        QProcess make;
        make.start(sourceDir() + "/scripts/make-sandbox-root", {path()});
        m_made = make.waitForFinished(testsupport::ANSWER_WAIT_MS) &&
                 make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0;
    }
    ~FreshRoot() { run("stop", m_port); }

    bool isMade() const { return m_made; }
    /// The display's address on a boat network, which the broker then also listens on.
    void setBoatAddress(const QString& address) { m_boatAddress = address; }
    /// A program and its first arguments that run the stand-in elsewhere (e.g. in a host of a boat network).
    void setLauncher(const QStringList& launcher) { m_launcher = launcher; }
    QString path() const { return m_dir.path() + "/root"; }

    /// Runs the stand-in as the display does, with the broker on `port`.
    Outcome run(const QString& action, quint16 port) {
        m_port = port;
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HELMPANEL_ROOT", path());
        env.insert("HELMPANEL_MQTT_PORT", QString::number(port));
        if (!m_boatAddress.isEmpty())
            env.insert("HELMPANEL_BOAT_ADDRESS", m_boatAddress);
        script.setProcessEnvironment(env);
        QStringList command = m_launcher + QStringList{path() + "/etc/sdkqservices/mosquitto", action};
        script.start(command.takeFirst(), command);
        if (!script.waitForFinished(2 * testsupport::ANSWER_WAIT_MS)) // the script waits for the broker too
            return {};
        return {script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1,
                QString::fromUtf8(script.readAllStandardError())};
    }

private:
    QTemporaryDir m_dir;
    bool m_made = false;
    quint16 m_port = 0;
    QString m_boatAddress;
    QStringList m_launcher;
};

bool brokerAnswers(quint16 port) {
    QProcess sub;
    sub.start("mosquitto_sub",
              {"-h", "127.0.0.1", "-p", QString::number(port), "-t", "probe", "-E", "-W", "3"});
    return sub.waitForFinished(testsupport::ANSWER_WAIT_MS) && sub.exitStatus() == QProcess::NormalExit &&
           sub.exitCode() == 0;
}

} // namespace

class tst_SandboxBroker : public QObject {
    Q_OBJECT

private slots:
    void startedBrokerAnswers();
    void failedStartIsReported_data();
    void failedStartIsReported();
};

void tst_SandboxBroker::startedBrokerAnswers() {
    FreshRoot root;
    QVERIFY(root.isMade());
    const quint16 port = testsupport::freeLoopbackPort();

    const Outcome started = root.run("start", port);
    QVERIFY2(started.exitCode == 0, qPrintable(started.errorText));
    QVERIFY(brokerAnswers(port));
    QCOMPARE(root.run("start", port).exitCode, 0); // already running: kept
    QVERIFY(brokerAnswers(port));

    QCOMPARE(root.run("stop", port).exitCode, 0);
    QVERIFY(!testsupport::loopbackPortAccepts(port));
    QVERIFY(!QFile::exists(root.path() + "/var/run/mosquitto.pid"));
    // Started again after a stop, from the folders the first start made.
    QCOMPARE(root.run("start", port).exitCode, 0);
    QVERIFY(brokerAnswers(port));
    // A stop finds this root's broker even when its pid file has gone.
    QVERIFY(QFile::remove(root.path() + "/var/run/mosquitto.pid"));
    QCOMPARE(root.run("stop", port).exitCode, 0);
    QVERIFY(!testsupport::loopbackPortAccepts(port));
}

void tst_SandboxBroker::failedStartIsReported_data() {
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("port held by another broker") << "broker"
                                                 << "taken by another broker";
    QTest::newRow("port held by a silent listener") << "listener"
                                                    << "Address already in use";
    QTest::newRow("configuration folder cannot be made") << "file"
                                                         << "cannot create";
    // The broker would listen on a real network.
    QTest::newRow("boat address outside the boat network") << "boat 192.168.1.5"
                                                           << "no host address of a boat network";
    QTest::newRow("boat host with an address beyond the boat network") << "foreign"
                                                                       << "addresses beyond the boat network";
}

void tst_SandboxBroker::failedStartIsReported() {
    QFETCH(QString, holder);
    QFETCH(QString, reason);
    std::optional<testsupport::BoatNetwork> net; // outlives the root, whose end stops the broker there
    FreshRoot root;
    QVERIFY(root.isMade());

    testsupport::MosquittoBroker other;
    QTcpServer listener;
    quint16 port = 0;
    if (holder == "broker") {
        QVERIFY(other.start());
        port = other.port();
    } else if (holder == "listener") {
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        port = listener.serverPort();
    } else if (holder.startsWith("boat ")) {
        port = testsupport::freeLoopbackPort();
        root.setBoatAddress(holder.mid(5));
    } else if (holder == "foreign") {
        // A host of a boat network that also has a LAN's address: the all-address WebSockets listener
        // would be reached there.
        net.emplace();
        QVERIFY(net->isValid());
        QVERIFY(net->addHost("display", "10.77.0.2"));
        net->run("display", {"ip", "addr", "add", "192.168.7.1/24", "dev", "eth0"});
        port = 1883;
        root.setLauncher(QStringList{net->program()} + net->arguments("display", {}));
        root.setBoatAddress("10.77.0.2");
    } else {
        port = testsupport::freeLoopbackPort();
        QFile blocker(root.path() + "/etc/mosquitto");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    const Outcome started = root.run("start", port);
    QCOMPARE(started.exitCode, 1);
    // The last line is the stand-in's own (a tool it ran may have said more before it).
    const QString last = started.errorText.trimmed().split('\n').last();
    QVERIFY2(last.startsWith("mosquitto: ") && last.contains(reason), qPrintable(started.errorText));
    QVERIFY(!QFile::exists(root.path() + "/var/run/mosquitto.pid"));
}

QTEST_GUILESS_MAIN(tst_SandboxBroker)
#include "tst_SandboxBroker.moc"
