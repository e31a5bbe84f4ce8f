// n2k-node: one NMEA 2000 stack instance on CAN port 1, for tests and for poking at a bus by hand. Its
// usage below (n2k-node --help) gives its options, the commands it reads and what it writes.

#include "StdinCommands.h"
#include "VN2KAddressClaim.h"
#include "VN2KLib.h"
#include "VN2KLibQt.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>

using VUZO::CAN_PORT_1;
using VUZO::VN2KLibQt;

namespace {

constexpr uint32_t kTestPgn = 130964;

constexpr const char* kUsage =
    "usage: n2k-node [--unique N] [--address A] [--manufacturer M]\n"
    "\n"
    "One NMEA 2000 stack instance on CAN port 1, for tests and for poking at a bus by hand: unique number N\n"
    "(default 1), preferred address A (default 19), manufacturer code M (default 999).\n"
    "\n"
    "Commands (stdin, one per line):      Output (stdout, one event per line):\n"
    "  send <pgn> <dst> <hex>               SENT <result>\n"
    "  mp <pgn> <dst> <bam 0|1> <length>    QUEUED <result>, later MPDONE <length>\n"
    "  reqprod <dst>                        PRODINFO <src> <model id>\n"
    "  request <pgn> <dst>                  (ISO request; 65412 is answered with AABBCCDD00000007)\n"
    "  stop | start | state | quit          STOPPED | STARTED <result> | STATE <state> <address> <running>\n"
    "and, unprompted: ONLINE <address> <ms since the stack was started>, PEER <address> <unique>,\n"
    "RX <pgn> <src> <length> <hex>.\n";

// Test PGNs: one single frame, one PGN that travels as fast packet or by the transport protocol.
const PGNDesc kTable[] = {
    {65412, 7, PGN_SINGLE_FRAME, PGN_TX_RX, 10},
    {kTestPgn, 7, PGN_FAST_PACKET, PGN_TX_RX, 10},
    {kTestPgn, 7, PGN_MULTI_PACKET, PGN_TX_RX, 10},
};

std::mutex s_out;
DEVNAME s_name;
std::atomic<std::chrono::steady_clock::time_point> s_started{std::chrono::steady_clock::now()};

void say(const QString& line) {
    std::lock_guard<std::mutex> lock(s_out);
    std::fputs(qPrintable(line + '\n'), stdout);
    std::fflush(stdout);
}

QString hex(const uint8_t* data, int length) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), length).toHex());
}

uint32_t uniqueOf(const DEVNAME& name) {
    return name.bytes[0] | name.bytes[1] << 8 | (name.bytes[2] & 0x1F) << 16;
}

int onReceive(_PUBLICDOB* message, unsigned int) {
    say(QStringLiteral("RX %1 %2 %3 %4")
            .arg(message->pgn)
            .arg(message->sourceAddress)
            .arg(message->length)
            .arg(hex(message->data, message->length)));
    return 1;
}

int onClaim(VUZO::CAN_PORTS_T, NETDEVICE* device) {
    if (std::memcmp(device->name.bytes, s_name.bytes, 8) == 0)
        // By the node's own clock, so that a reader on a busy machine sees how long the claim took.
        say(QStringLiteral("ONLINE %1 %2")
                .arg(device->address)
                .arg(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                           s_started.load())
                         .count()));
    else
        say(QStringLiteral("PEER %1 %2").arg(device->address).arg(uniqueOf(device->name)));
    return 0;
}

void onProductInfo(uint32_t, uint8_t source, const uint8_t* data, _PUBLICDOB*) {
    const QByteArray modelId(reinterpret_cast<const char*>(data + 4),
                             int(strnlen(reinterpret_cast<const char*>(data + 4), 32)));
    say(QStringLiteral("PRODINFO %1 %2").arg(source).arg(QString::fromLatin1(modelId)));
}

// Requests for 65412 are answered with a fixed frame.
int onRequest(VUZO::CAN_PORTS_T port, unsigned int userWord) {
    uint8_t data[8] = {0xAA, 0xBB, 0xCC, 0xDD, 0, 0, 0, static_cast<uint8_t>(userWord)};
    return VN2KLibSendPGN(port, 255, 65412, data, 8, nullptr) == VNCR_OK ? 0 : -1;
}

void onMultiPacketDone(unsigned int length) {
    say(QStringLiteral("MPDONE %1").arg(length));
}

DEVNAME makeName(uint32_t unique, uint16_t manufacturer) {
    const uint64_t v = (unique & 0x1FFFFFu) | uint64_t(manufacturer & 0x7FF) << 21 | uint64_t(180) << 40 |
                       uint64_t(40) << 49 | uint64_t(4) << 60 | uint64_t(1) << 63;
    DEVNAME name;
    for (int i = 0; i < 8; ++i)
        name.bytes[i] = static_cast<uint8_t>(v >> (8 * i));
    return name;
}

class Node {
public:
    Node(uint32_t unique, uint16_t manufacturer, uint8_t address) {
        _INPUT_PARAMS_T params{100, 10, 0, 100, 10, 100};
        _PORTS_CONFIG_T config{CAN_PORT_1, 250000, 10, 1};
        m_lib.VN2KLib_Init(params, &config, 1);
        m_lib.VN2KLib_InstallPGNTable(CAN_PORT_1, kTable, 3);
        m_lib.VN2KLib_EnableDebug(qEnvironmentVariableIsSet("N2K_NODE_TRACE"));
        m_lib.VN2KLib_SetPGNReceiveCallback(CAN_PORT_1, int(kTestPgn), onReceive, 0);
        m_lib.VN2KLib_SetPGNReceiveCallback(CAN_PORT_1, 65412, onReceive, 0);
        m_lib.VN2KLib_SetPGNRequestReceivedCallaback(CAN_PORT_1, 65412, onRequest, 7);
        m_lib.VN2KLib_AddrClaimReceiveCallback(onClaim);
        VNLIB_PROD_INFO info;
        std::memset(&info, 0xFF, sizeof info);
        info.nmea2000Version = 2100;
        info.productCode = 4242;
        std::snprintf(info.modelId, sizeof info.modelId, "QXNODE-%u", unique);
        std::snprintf(info.softwareVersion, sizeof info.softwareVersion, "7.47.1");
        std::snprintf(info.modelVersion, sizeof info.modelVersion, "NODE");
        std::snprintf(info.modelSerialCode, sizeof info.modelSerialCode, "%u", unique);
        info.certificationLevel = 2;
        info.loadEquivalency = 1;
        m_lib.VN2KLib_SetAppProductInfo(CAN_PORT_1, &info);
        VNLIB_CONFIG_INFO texts{};
        std::snprintf(texts.manufacturerInformation, sizeof texts.manufacturerInformation,
                      "HelmPanel n2k-node");
        m_lib.VN2KLib_SetAppConfigInfo(CAN_PORT_1, &texts);
        s_name = makeName(unique, manufacturer);
        m_lib.VN2KLib_SetAddress(CAN_PORT_1, &s_name, address);
    }

    void command(const QString& line) {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            return;
        const QString& verb = words[0];
        if (verb == QLatin1String("send") && words.size() >= 4) {
            QByteArray data = QByteArray::fromHex(words[3].toLatin1());
            const int result = m_lib.VN2KLib_SendPGN(CAN_PORT_1, uint8_t(words[2].toUInt()), words[1].toInt(),
                                                     data.data(), uint16_t(data.size()), nullptr);
            say(QStringLiteral("SENT %1").arg(result));
        } else if (verb == QLatin1String("mp") && words.size() >= 5) {
            m_payload.resize(words[4].toInt());
            for (int i = 0; i < m_payload.size(); ++i)
                m_payload[i] = char(i * 7 + 1);
            const int result = m_lib.VN2KLib_SendPGNMultiPkt(
                CAN_PORT_1, uint8_t(words[2].toUInt()), words[1].toInt(), m_payload.data(),
                uint16_t(m_payload.size()), onMultiPacketDone, unsigned(m_payload.size()), words[3].toInt());
            say(QStringLiteral("QUEUED %1").arg(result));
        } else if (verb == QLatin1String("reqprod") && words.size() >= 2) {
            PGNApplRequestProductInfo(CAN_PORT_1, uint8_t(words[1].toUInt()), onProductInfo);
        } else if (verb == QLatin1String("request") && words.size() >= 3) {
            PGNApplRequestPGN(CAN_PORT_1, uint8_t(words[2].toUInt()), words[1].toUInt());
        } else if (verb == QLatin1String("stop")) {
            m_lib.VN2KLib_Stop();
            say(QStringLiteral("STOPPED"));
        } else if (verb == QLatin1String("start")) {
            say(QStringLiteral("STARTED %1").arg(start()));
        } else if (verb == QLatin1String("state")) {
            say(QStringLiteral("STATE %1 %2 %3")
                    .arg(m_lib.VN2KLib_GetState(CAN_PORT_1))
                    .arg(m_lib.VN2KLib_GetMyAddress(CAN_PORT_1))
                    .arg(m_lib.VN2KLib_IsRunning() ? 1 : 0));
        } else if (verb == QLatin1String("quit")) {
            QCoreApplication::quit();
        }
    }

    void stop() {
        if (m_lib.VN2KLib_IsRunning())
            m_lib.VN2KLib_Stop();
        m_lib.VN2KLib_Deinit();
    }

    int start() {
        s_started = std::chrono::steady_clock::now();
        return m_lib.VN2KLib_Start();
    }

private:
    VN2KLibQt m_lib;
    QByteArray m_payload;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("-h")) || args.contains(QStringLiteral("--help"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Each option takes a number: the node's unique number, its preferred address, its manufacturer code.
    struct Option {
        const char* name;
        uint32_t value;
        uint32_t max;
    } options[] = {{"--unique", 1, 0x1FFFFF}, {"--address", 19, 253}, {"--manufacturer", 999, 0x7FF}};
    for (int i = 1; i < args.size(); i += 2) {
        Option* option = std::find_if(std::begin(options), std::end(options),
                                      [&](const Option& o) { return args[i] == QLatin1String(o.name); });
        bool ok = false;
        const uint32_t value = i + 1 < args.size() ? args[i + 1].toUInt(&ok) : 0;
        if (option == std::end(options) || !ok || value > option->max) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        option->value = value;
    }
    Node node(options[0].value, uint16_t(options[2].value), uint8_t(options[1].value));
    toolsupport::StdinCommands input([&node](const QString& line) { node.command(line); });
    say(QStringLiteral("STARTED %1").arg(node.start()));
    const int result = app.exec();
    node.stop();
    return result;
}
