// Two processes on the virtual bus: the gyro peer on can0 and the chart-plotter peer on can1, with the
// display's gyro link between them on the real CAN drivers and NMEA 2000 stack.
#include "AppDatabase.h"
#include "CANProcessor.h"
#include "DatabaseService.h"
#include "PeerProcess.h"
#include "SandboxRoot.h"
#include "TestGyroHost.h"
#include "Waits.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {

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
    testsupport::PythonPeer gyro(QStringLiteral("gyro_peer.py"), {"--battery", "--spool-seconds", "1"}, "quit");
    testsupport::PythonPeer plotter(QStringLiteral("chartplotter_peer.py"), {}, "quit");
    QVERIFY(gyro.skipTo(testsupport::lineContaining(QStringLiteral("gyro peer on can0"))));
    QVERIFY(plotter.skipTo(testsupport::lineContaining(QStringLiteral("claimed"))));
    gyro.send("roll 4.5");

    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    testsupport::TestGyroHost host(&db);
    auto link = std::make_unique<CANProcessor>(&host, nullptr);

    // The gyro's roll and status reach the store.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            double roll = 0;
            db.getBoatRollAngle(roll);
            return qAbs(roll - 4.5) < 0.01;
        }(),
        testsupport::ANSWER_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(link->isNMEA2KStarted(), testsupport::ANSWER_WAIT_MS);

    // The display's status PGN carries them to the chart plotter.
    QVERIFY(plotter.skipTo(testsupport::lineContaining(QStringLiteral("display 19"))));
    QVERIFY(plotter.skipTo([](const QString& line) {
        const QJsonObject o = json(line);
        return o.value("pgn").toInt() == 65412 && qAbs(o["fields"].toObject()["roll"].toDouble() - 4.5) < 0.01;
    }));

    // Standard PGNs as canboatjs reads them: the product information names the gyro.
    plotter.send("request 126996");
    QVERIFY(plotter.skipTo([](const QString& line) {
        const QJsonObject o = json(line);
        return o.value("pgn").toInt() == 126996 &&
               o["fields"].toObject()["modelId"].toString() == QStringLiteral("QXX40-192-1234");
    }));
    plotter.send("request 126998");
    QVERIFY(plotter.skipTo([](const QString& line) {
        const QJsonObject o = json(line);
        return o.value("pgn").toInt() == 126998 &&
               o["fields"].toObject()["manufacturerInformation"].toString() == gyro::n2k::kManufacturerInformation;
    }));
    // Heartbeats, the one a group-function request asks for included, carry one counter: each the next.
    const auto heartbeat = [](const QString& line) { return json(line).value("pgn").toInt() == 126993; };
    const auto sequenceOf = [](const std::optional<QString>& line) {
        return line ? json(*line)["fields"].toObject()["sequenceCounter"].toInt(-1) : -1;
    };
    const int before = sequenceOf(plotter.skipTo(heartbeat));
    QVERIFY(before >= 0);
    plotter.send("heartbeat-request");
    const int first = sequenceOf(plotter.skipTo(heartbeat));
    const int second = sequenceOf(plotter.skipTo(heartbeat));
    QCOMPARE(first, (before + 1) % gyro::n2k::Heartbeat::kSequenceCount);
    QCOMPARE(second, (before + 2) % gyro::n2k::Heartbeat::kSequenceCount);
    plotter.send("request 130968");
    QVERIFY(plotter.skipTo([](const QString& line) {
        const QJsonObject o = json(line);
        return o.value("pgn").toInt() == 130968 && o["fields"].toObject()["gyroVersion"].toString() == "10.09";
    }));

    // A power command from the chart plotter reaches the gyro as SD2; the gyro spools up and the
    // chart plotter sees it running.
    plotter.send("command 1 1");
    QVERIFY(gyro.skipTo(testsupport::lineContaining(QStringLiteral("SD2 power=1 stabilise=3 speedmode=3 remote=0"))));
    QVERIFY(plotter.skipTo([](const QString& line) {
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
        testsupport::ANSWER_WAIT_MS);
    link->requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOn);
    QVERIFY(plotter.skipTo([](const QString& line) {
        const QJsonObject o = json(line);
        return o.value("pgn").toInt() == 65412 && o["fields"].toObject()["stabilising"].toInt() == 1;
    }));

    // An alarm of the gyro is reported with its code in the active-fault PGN.
    gyro.send("alarms 12");
    QVERIFY(plotter.skipTo([](const QString& line) {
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
        testsupport::ANSWER_WAIT_MS);
    QList<AppDatabase::DISCOVERED_BATTERIES_T> batteries;
    db.getDiscoveredBatteries(batteries);
    QCOMPARE(batteries.size(), 1);
    QCOMPARE(int(batteries[0].sourceAddress), 35);
    QCOMPARE(int(batteries[0].soc), 81);

    // Silence: the gyro is lost, the node goes offline.
    gyro.send("silence");
    QTRY_VERIFY_WITH_TIMEOUT(!link->isNMEA2KStarted(), testsupport::ANSWER_WAIT_MS);
    link.reset();
}

QTEST_GUILESS_MAIN(tst_GyroLinkEndToEnd)
#include "tst_GyroLinkEndToEnd.moc"
