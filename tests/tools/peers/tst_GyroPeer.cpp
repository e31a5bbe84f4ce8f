// The simulated gyro (tools/gyro_peer.py) against a raw port on can0 of a private virtual bus, standing in
// for the display: with --terse its standard output keeps the replies and events and leaves the frames the
// display repeats to its --log file; typed lines change what it sends (its roll stepped away from zero, so
// the display shows a typed roll as the typed value rounds; its software version, and back); with
// --spool-seconds 0 only typed lines move its flywheel.
#include "PeerProcess.h"
#include "SandboxRoot.h"
#include "VirtualCanBus.h"
#include "Waits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <linux/can.h>
#include <poll.h>

#include <cstring>

namespace {

struct Frame {
    quint16 pgn;
    QByteArray data;
};

constexpr quint16 kDc1 = 0xFF52, kSd2 = 0xFF01, kSd3 = 0xFF02, kSd4 = 0xFF1D, kSd5 = 0xFF1E,
                  kDisplayVersion = 0xFF1F, kSg2 = 0xFF04, kSg4 = 0xFF06, kSg6 = 0xFF08;
constexpr quint8 kDisplayAddress = 0;

Frame frame(quint16 pgn, const char* hex) {
    return {pgn, QByteArray::fromHex(hex)};
}

can_frame toCan(const Frame& f) {
    can_frame raw{};
    raw.can_id = CAN_EFF_FLAG | 0x18000000u | quint32(f.pgn) << 8 | kDisplayAddress;
    raw.can_dlc = quint8(f.data.size());
    std::memcpy(raw.data, f.data.constData(), size_t(f.data.size()));
    return raw;
}

quint16 pgnOf(const can_frame& raw) {
    return quint16((raw.can_id >> 8) & 0xFFFF);
}

/// The first frame of `pgn` the port receives from now on (what waits already is dropped); false after 30 s.
bool nextFrame(VUZO::vcan::VirtualCanSocket& port, quint16 pgn, can_frame& out) {
    can_frame raw{};
    while (port.receive(raw)) {
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < testsupport::ANSWER_WAIT_MS) {
        pollfd wait{port.fd(), POLLIN, 0};
        if (::poll(&wait, 1, 100) > 0 && port.receive(raw) && pgnOf(raw) == pgn) {
            out = raw;
            return true;
        }
    }
    return false;
}

QStringList linesBetween(const QStringList& lines, const QString& first, const QString& marker) {
    const int from = lines.indexOf(first);
    const int to = lines.indexOf(QRegularExpression("^" + QRegularExpression::escape(marker) + ".*"));
    return from < 0 || to < from ? QStringList{"(missing)"} : lines.mid(from + 1, to - from - 1);
}

} // namespace

Q_DECLARE_METATYPE(Frame)

class tst_GyroPeer : public QObject {
    Q_OBJECT

private slots:
    void showsRepliesAndEvents_data();
    void showsRepliesAndEvents();
    void typedLinesChangeWhatItSends_data();
    void typedLinesChangeWhatItSends();
    void flywheelMovesOnlyWhenTold();
};

void tst_GyroPeer::showsRepliesAndEvents_data() {
    QTest::addColumn<bool>("terse");
    QTest::addColumn<QList<Frame>>("frames");
    QTest::addColumn<QStringList>("shown");  // on standard output, in order
    QTest::addColumn<QStringList>("logged"); // in the log, in order

    const Frame battery = frame(kDc1, "3214ffffffffffff"), batteryCut = frame(kDc1, "3219ffffffffffff");
    QTest::newRow("the battery frame once, and again when it changes")
        << true << QList<Frame>{battery, battery, battery, batteryCut}
        << QStringList{"DC1 soc=50 cutoff=20", "DC1 soc=50 cutoff=25"}
        << QStringList{"DC1 soc=50 cutoff=20", "DC1 soc=50 cutoff=20", "DC1 soc=50 cutoff=20",
                       "DC1 soc=50 cutoff=25"};
    const QList<Frame> infoScreen{frame(kSd3, "f003ffffc0ffffff"), frame(kSd3, "f004ffffc0ffffff")};
    QTest::newRow("the information screen's requests only in the log")
        << true << infoScreen << QStringList{} << QStringList{"SD3 request SG1", "SD3 request SG2"};
    QTest::newRow("without --terse every line")
        << false << infoScreen << QStringList{"SD3 request SG1", "SD3 request SG2"}
        << QStringList{"SD3 request SG1", "SD3 request SG2"};
    const QString powerOn =
        "SD2 power=1 stabilise=3 speedmode=3 remote=3 data=F0FFFF7FFFFFFFFF brake=3 glycol=3 seawater=3 "
        "incursion=3";
    QTest::newRow("a power request and the mode it brings")
        << true << QList<Frame>{frame(kSd2, "f0ffff7fffffffff")}
        << QStringList{powerOn, "mode run (was stop)"} << QStringList{powerOn, "mode run (was stop)"};
    QTest::newRow("lights, latch and a cleared history")
        << true
        << QList<Frame>{frame(kSd4, "32ffffffffffffff"), frame(kSd5, "01ffffffffffffff"),
                        frame(kSd3, "f00cffff40ffffff")}
        << QStringList{"SD4 level=50 sync=3 night=3", "SD5 value=0x01", "SD3 clear history"}
        << QStringList{"SD4 level=50 sync=3 night=3", "SD5 value=0x01", "SD3 clear history"};
}

void tst_GyroPeer::showsRepliesAndEvents() {
    QFETCH(bool, terse);
    QFETCH(QList<Frame>, frames);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, logged);
    testsupport::TempCanBus bus;
    QTemporaryDir temp;
    const QString log = temp.filePath("gyro-peer.log");
    QStringList args{"--log", log};
    if (terse)
        args << "--terse";
    testsupport::PythonPeer gyro(QStringLiteral("gyro_peer.py"), args, "quit");
    const QString start = QStringLiteral("gyro peer on can0 address 1");
    QVERIFY(gyro.skipTo(testsupport::lineContaining(start), testsupport::ANSWER_WAIT_MS));
    VUZO::vcan::VirtualCanSocket display;
    QVERIFY(display.open("can0"));

    // The peer reads the bus in order: once the last frame's line is out, every frame before it was read.
    const Frame marker = frame(kDisplayVersion, "05a1b2c3d4e5f607");
    for (const Frame& f : frames + QList<Frame>{marker})
        QVERIFY(display.send(toCan(f)));
    const QString markerLine = QStringLiteral("DisplayVersion tag=5");
    QStringList out{start};
    while (true) {
        const std::optional<QString> line =
            gyro.take([](const QString&) { return true; }, testsupport::ANSWER_WAIT_MS);
        QVERIFY2(line, qPrintable(out.join('\n')));
        out << *line;
        if (line->startsWith(markerLine))
            break;
    }
    const QStringList repliesAndEvents = linesBetween(out, start, markerLine);
    QCOMPARE(repliesAndEvents, shown);

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList all = QString::fromUtf8(file.readAll()).split('\n');
    QCOMPARE(linesBetween(all, start, markerLine), logged);
}

void tst_GyroPeer::typedLinesChangeWhatItSends_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QList<QByteArray>>("typed");
    QTest::addColumn<QString>("reply"); // to the last line
    QTest::addColumn<int>("pgn");
    QTest::addColumn<QByteArray>("bytes"); // the frame's bytes 2 and 3 afterwards

    // SG4's roll field: 0.0057 degrees a step from -180, each typed roll on the step away from zero.
    QTest::newRow("roll 4.5 as 4.5033, which rounds to 5")
        << QStringList{} << QList<QByteArray>{"roll 4.5"} << "ok roll 4.5" << int(kSg4)
        << QByteArray::fromHex("717e"); // 32369
    QTest::newRow("roll -4.5 as -4.5033") << QStringList{} << QList<QByteArray>{"roll -4.5"} << "ok roll -4.5"
                                          << int(kSg4) << QByteArray::fromHex("4578"); // 30789
    QTest::newRow("roll 0 on the nearest step") << QStringList{} << QList<QByteArray>{"roll 0"} << "ok roll 0"
                                                << int(kSg4) << QByteArray::fromHex("5b7b"); // 31579
    // SG2's bytes 2 and 3: major and minor software version.
    QTest::newRow("another version") << QStringList{} << QList<QByteArray>{"version 9 5"} << "ok version 9 5"
                                     << int(kSg2) << QByteArray::fromHex("0905");
    QTest::newRow("and back to the one it started with")
        << QStringList{} << QList<QByteArray>{"version 9 5", "version"} << "ok version" << int(kSg2)
        << QByteArray::fromHex("0a09");
    QTest::newRow("back to a version given at the start")
        << QStringList{"--version", "10.7"} << QList<QByteArray>{"version 9 5", "version"} << "ok version"
        << int(kSg2) << QByteArray::fromHex("0a07");
    QTest::newRow("half a version changes nothing")
        << QStringList{} << QList<QByteArray>{"version 9 5", "version 3"}
        << "bad command: version 3 (give major and minor, or nothing for the version it started with)"
        << int(kSg2) << QByteArray::fromHex("0905");
}

void tst_GyroPeer::typedLinesChangeWhatItSends() {
    QFETCH(QStringList, args);
    QFETCH(QList<QByteArray>, typed);
    QFETCH(QString, reply);
    QFETCH(int, pgn);
    QFETCH(QByteArray, bytes);
    testsupport::TempCanBus bus;
    testsupport::PythonPeer gyro(QStringLiteral("gyro_peer.py"), args, "quit");
    QVERIFY(gyro.skipTo(testsupport::lineContaining(QStringLiteral("gyro peer on can0")),
                        testsupport::ANSWER_WAIT_MS));
    VUZO::vcan::VirtualCanSocket display;
    QVERIFY(display.open("can0"));
    for (const QByteArray& line : typed) {
        gyro.send(line);
        const QString expected = line == typed.last() ? reply : "ok " + QString::fromUtf8(line);
        const std::optional<QString> answer =
            gyro.skipTo(testsupport::lineContaining(expected), testsupport::ANSWER_WAIT_MS);
        QVERIFY2(answer && *answer == expected, qPrintable(answer.value_or("(nothing)")));
    }
    can_frame raw{};
    QVERIFY(nextFrame(display, quint16(pgn), raw));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(raw.data) + 2, 2).toHex(), bytes.toHex());
}

void tst_GyroPeer::flywheelMovesOnlyWhenTold() {
    // A test decides when the gyro offers stabilisation: the running gyro switches to stabilise off once
    // a typed line puts the flywheel at 80 %, and not before, however long it runs.
    testsupport::TempCanBus bus;
    testsupport::PythonPeer gyro(QStringLiteral("gyro_peer.py"), {"--spool-seconds", "0"}, "quit");
    QVERIFY(gyro.skipTo(testsupport::lineContaining(QStringLiteral("gyro peer on can0")),
                        testsupport::ANSWER_WAIT_MS));
    VUZO::vcan::VirtualCanSocket display;
    QVERIFY(display.open("can0"));
    auto percent = [&display] { // SG6 byte 5: the flywheel's speed in percent of full speed
        can_frame raw{};
        return nextFrame(display, kSg6, raw) ? int(raw.data[5]) : -1;
    };
    auto answers = [&gyro](const QByteArray& line) { // the lines up to the answer to `line`
        gyro.send(line);
        QStringList lines;
        while (const std::optional<QString> next =
                   gyro.take([](const QString&) { return true; }, testsupport::ANSWER_WAIT_MS)) {
            lines << *next;
            if (next->contains(QString::fromUtf8(line)))
                break;
        }
        return lines;
    };

    QVERIFY(display.send(toCan(frame(kSd2, "f0ffff7fffffffff")))); // power on
    QVERIFY(gyro.skipTo(testsupport::lineContaining(QStringLiteral("mode run (was stop)")),
                        testsupport::ANSWER_WAIT_MS));
    QCOMPARE(answers("flywheel 79"), QStringList{"ok flywheel 79"});
    QCOMPARE(percent(), 79);
    QCOMPARE(percent(), 79); // half a second later
    QCOMPARE(answers("flywheel 80"), QStringList{"ok flywheel 80"});
    QVERIFY(gyro.skipTo(testsupport::lineContaining(QStringLiteral("mode stabilise off (was run)")),
                        testsupport::ANSWER_WAIT_MS));
    QCOMPARE(percent(), 80);
    QCOMPARE(answers("flywheel 101"),
             QStringList{"bad command: flywheel 101 (give a percentage from 0 to 100)"});
    QCOMPARE(percent(), 80);
}

QTEST_GUILESS_MAIN(tst_GyroPeer)
#include "tst_GyroPeer.moc"
