#include "VN2KGroupFunction.h"

#include "VN2KAddressClaim.h"
#include "VN2KEnv.h"
#include "VN2KFrame.h"
#include "VN2KLib.h"
#include "VN2KMultiPacket.h"
#include "VN2KPgnTables.h"

#include <cstring>

namespace {

enum FunctionCode : uint8_t { FC_REQUEST = 0, FC_COMMAND = 1, FC_ACKNOWLEDGE = 2 };
enum CallbackKind : uint32_t { KIND_COMMAND = 0, KIND_REQUEST = 1 };

// Parameter error codes of the acknowledgement.
constexpr uint8_t PARAM_OK = 0;
constexpr uint8_t PARAM_INVALID = 1;
constexpr uint8_t PARAM_MISMATCH = 3;
constexpr uint8_t PARAM_NOT_SUPPORTED = 5;
constexpr uint16_t kNoChange16 = 0xFFFF;
constexpr uint32_t kNoChange32 = 0xFFFFFFFFu;

struct FieldRow {
    const char* text;
    uint32_t bits;
};

// Field widths as a standard decoder reads these PGNs.
constexpr FieldRow m_PGNInfo_060928[] = {
    {"1.Unique Number", 21},        {"2.Manufacturer Code", 11},
    {"3.Device Instance Lower", 3}, {"4.Device Instance Upper", 5},
    {"5.Device Function", 8},       {"6.NMEA Reserved", 1},
    {"7.Device Class", 7},          {"8.System Instance", 4},
    {"9.Industry Group", 3},        {"10.Self Configurable - Reserved", 1}};
constexpr uint32_t kNameShift[] = {0, 21, 32, 35, 40, 48, 49, 56, 60, 63};
constexpr FieldRow m_PGNInfo_126464[] = {{"1.Received PGN Group Function Code", 8},
                                         {"2.First PGN Supported", 24},
                                         {"3.Variable PGN Supported", 24}};
constexpr FieldRow m_PGNHeartbeat_126993[] = {{"1.Update Rate", 16},      {"2.Sequence Counter", 8},
                                              {"3.Class 1 CAN State", 2}, {"4.Class 2 CAN State", 2},
                                              {"5.Equip. Status", 2},     {"6.Reserved", 34}};
constexpr FieldRow m_PGNInfo_126996[] = {
    {"1.NMEA Database Version", 16}, {"2.MFG Product Code", 16}, {"3.Model ID", 256},
    {"4.Software Version", 256},     {"5.Model Version", 256},   {"6.Serial Code", 256},
    {"7.Certification Level", 8},    {"8.Load Efficiency", 8}};
// Byte offset of each 126996 field in the stored payload.
constexpr int kProductInfoOffset[] = {0, 2, 4, 36, 68, 100, 132, 133};

struct FieldTable {
    uint32_t pgn;
    const FieldRow* rows;
    uint8_t count;
};
constexpr FieldTable kFieldTables[] = {
    {N2K_PGN_ADDRESS_CLAIM, m_PGNInfo_060928, 10},
    {N2K_PGN_PGN_LIST, m_PGNInfo_126464, 3},
    {N2K_PGN_HEARTBEAT, m_PGNHeartbeat_126993, 6},
    {N2K_PGN_PRODUCT_INFO, m_PGNInfo_126996, 8},
};

struct CallbackEntry {
    uint32_t port;
    uint32_t pgn; // 0 = free
    unsigned int userWord;
    VN2KGroupFunctionCallback callback;
    uint32_t kind;
};

CallbackEntry* m_NMEA2KReqCmdCallbacks = nullptr;
uint32_t m_callbackLimit = 0;

uint32_t m_crtCallbackTime = 0;
uint32_t m_heldPgn = 0;
bool m_holdActive = false;
int m_inApplicationCallback = 0;

NMEA_HEARTBEAT_T m_nmeaHeartBeat{};
uint8_t m_sequence = 0;
uint32_t m_currentTime = N2K_OWN_HEARTBEAT_MS;

uint8_t* m_txPgnList = nullptr;
uint8_t* m_rxPgnList = nullptr;

const FieldTable* fieldTableOf(uint32_t pgn) {
    for (const FieldTable& table : kFieldTables)
        if (table.pgn == pgn)
            return &table;
    return nullptr;
}

uint32_t fieldBytes(uint32_t bits) {
    return (bits + 7) / 8;
}

// One parameter pair of a request or command: the field number and its value's bytes, bounded by the
// message length. False when the field is unknown or its value runs past the message.
struct Pair {
    uint8_t field = 0;
    const uint8_t* raw = nullptr;
    uint32_t bytes = 0;
    uint64_t value = 0;
};

bool readPair(const FieldTable& table, const _PGNDOB* object, int* position, Pair* pair) {
    if (*position + 1 > object->length)
        return false;
    pair->field = object->data[(*position)++];
    if (pair->field == 0 || pair->field > table.count)
        return false;
    const uint32_t bits = table.rows[pair->field - 1].bits;
    pair->bytes = fieldBytes(bits);
    if (*position + static_cast<int>(pair->bytes) > object->length)
        return false;
    pair->raw = object->data + *position;
    pair->value = 0;
    if (bits <= 64) {
        for (uint32_t i = pair->bytes; i-- > 0;)
            pair->value = pair->value << 8 | pair->raw[i];
        if (bits < 64)
            pair->value &= (uint64_t(1) << bits) - 1;
    }
    *position += static_cast<int>(pair->bytes);
    return true;
}

bool isAddressed(const _PGNDOB* object) {
    return object->destinationAddress != N2K_GLOBAL_ADDRESS;
}

void acknowledge(const _PGNDOB* object, uint32_t pgn, uint8_t pgnError, uint8_t intervalError, uint8_t count,
                 const uint8_t* errors, uint8_t errorCount) {
    if (isAddressed(object))
        NMEA2KSendACKMSG(object->port, pgn, object->sourceAddress, pgnError, intervalError, count, errors,
                         errorCount);
}

// Compares every pair with the display's values; false when some pair is malformed or differs.
template <typename Matches>
bool comparePairs(const _PGNDOB* object, uint32_t pgn, int position, uint8_t count, uint8_t* errors,
                  Matches matches) {
    const FieldTable* table = fieldTableOf(pgn);
    bool allMatch = true;
    bool malformed = false;
    for (uint8_t i = 0; i < count; ++i) {
        Pair pair;
        if (malformed || !readPair(*table, object, &position, &pair)) {
            malformed = true;
            errors[i] = PARAM_INVALID;
        } else {
            errors[i] = matches(pair) ? PARAM_OK : PARAM_MISMATCH;
        }
        allMatch = allMatch && errors[i] == PARAM_OK;
    }
    return allMatch;
}

uint8_t intervalErrorOf(const _PGNDOB* object) {
    const uint8_t* d = object->data;
    const uint32_t interval = d[4] | d[5] << 8 | d[6] << 16 | uint32_t(d[7]) << 24;
    const uint16_t offset = static_cast<uint16_t>(d[8] | d[9] << 8);
    return interval == kNoChange32 && offset == kNoChange16 ? 0 : 2;
}

// Builds both PGN lists of the port: rows of NMEA 2000 kind, transmitted or received.
void buildPgnLists(uint32_t port, uint16_t* txLength, uint16_t* rxLength) {
    if (!m_txPgnList)
        m_txPgnList = static_cast<uint8_t*>(LibEnvMalloc(MULTI_PKT_SIZE));
    if (!m_rxPgnList)
        m_rxPgnList = static_cast<uint8_t*>(LibEnvMalloc(MULTI_PKT_SIZE));
    *txLength = *rxLength = 0;
    if (!m_txPgnList || !m_rxPgnList)
        return;
    m_txPgnList[0] = 0;
    m_rxPgnList[0] = 1;
    uint16_t tx = 1, rx = 1;
    for (uint32_t t = 0; t < PGNDMGetInstalledPGNTableNumber(port); ++t) {
        uint16_t count = 0;
        const PGNDesc* rows = PGNDMGetInstalledPGNTable(port, t, &count);
        for (uint16_t r = 0; r < count && !(rows[r].pgn & 0x80000000u); ++r) {
            if (rows[r].networkKind != N2K_MODE_NMEA2000)
                continue;
            const bool sends = rows[r].direction == PGN_TX_RX || rows[r].direction == PGN_TX;
            const bool receives = rows[r].direction == PGN_TX_RX || rows[r].direction == PGN_RX;
            if (sends && tx + 3 <= MULTI_PKT_SIZE) {
                PGNDATAMemcpyPGN(m_txPgnList + tx, rows[r].pgn);
                tx += 3;
            }
            if (receives && rx + 3 <= MULTI_PKT_SIZE) {
                PGNDATAMemcpyPGN(m_rxPgnList + rx, rows[r].pgn);
                rx += 3;
            }
        }
    }
    *txLength = tx;
    *rxLength = rx;
}

// Answers in the way the request came: BAM stays broadcast, connection mode stays connection mode,
// a single frame or fast packet gets a fast packet unless the list needs the transport protocol.
void sendPgnList(uint32_t port, uint32_t requestMode, uint8_t destination, const uint8_t* list,
                 uint16_t length) {
    const bool toOne = destination < N2K_NULL_ADDRESS;
    if (requestMode == 1 || ((requestMode == 2 || length > FAST_PKT_SIZE) && !toOne))
        VN2KLibSendPGNMultiPkt(port, N2K_GLOBAL_ADDRESS, N2K_PGN_PGN_LIST, list, length, nullptr, 0, 1);
    else if (requestMode == 2 || length > FAST_PKT_SIZE)
        VN2KLibSendPGNMultiPkt(port, destination, N2K_PGN_PGN_LIST, list, length, nullptr, 0, 0);
    else
        VN2KLibSendPGNInternal(port, N2K_GLOBAL_ADDRESS, destination, N2K_PGN_PGN_LIST, list, length,
                               nullptr);
}

void requestPgnList(_PGNDOB* object, uint8_t count) {
    uint16_t txLength = 0, rxLength = 0;
    int position = 11;
    Pair pair;
    uint8_t error = PARAM_OK;
    bool wantTx = true, wantRx = true;
    if (count > 0) {
        if (!readPair(*fieldTableOf(N2K_PGN_PGN_LIST), object, &position, &pair) || pair.field != 1)
            error = PARAM_INVALID;
        else if (pair.value > 1)
            error = PARAM_MISMATCH;
        wantTx = pair.value == 0;
        wantRx = pair.value == 1;
    }
    if (error != PARAM_OK) {
        acknowledge(object, N2K_PGN_PGN_LIST, NMEA_ACK_OK, 0, count, &error, 1);
        return;
    }
    buildPgnLists(object->port, &txLength, &rxLength);
    if (wantTx && txLength)
        sendPgnList(object->port, object->multiPacketMode, object->sourceAddress, m_txPgnList, txLength);
    if (wantRx && rxLength)
        sendPgnList(object->port, object->multiPacketMode, object->sourceAddress, m_rxPgnList, rxLength);
}

void requestAddressClaim(_PGNDOB* object, uint8_t count) {
    NETDEVICE own;
    GetNetDevice(object->port, &own);
    const uint64_t name = NETNameValue(own.name);
    uint8_t errors[255];
    const bool match = comparePairs(object, N2K_PGN_ADDRESS_CLAIM, 11, count, errors, [&](const Pair& pair) {
        const uint32_t bits = m_PGNInfo_060928[pair.field - 1].bits;
        const uint64_t mine = (name >> kNameShift[pair.field - 1]) & ((uint64_t(1) << bits) - 1);
        return pair.value == mine;
    });
    if (!match)
        acknowledge(object, N2K_PGN_ADDRESS_CLAIM, NMEA_ACK_OK, 0, count, errors, count);
    else
        VN2KLibDoAddressClaim(object->port);
}

void requestProductInfo(_PGNDOB* object, uint8_t count) {
    const uint8_t* stored = PGNApplGetProductInformation(object->port);
    uint8_t errors[255];
    const bool match = comparePairs(object, N2K_PGN_PRODUCT_INFO, 11, count, errors, [&](const Pair& pair) {
        return std::memcmp(pair.raw, stored + kProductInfoOffset[pair.field - 1], pair.bytes) == 0;
    });
    if (!match)
        acknowledge(object, N2K_PGN_PRODUCT_INFO, NMEA_ACK_OK, 0, count, errors, count);
    else if (PGNApplIsProdInfoSet(object->port))
        PGNApplSendProductInfo(object->port);
    else
        acknowledge(object, N2K_PGN_PRODUCT_INFO, NMEA_ACK_NOT_AVAILABLE, 0, 0, nullptr, 0);
}

const CallbackEntry* locate(uint32_t pgn, uint32_t port, uint32_t kind) {
    for (uint32_t i = 0; m_NMEA2KReqCmdCallbacks && i < m_callbackLimit; ++i) {
        const CallbackEntry& entry = m_NMEA2KReqCmdCallbacks[i];
        if (entry.pgn == pgn && entry.port == port && entry.kind == kind && entry.callback)
            return &entry;
    }
    return nullptr;
}

// Hands a request or command to the application's callback; gives false without one. `hold` starts the
// send hold for an addressed one.
bool runApplicationCallback(_PGNDOB* object, uint32_t pgn, uint32_t kind, bool hold) {
    const CallbackEntry* entry = locate(pgn, object->port, kind);
    if (!entry)
        return false;
    if (hold && isAddressed(object))
        NMEA2KUpdateCallbackStopTx(pgn);
    ++m_inApplicationCallback;
    entry->callback(object, entry->userWord);
    --m_inApplicationCallback;
    return true;
}

void requestHeartbeat(_PGNDOB* object, uint8_t count) {
    const uint8_t intervalError = intervalErrorOf(object);
    const NMEA_HEARTBEAT_T& hb = m_nmeaHeartBeat;
    const uint64_t fields[] = {hb.updateRate, hb.sequence, hb.class1State, hb.class2State,
                               hb.equipmentStatus};
    uint8_t errors[255];
    const bool match = comparePairs(object, N2K_PGN_HEARTBEAT, 11, count, errors, [&](const Pair& pair) {
        return pair.field <= 5 && pair.value == fields[pair.field - 1];
    });
    if (!match)
        acknowledge(object, N2K_PGN_HEARTBEAT, NMEA_ACK_OK, intervalError, count, errors, count);
    else if (intervalError != 0)
        acknowledge(object, N2K_PGN_HEARTBEAT, NMEA_ACK_OK, intervalError, 0, nullptr, 0);
    else if (!runApplicationCallback(object, N2K_PGN_HEARTBEAT, KIND_REQUEST, false))
        NMEA2KHeartBeat(object->port, object->sourceAddress, 5, true);
}

} // namespace

void NMEA2KSendPgnLists(uint32_t port, uint8_t destination) {
    uint16_t txLength = 0, rxLength = 0;
    buildPgnLists(port, &txLength, &rxLength);
    if (txLength)
        sendPgnList(port, 0, destination, m_txPgnList, txLength);
    if (rxLength)
        sendPgnList(port, 0, destination, m_rxPgnList, rxLength);
}

int64_t GetFieldValueFromNMEARequestMSG(uint32_t pgn, uint8_t field, int* position, const _PGNDOB* object) {
    const FieldTable* table = fieldTableOf(pgn);
    if (!table || field == 0 || field > table->count)
        return -1;
    const uint32_t bits = table->rows[field - 1].bits;
    const int bytes = static_cast<int>(fieldBytes(bits));
    if (bits > 62 || *position < 0 || *position + bytes > object->length)
        return -1;
    uint64_t value = 0;
    for (int i = bytes; i-- > 0;)
        value = value << 8 | object->data[*position + i];
    *position += bytes;
    return static_cast<int64_t>(value & ((uint64_t(1) << bits) - 1));
}

int NMEA2KReqCmdAckCB(_PUBLICDOB* object, unsigned int) {
    if (object->length < 1)
        return 1;
    switch (object->data[0]) {
    case FC_REQUEST:
        NMEA2KDecodeStandardNMEARequests(object);
        break;
    case FC_COMMAND:
        NMEA2KDecodeStandardNMEACommand(object);
        break;
    default:
        break;
    }
    return 1;
}

void NMEA2KDecodeStandardNMEARequests(_PGNDOB* object) {
    if (object->length < 11) {
        VN2KWarn("NMEA 2000: 126208 request of %d bytes from %u dropped", object->length,
                 object->sourceAddress);
        return;
    }
    const uint32_t pgn = PGNFromBytes(object->data + 1);
    const uint8_t count = object->data[10];
    switch (pgn) {
    case N2K_PGN_PGN_LIST:
        requestPgnList(object, count);
        return;
    case N2K_PGN_ADDRESS_CLAIM:
        requestAddressClaim(object, count);
        return;
    case N2K_PGN_HEARTBEAT:
        requestHeartbeat(object, count);
        return;
    case N2K_PGN_PRODUCT_INFO:
        requestProductInfo(object, count);
        return;
    default:
        break;
    }
    if (!PGNDMHasAnyDescriptor(object->port, pgn)) {
        acknowledge(object, pgn, NMEA_ACK_PGN_NOT_SUPPORTED, 0, 0, nullptr, 0);
        return;
    }
    if (!runApplicationCallback(object, pgn, KIND_REQUEST, true))
        acknowledge(object, pgn, NMEA_ACK_NOT_AVAILABLE, intervalErrorOf(object), 0, nullptr, 0);
}

void NMEA2KDecodeStandardNMEACommand(_PGNDOB* object) {
    if (object->length < 6) {
        VN2KWarn("NMEA 2000: 126208 command of %d bytes from %u dropped", object->length,
                 object->sourceAddress);
        return;
    }
    const uint32_t pgn = PGNFromBytes(object->data + 1);
    const uint8_t count = object->data[5];
    if (pgn == N2K_PGN_ADDRESS_CLAIM) {
        // The NAME is not commanded from outside.
        uint8_t error = PARAM_INVALID;
        uint8_t pgnError = NMEA_ACK_ACCESS_DENIED;
        if (object->length > 6 && object->data[6] < 10) {
            error = PARAM_NOT_SUPPORTED;
            pgnError = NMEA_ACK_OK;
        }
        acknowledge(object, pgn, pgnError, 0, count, &error, 1);
        return;
    }
    if (!PGNDMHasAnyDescriptor(object->port, pgn)) {
        acknowledge(object, pgn, NMEA_ACK_PGN_NOT_SUPPORTED, 0, 0, nullptr, 0);
        return;
    }
    if (!runApplicationCallback(object, pgn, KIND_COMMAND, true))
        acknowledge(object, pgn, NMEA_ACK_NOT_AVAILABLE, 0, 0, nullptr, 0);
}

int NMEA2KSendACKMSG(uint32_t port, uint32_t pgn, uint8_t destination, uint8_t pgnError,
                     uint8_t intervalError, uint8_t parameterCount, const uint8_t* errors,
                     uint8_t errorCount) {
    uint8_t message[6 + 128];
    message[0] = FC_ACKNOWLEDGE;
    PGNDATAMemcpyPGN(message + 1, pgn);
    message[4] = static_cast<uint8_t>((intervalError & 0x0F) << 4 | (pgnError & 0x0F));
    message[5] = parameterCount;
    uint16_t length = 6;
    for (uint8_t i = 0; i < errorCount; ++i) {
        if (i % 2 == 0)
            message[length++] = errors[i] & 0x0F;
        else
            message[length - 1] = static_cast<uint8_t>(message[length - 1] | (errors[i] & 0x0F) << 4);
    }
    VN2KLock lock(VN2KLibGetMutexHandle());
    VN2KLibSendPGNInternal(port, N2K_GLOBAL_ADDRESS, destination, N2K_PGN_GROUP_FUNCTION, message, length,
                           nullptr);
    return 1;
}

int VN2KNMEA2KSendAcknowledge(uint32_t port, uint32_t pgn, uint8_t destination, NMEA_ACKNOWLEDGE_T pgnError,
                              NMEA_ACKNOWLEDGE_T intervalError, uint8_t parameterCount,
                              const NMEA_REQUEST_FAILED_FIELDS_T* errors, uint8_t errorCount) {
    uint8_t codes[255];
    for (uint8_t i = 0; i < errorCount; ++i)
        codes[i] = errors[i].error;
    return NMEA2KSendACKMSG(port, pgn, destination, pgnError, intervalError, parameterCount, codes,
                            errorCount);
}

int NMEA2KSetReqCmdCallback(uint32_t port, uint32_t pgn, unsigned int userWord,
                            VN2KGroupFunctionCallback callback, uint32_t kind) {
    VN2KLock lock(VN2KLibGetMutexHandle());
    CallbackEntry* slot = nullptr;
    for (uint32_t i = 0; m_NMEA2KReqCmdCallbacks && i < m_callbackLimit; ++i) {
        CallbackEntry& entry = m_NMEA2KReqCmdCallbacks[i];
        if (entry.pgn == pgn && entry.port == port && entry.kind == kind) {
            slot = &entry;
            break;
        }
        if (entry.pgn == 0 && !slot)
            slot = &entry;
    }
    if (!slot || pgn == 0) {
        VN2KTrace("Cannot Setup PGN %u Request Receive Callback on CANPort %u. VNCR_TABLE_FULL\n", pgn, port);
        return VNCR_TABLE_FULL;
    }
    *slot = {port, pgn, userWord, callback, kind};
    VN2KTrace(kind == KIND_COMMAND ? "Setup PGN %u NMEA K Command Receive Callback on CANPort %u. VNCR_OK\n"
                                   : "Setup PGN %u NMEA K Request Receive Callback on CANPort %u. VNCR_OK\n",
              pgn, port);
    return VNCR_OK;
}

int VN2KSetNMEA2KRequestCallback(uint32_t port, uint32_t pgn, VN2KGroupFunctionCallback callback,
                                 unsigned int userWord) {
    return NMEA2KSetReqCmdCallback(port, pgn, userWord, callback, KIND_REQUEST);
}

int VN2KSetNMEA2KCommandCallback(uint32_t port, uint32_t pgn, VN2KGroupFunctionCallback callback,
                                 unsigned int userWord) {
    return NMEA2KSetReqCmdCallback(port, pgn, userWord, callback, KIND_COMMAND);
}

void NMEA2KAllocateCallbackMemory(uint32_t limit) {
    NMEA2KDeallocateCallbackMemory();
    m_NMEA2KReqCmdCallbacks =
        static_cast<CallbackEntry*>(LibEnvMalloc(sizeof(CallbackEntry) * (limit ? limit : 1)));
    VN2K_ASSERT(m_NMEA2KReqCmdCallbacks, "CANNOT Allocate memory for Registered PGNs");
    LibMemset(m_NMEA2KReqCmdCallbacks, 0, sizeof(CallbackEntry) * (limit ? limit : 1));
    m_callbackLimit = limit;
}

void NMEA2KDeallocateCallbackMemory() {
    LibEnvFree(m_NMEA2KReqCmdCallbacks);
    m_NMEA2KReqCmdCallbacks = nullptr;
    m_callbackLimit = 0;
}

void NMEA2KDealocateTX_RX_PGNListMemory() {
    LibEnvFree(m_txPgnList);
    LibEnvFree(m_rxPgnList);
    m_txPgnList = m_rxPgnList = nullptr;
}

void NMEA2KUpdateCallbackStopTx(uint32_t pgn) {
    m_crtCallbackTime = get_uptime_milliseconds();
    m_heldPgn = pgn;
    m_holdActive = true;
}

bool NMEA2KIsCallbackStopTxTimedOut() {
    if (m_holdActive && VN2KElapsedMs(get_uptime_milliseconds(), m_crtCallbackTime) > N2K_HOLD_MS)
        m_holdActive = false;
    return !m_holdActive;
}

bool NMEA2KSendIsHeld(uint32_t pgn) {
    if (NMEA2KIsCallbackStopTxTimedOut() || m_inApplicationCallback > 0)
        return false;
    return pgn != m_heldPgn;
}

void NMEA2KHeartBeat(uint32_t port, uint8_t destination, uint32_t elapsedMs, bool force) {
    if (port >= N2K_MAX_PORTS)
        return;
    VN2KLock lock(VN2KLibGetMutexHandle());
    if (m_currentTime < N2K_OWN_HEARTBEAT_MS) {
        m_currentTime += elapsedMs;
        if (!force)
            return;
    }
    const bool online = VN2KLibGetState(port) == VNSTATE_ONLINE;
    m_nmeaHeartBeat.updateRate = N2K_OWN_HEARTBEAT_MS;
    m_nmeaHeartBeat.sequence = m_sequence;
    m_nmeaHeartBeat.class1State = 3;
    m_nmeaHeartBeat.class2State = 3;
    m_nmeaHeartBeat.equipmentStatus = online ? 0 : 3;
    if (!online)
        return;
    const uint8_t message[8] = {static_cast<uint8_t>(m_nmeaHeartBeat.updateRate),
                                static_cast<uint8_t>(m_nmeaHeartBeat.updateRate >> 8),
                                m_nmeaHeartBeat.sequence,
                                static_cast<uint8_t>(0xC0 | m_nmeaHeartBeat.class1State |
                                                     m_nmeaHeartBeat.class2State << 2 |
                                                     m_nmeaHeartBeat.equipmentStatus << 4),
                                0xFF,
                                0xFF,
                                0xFF,
                                0xFF};
    VN2KLibSendPGNInternal(port, N2K_GLOBAL_ADDRESS, destination, N2K_PGN_HEARTBEAT, message, 8, nullptr);
    m_sequence = static_cast<uint8_t>((m_sequence + 1) % N2K_HEARTBEAT_SEQUENCES);
    m_currentTime = 0;
}

const NMEA_HEARTBEAT_T* NMEA2KGetHeartBeatStucture() {
    return &m_nmeaHeartBeat;
}

void NMEA2KSetApplicationHeartbeat(uint32_t port, uint16_t interval, uint8_t sequence) {
    if (port >= N2K_MAX_PORTS)
        return;
    VN2KLock lock(VN2KLibGetMutexHandle());
    m_nmeaHeartBeat.updateRate = interval;
    m_nmeaHeartBeat.sequence = sequence;
}
