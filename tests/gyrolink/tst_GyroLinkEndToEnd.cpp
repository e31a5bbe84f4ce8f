// Two processes on the virtual bus: the gyro peer on can0 and the chart-plotter peer on can1, with the
// display's gyro link between them on the real CAN drivers and NMEA 2000 stack.
#include "AppDatabase.h"
#include "CANProcessor.h"
#include "DatabaseService.h"
#include "GyroTestHost.h"
#include "SandboxRoot.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>

namespace {

/// A Python peer whose output lines the test reads.
class Peer {
public:
    Peer(const QString& script, const QStringList& args)
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setReadChannel(QProcess::StandardOutput);
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { qInfo().noquote() << m_process.readAllStandardError().trimmed(); });
        m_process.start(QStringLiteral("python3"), QStringList{"-u", testsupport::toolsDir() + "/" + script} + args);
    }
    ~Peer()
    {
        m_process.write("quit\n");
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
    void send(const QByteArray& line) { m_process.write(line + "\n"); }

    /// Waits for an output line that satisfies `match`; lines read meanwhile are consumed.
    bool waitFor(const std::function<bool(const QString&)>& match, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (match(line))
                    return true;
            }
            QTest::qWait(10);
        }
        return false;
    }
    bool waitForText(const QString& text, int ms = 10000)
    {
        return waitFor([&](const QString& line) { return line.contains(text); }, ms);
    }

private:
    QProcess m_process;
};

QJsonObject json(const QString& line) { return QJsonDocument::fromJson(line.toUtf8()).object(); }

} // namespace

class tst_GyroLinkEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void gyroToChartPlotterAndBack();
};

void tst_GyroLinkEndToEnd::gyroToChartPlotterAndBack()
{
    testsupport::SandboxRoot root;
    QVERIFY(root.isValid());
    testsupport::TempCanBus bus;
    Peer gyro(QStringLiteral("gyro_peer.py"), {"--battery", "--spool-seconds", "1"});
    Peer plotter(QStringLiteral("chartplotter_peer.py"), {});
    QVERIFY(gyro.waitForText(QStringLiteral("gyro peer on can0")));
    QVERIFY(plotter.waitForText(QStringLiteral("claimed")));
    gyro.send("roll 4.5");

    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    TestHost host(&db);
    auto link = std::make_unique<CANProcessor>(&host, nullptr);

    // The gyro's roll and status reach the store.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            double roll = 0;
            db.getBoatRollAngle(roll);
            return qAbs(roll - 4.5) < 0.01;
        }(),
        5000);
    QTRY_VERIFY_WITH_TIMEOUT(link->isNMEA2KStarted(), 5000);

    // The display's status PGN carries them to the chart plotter.
    QVERIFY(plotter.waitForText(QStringLiteral("display 19")));
    QVERIFY(plotter.waitFor([](const QString& line) {
        const QJsonObject o = json(line);
        return o.value("pgn").toInt() == 65412 && qAbs(o["fields"].toObject()["roll"].toDouble() - 4.5) < 0.01;
    }));

    // Standard PGNs as canboatjs reads them: the product information names the gyro.
    plotter.send("request 126996");
    QVERIFY(plotter.waitFor([](const QString& line) {
        const QJsonObject o = json(line);
        return o.value("pgn").toInt() == 126996 &&
               o["fields"].toObject()["modelId"].toString() == QStringLiteral("QXX40-192-1234");
    }));
    plotter.send("request 130968");
    QVERIFY(plotter.waitFor([](const QString& line) {
        const QJsonObject o = json(line);
        return o.value("pgn").toInt() == 130968 && o["fields"].toObject()["gyroVersion"].toString() == "10.09";
    }));

    // A power command from the chart plotter reaches the gyro as SD2; the gyro spools up and the
    // chart plotter sees it running.
    plotter.send("command 1 1");
    QVERIFY(gyro.waitForText(QStringLiteral("SD2 power=1 stabilise=3 speedmode=3 remote=0")));
    QVERIFY(plotter.waitFor([](const QString& line) {
        const QJsonObject o = json(line);
        return o.value("pgn").toInt() == 65412 && o["fields"].toObject()["running"].toInt() == 1;
    }));

    // Once spooled up the gyro accepts stabilisation from the display; the chart plotter sees it.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            unsigned int percent = 0;
            db.getGyroMotorSpeedPercent(percent);
            return percent >= 80;
        }(),
        5000);
    link->requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOn);
    QVERIFY(plotter.waitFor([](const QString& line) {
        const QJsonObject o = json(line);
        return o.value("pgn").toInt() == 65412 && o["fields"].toObject()["stabilising"].toInt() == 1;
    }));

    // An alarm of the gyro is reported with its code in the active-fault PGN.
    gyro.send("alarms 12");
    QVERIFY(plotter.waitFor([](const QString& line) {
        const QJsonObject o = json(line);
        return o.value("pgn").toInt() == 130964 && o["fields"].toObject()["code"].toInt() == 12 &&
               !o["fields"].toObject()["description"].toString().isEmpty();
    }));

    // A battery on the bus while none is selected raises the new-source alert.
    plotter.send("battery 81");
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            unsigned char alert = 0;
            db.getBatteryAlertStatus(alert);
            return alert == 1;
        }(),
        3000);
    QList<AppDatabase::DISCOVERED_BATTERIES_T> batteries;
    db.getDiscoveredBatteries(batteries);
    QCOMPARE(batteries.size(), 1);
    QCOMPARE(int(batteries[0].sourceAddress), 35);
    QCOMPARE(int(batteries[0].soc), 81);

    // Silence: the gyro is lost, the node goes offline.
    gyro.send("silence");
    QTRY_VERIFY_WITH_TIMEOUT(!link->isNMEA2KStarted(), 6000);
    link.reset();
}

QTEST_GUILESS_MAIN(tst_GyroLinkEndToEnd)
#include "tst_GyroLinkEndToEnd.moc"
