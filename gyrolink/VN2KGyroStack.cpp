#include "VN2KGyroStack.h"

#include "VN2KLibQt.h"

#include <QDebug>
#include <QMutex>

#include <array>
#include <cstring>

using gyro::n2k::Pgn;

namespace {

constexpr VUZO::CAN_PORTS_T kPort = VUZO::CAN_PORT_1;
constexpr quint32 kNetworkNmea2000 = 10;
constexpr unsigned kNoSlot = ~0u;

/// Handlers by slot; the callbacks hold the lock while they run.
struct HandlerTable {
    QMutex mutex;
    std::array<GyroN2kHandler*, 8> handlers{};
};

HandlerTable& table()
{
    static HandlerTable t;
    return t;
}

VUZO::VN2KLibQt& facade()
{
    static VUZO::VN2KLibQt lib;
    return lib;
}

template <typename Call>
void withHandler(unsigned int slot, Call call)
{
    HandlerTable& t = table();
    QMutexLocker lock(&t.mutex);
    if (slot < t.handlers.size() && t.handlers[slot])
        call(*t.handlers[slot]);
}

int onGyroCommand(_PUBLICDOB* message, unsigned int slot)
{
    withHandler(slot, [&](GyroN2kHandler& h) { h.onGyroCommand(message->sourceAddress, message->data, message->length); });
    return 1;
}

int onDcStatus(_PUBLICDOB* message, unsigned int slot)
{
    withHandler(slot,
                [&](GyroN2kHandler& h) { h.onDcDetailedStatus(message->sourceAddress, message->data, message->length); });
    return 0;
}

// A group-function request for the heartbeat: the node sends its next one.
void onHeartbeatRequest(_PUBLICDOB*, unsigned int slot)
{
    withHandler(slot, [](GyroN2kHandler& h) { h.onStatusRequested(Pgn::Heartbeat); });
}

template <Pgn P>
int onRequest(VUZO::CAN_PORTS_T, unsigned int slot)
{
    withHandler(slot, [](GyroN2kHandler& h) { h.onStatusRequested(P); });
    return 1;
}

const std::array<PGNDesc, gyro::n2k::kNodePgns.size()>& descriptorTable()
{
    static const auto rows = [] {
        std::array<PGNDesc, gyro::n2k::kNodePgns.size()> r{};
        for (std::size_t i = 0; i < r.size(); ++i) {
            const auto& row = gyro::n2k::kNodePgns[i];
            r[i] = PGNDesc{static_cast<uint32_t>(row.pgn), row.priority, static_cast<uint32_t>(row.protocol),
                           static_cast<uint32_t>(row.direction), kNetworkNmea2000};
        }
        return r;
    }();
    return rows;
}

/// Copies at most 31 bytes of UTF-8 and a NUL into a 32-byte field; the rest stays 0xFF.
void putText(char (&field)[32], const QString& text)
{
    QByteArray utf8 = text.toUtf8().left(static_cast<int>(sizeof(field)) - 1);
    std::memcpy(field, utf8.constData(), static_cast<size_t>(utf8.size()));
    field[utf8.size()] = '\0';
}

} // namespace

VN2KGyroStack::VN2KGyroStack()
    : m_lib(&facade())
    , m_slot(kNoSlot)
{
}

VN2KGyroStack::~VN2KGyroStack()
{
    m_lib->VN2KLib_Stop();
    HandlerTable& t = table();
    QMutexLocker lock(&t.mutex);
    if (m_slot < t.handlers.size())
        t.handlers[m_slot] = nullptr;
}

void VN2KGyroStack::setUp(const gyro::n2k::NodeIdentity& identity, quint64 name, GyroN2kHandler* handler)
{
    m_identity = identity;
    {
        HandlerTable& t = table();
        QMutexLocker lock(&t.mutex);
        for (unsigned i = 0; i < t.handlers.size() && m_slot == kNoSlot; ++i) {
            if (!t.handlers[i]) {
                t.handlers[i] = handler;
                m_slot = i;
            }
        }
    }
    if (m_slot == kNoSlot) {
        qWarning() << "No room for another NMEA 2000 gyro node";
        return;
    }

    _INPUT_PARAMS_T params{100, 10, 0, 100, 10, 100};
    _PORTS_CONFIG_T config;
    config.port = kPort;
    config.bitrate = 250000;
    config.mode = kNetworkNmea2000;
    config.addressClaim = 1;
    m_lib->VN2KLib_Init(params, &config, 1);
    const auto& rows = descriptorTable();
    m_lib->VN2KLib_InstallPGNTable(kPort, rows.data(), static_cast<unsigned short>(rows.size()));
    // The display runs without the stack's trace; HELMPANEL_N2K_TRACE turns it on for diagnosis.
    m_lib->VN2KLib_EnableDebug(qEnvironmentVariableIsSet("HELMPANEL_N2K_TRACE"));
    m_lib->VN2KLib_DebugLevel(DBG_LVL_NO_RX_FRAMES);
    m_lib->VN2KLib_DebugOutputLoc(DBG_OUTPUT_CONSOLE);

    m_lib->VN2KLib_SetPGNReceiveCallback(kPort, static_cast<int>(Pgn::GyroCommand1), &onGyroCommand, m_slot);
    m_lib->VN2KLib_SetPGNReceiveCallback(kPort, static_cast<int>(Pgn::DcDetailedStatus), &onDcStatus, m_slot);
    m_lib->VN2KLib_SetPGNRequestReceivedCallaback(kPort, static_cast<int>(Pgn::GyroStatus3),
                                                  &onRequest<Pgn::GyroStatus3>, m_slot);
    m_lib->VN2KLib_SetPGNRequestReceivedCallaback(kPort, static_cast<int>(Pgn::GyroStatus4),
                                                  &onRequest<Pgn::GyroStatus4>, m_slot);
    m_lib->VN2KLib_SetPGNRequestReceivedCallaback(kPort, static_cast<int>(Pgn::Status10ActiveFaults),
                                                  &onRequest<Pgn::Status10ActiveFaults>, m_slot);
    m_lib->VN2KLib_SetPGNRequestReceivedCallaback(kPort, static_cast<int>(Pgn::GyroStatus13),
                                                  &onRequest<Pgn::GyroStatus13>, m_slot);
    m_lib->VN2KLib_SetPGNRequestReceivedCallaback(kPort, static_cast<int>(Pgn::GyroStatus14),
                                                  &onRequest<Pgn::GyroStatus14>, m_slot);
    m_lib->VN2KLib_SetNMEA2KRequestCallback(kPort, static_cast<int>(Pgn::Heartbeat), &onHeartbeatRequest, m_slot);
    VNLIB_CONFIG_INFO texts{};
    std::strncpy(texts.manufacturerInformation, gyro::n2k::kManufacturerInformation, CONFIG_INFO_TEXT_MAX);
    m_lib->VN2KLib_SetAppConfigInfo(kPort, &texts);

    DEVNAME devName;
    for (int i = 0; i < 8; ++i)
        devName.bytes[i] = static_cast<uint8_t>(name >> (8 * i));
    m_lib->VN2KLib_SetAddress(kPort, &devName, identity.preferredAddress);
}

bool VN2KGyroStack::start(const GyroProductInfo& info)
{
    VNLIB_PROD_INFO product;
    std::memset(&product, 0xFF, sizeof(product));
    product.nmea2000Version = m_identity.databaseVersion;
    product.productCode = m_identity.productCode;
    putText(product.modelId, info.modelId);
    putText(product.softwareVersion, info.softwareVersion);
    putText(product.modelVersion, info.modelVersion);
    putText(product.modelSerialCode, info.modelSerialCode);
    product.certificationLevel = m_identity.certificationLevel;
    product.loadEquivalency = m_identity.loadEquivalency;
    m_lib->VN2KLib_SetAppProductInfo(kPort, &product);
    if (m_lib->VN2KLib_IsRunning())
        m_lib->VN2KLib_Stop();
    const int result = m_lib->VN2KLib_Start();
    if (result != 0)
        qWarning() << "NMEA 2000 stack did not start, result" << result;
    return result == 0;
}

void VN2KGyroStack::stop() { m_lib->VN2KLib_Stop(); }

bool VN2KGyroStack::send(Pgn pgn, quint8 destination, const QByteArray& payload)
{
    QByteArray copy = payload;
    const int result = m_lib->VN2KLib_SendPGN(kPort, destination, static_cast<int>(pgn), copy.data(),
                                              static_cast<unsigned short>(copy.size()), nullptr);
    if (pgn == Pgn::Heartbeat && result == 0 && copy.size() >= 3)
        m_lib->VN2KLib_SetApplicationHeartbeat(kPort, static_cast<unsigned short>(quint8(copy[0]) | quint8(copy[1]) << 8),
                                               static_cast<unsigned char>(copy[2]));
    return result == 0;
}
