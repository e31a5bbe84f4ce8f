#pragma once
// Records, result codes and callback forms of the NMEA 2000 stack. Plain C++ (no Qt) so that the
// frame-processing core also builds for the fuzzer; the Qt threads and the facade sit above it.

#include <cstddef>
#include <cstdint>

// Message-size limits (bytes of payload).
constexpr int SINGLE_PKT_SIZE = 8;
constexpr int FAST_PKT_SIZE = 223;
constexpr int MULTI_PKT_SIZE = 1785;

constexpr uint8_t N2K_GLOBAL_ADDRESS = 255;
constexpr uint8_t N2K_NULL_ADDRESS = 254; // a node that could not claim an address
constexpr uint8_t N2K_MAX_CLAIMABLE_ADDRESS = 251;
constexpr uint32_t N2K_MAX_PORTS = 2;
constexpr uint32_t N2K_MODE_NMEA2000 = 10; // `_PORTS_CONFIG_T::mode` / `PGNDesc::networkKind`

// PGNs that the stack handles itself.
constexpr uint32_t N2K_PGN_ISO_ACK = 59392;         // ISO acknowledgement
constexpr uint32_t N2K_PGN_ISO_REQUEST = 59904;     // ISO request
constexpr uint32_t N2K_PGN_TP_DT = 60160;           // transport protocol, data transfer
constexpr uint32_t N2K_PGN_TP_CM = 60416;           // transport protocol, connection management
constexpr uint32_t N2K_PGN_ADDRESS_CLAIM = 60928;   // ISO address claim
constexpr uint32_t N2K_PGN_GROUP_FUNCTION = 126208; // request, command, acknowledge group function
constexpr uint32_t N2K_PGN_PGN_LIST = 126464;       // transmitted / received PGN list
constexpr uint32_t N2K_PGN_HEARTBEAT = 126993;
constexpr uint32_t N2K_PGN_PRODUCT_INFO = 126996;
constexpr uint32_t N2K_PGN_CONFIG_INFO = 126998;

// Result codes. The stack names the common ones; the others are numbered as the callers test them.
constexpr int VNCR_OK = 0;
constexpr int VNCR_DONE = 1; // state set; no callback attached; object may be released
constexpr int VNCR_TABLE_FULL = 3;
constexpr int VNCR_HEAP_ALLOC_FAIL = 4; // no pool block, no descriptor, or a fast packet that does not fit
constexpr int VNCR_NO_POOLS = 5;
constexpr int VNCR_REFUSED = 6; // not found, not in use, wrong port state, PGN without descriptor
constexpr int VNCR_FRAME_RECEIVED = 7;
constexpr int VNCR_NO_DATA = 8;
constexpr int VNCR_BAD_PORT = 9;
constexpr int VNCR_BUS_OFF = 10;
constexpr int VNCR_BUS_ERROR = 11; // error-warning or error-passive
constexpr int VNCR_SEND_HELD = 12; // 150 ms hold after an application-answered group function
constexpr int VNCR_TX_FAILED = 15;
constexpr int VNCR_NOT_CONFIGURED = 20;

// Port states.
constexpr uint32_t VNSTATE_ONLINE = 0;
constexpr uint32_t VNSTATE_OFFLINE = 1;
constexpr uint32_t VNSTATE_CONFIGURING = 2;

// Protocol of a PGN (`PGNDesc::protocol`, `_PGNDOB::protocol`).
enum PGN_PROTOCOL_T : uint32_t { PGN_SINGLE_FRAME = 0, PGN_FAST_PACKET = 1, PGN_MULTI_PACKET = 2 };
// Direction of a PGN row.
enum PGN_DIRECTION_T : uint32_t { PGN_TX_RX = 0, PGN_TX = 1, PGN_RX = 2 };

// Trace settings.
enum DBG_LVL_T { DBG_LVL_ALL = 0, DBG_LVL_NO_RX_FRAMES = 1, DBG_LVL_NO_TX_FRAMES = 2, DBG_LVL_POOLS = 3 };
enum DBG_OUTPUT_T { DBG_OUTPUT_CONSOLE = 0, DBG_OUTPUT_LOGFILE = 1, DBG_OUTPUT_BOTH = 2 };

/// Sizing parameters of the stack (counts of message objects, callbacks and tables).
struct _INPUT_PARAMS_T {
    uint16_t singlePackets = 0;    // single-frame message objects
    uint16_t fastPackets = 0;      // fast-packet message objects
    uint16_t multiPackets = 0;     // multi-packet (ISO transport) message objects
    uint16_t pgnCallbacks = 0;     // receive-callback entries
    uint16_t descTables = 0;       // PGN descriptor tables per port
    uint16_t requestCallbacks = 0; // request-received callback entries
};

/// One configured CAN port.
struct _PORTS_CONFIG_T {
    uint32_t port = 0;         // 0 can0, 1 can1
    uint32_t bitrate = 250000; // bit/s
    uint32_t mode = 0; // 10 = NMEA 2000 (adds the NMEA 2000 table, product information, group functions)
    uint32_t addressClaim = 0; // non-zero: claim an address at start
};

/// One row of a PGN descriptor table. A row whose PGN has bit 31 set ends the table early.
struct PGNDesc {
    uint32_t pgn;
    uint32_t priority;    // 0..7, used for every frame sent for this PGN
    uint32_t protocol;    // PGN_PROTOCOL_T
    uint32_t direction;   // PGN_DIRECTION_T
    uint32_t networkKind; // 10 = NMEA 2000 (listed in 126464)
};
constexpr uint32_t PGN_TABLE_END = 0xFFFFFFFFu;

/// The 64-bit ISO 11783-5 NAME in wire order (byte 0 least significant).
struct DEVNAME {
    uint8_t bytes[8];
};

/// A node's address record: the display's own per port, or another node's claim as reported.
struct NETDEVICE {
    uint32_t claimed = 0; // 1 once the claim went out
    uint8_t address = N2K_NULL_ADDRESS;
    uint8_t startAddress = N2K_NULL_ADDRESS; // where the current address search began
    DEVNAME name{};
};

/// Product information, the 134-byte payload of PGN 126996. Texts are NUL-terminated and padded.
struct VNLIB_PROD_INFO {
    uint16_t nmea2000Version; // e.g. 2100 for 2.100
    uint16_t productCode;
    char modelId[32];
    char softwareVersion[32];
    char modelVersion[32];
    char modelSerialCode[32];
    uint8_t certificationLevel;
    uint8_t loadEquivalency; // multiples of 50 mA
};
static_assert(sizeof(VNLIB_PROD_INFO) == 134, "126996 payload is 134 bytes");
constexpr uint16_t PRODUCT_INFO_SIZE = 134;

/// Configuration information (PGN 126998): three ASCII texts of up to 70 characters, NUL-terminated. On
/// the bus each is a variable-length field (length byte counting itself and the type byte, type byte 1 =
/// ASCII, the characters); an empty text is sent as the two header bytes alone.
constexpr size_t CONFIG_INFO_TEXT_MAX = 70;
struct VNLIB_CONFIG_INFO {
    char installationDescription1[CONFIG_INFO_TEXT_MAX + 1];
    char installationDescription2[CONFIG_INFO_TEXT_MAX + 1];
    char manufacturerInformation[CONFIG_INFO_TEXT_MAX + 1];
};
/// The largest 126998 payload: three fields of two header bytes and 70 characters.
constexpr uint16_t CONFIG_INFO_MAX_SIZE = 3 * (2 + CONFIG_INFO_TEXT_MAX);
static_assert(CONFIG_INFO_MAX_SIZE <= FAST_PKT_SIZE, "126998 travels as one fast packet");

/// The stack's version record.
struct VNLIB_N2K_VERSION {
    const char* text; // "2.100"
    uint16_t number;  // 2100
};

/// Error codes of a 126208 acknowledgement (PGN error and transmission-interval error, 4 bits each).
enum NMEA_ACKNOWLEDGE_T : uint8_t {
    NMEA_ACK_OK = 0,
    NMEA_ACK_PGN_NOT_SUPPORTED = 1, // PGN in no table / invalid parameter field
    NMEA_ACK_NOT_AVAILABLE = 2,     // no application callback / interval not accepted
    NMEA_ACK_ACCESS_DENIED = 3,     // refused / value differs (parameter)
    NMEA_ACK_NOT_SUPPORTED = 4,
    NMEA_ACK_TAG_NOT_SUPPORTED = 5,
    NMEA_ACK_READ_WRITE_NOT_SUPPORTED = 6,
};

/// One parameter error of a 126208 acknowledgement (4 bits on the wire).
struct NMEA_REQUEST_FAILED_FIELDS_T {
    NMEA_ACKNOWLEDGE_T error;
};

/// One CAN frame as the stack builds and reads it.
struct CANFRAME;
struct _PGNDOB;
using VN2KDobCallback = int (*)(int event, _PGNDOB* object, int reserved, uint32_t userWord);

struct CANFRAME {
    uint8_t priority = 0; // 3 bits
    uint8_t dataPage = 0; // bit 0
    uint8_t pduFormat = 0;
    uint8_t pduSpecific = 0; // destination (PDU1) or group extension (PDU2)
    uint8_t sourceAddress = 0;
    uint8_t data[8] = {};
    uint8_t dlc = 0;
    VN2KDobCallback callback = nullptr;
    uint32_t userWord = 0;
};

/// A message object: one received or transmitted PGN. Application callbacks see it as `_PUBLICDOB`;
/// `data`/`length` carry the payload, `sourceAddress`/`destinationAddress` the addresses.
struct _PGNDOB {
    uint32_t reserved; // kept unchanged across allocations
    uint32_t port;
    uint32_t pgn;
    const PGNDesc* descriptor;
    uint8_t sourceAddress;
    uint8_t destinationAddress; // 255 = global
    uint8_t priority;
    int16_t length;    // receive: declared total; transmit: bytes still to send
    uint8_t* data;     // pool block of 8, 223 or 1785 bytes
    uint32_t protocol; // PGN_PROTOCOL_T, picks the pool on release
    uint32_t inUse;
    int16_t offset; // bytes taken from / put into `data`
    int32_t timer;  // ms left (single/fast packet)
    uint32_t state; // DOB_STATE_...
    VN2KDobCallback callback;
    uint32_t userWord;
    uint8_t fastPacketSequence; // bits 7..5
    uint32_t multiPacketMode;   // 0 none, 1 BAM, 2 connection mode
    int16_t packetCount;        // multi-packet: 7-byte packets
    int16_t frameCounter;       // fast packet: next frame; multi-packet: next expected / last sent
    CANFRAME frame;             // last frame built or received
    // Book-keeping beyond the wire-level fields.
    uint32_t stamp;       // ms of the last multi-packet activity (wrap-safe differences)
    uint32_t serial;      // changes at each allocation: a kept pointer can be re-validated
    uint16_t totalLength; // transmit: whole message length (multi-packet and fast packet)
    uint8_t isReceive;    // 1 for objects built from received frames
    uint8_t rtsSent;      // connection mode: RTS gone out
    uint8_t stamped;      // `stamp` holds a time
    int16_t grantNext;    // connection mode: next packet granted by the peer's CTS (0 = none)
    int16_t grantCount;   // connection mode: packets still granted
    uint32_t holderSlot;  // the holder's slot while it holds the object
};
using _PUBLICDOB = _PGNDOB;

// Message-object states.
constexpr uint32_t DOB_STATE_FRESH = 0;   // fresh or being received
constexpr uint32_t DOB_STATE_SENDING = 1; // frames left to transmit
constexpr uint32_t DOB_STATE_WAITING =
    2; // transmitted, callback waits for the timer; multi-packet: receiving
constexpr uint32_t DOB_STATE_FINISHED = 3; // to be released; multi-packet: received complete

// Callback events of `VN2KDobCallback`.
constexpr int DOB_EVENT_COMPLETE = 0;
constexpr int DOB_EVENT_RELEASED = 1;
constexpr int DOB_EVENT_TX_FAILED = 2;
constexpr int DOB_EVENT_TIMEOUT = 4;

// Application callback forms (core side; the facade adapts its `CAN_PORTS_T` forms to these).
using VN2KReceiveCallback = int (*)(_PUBLICDOB* object, unsigned int userWord);
using VN2KRequestCallback = int (*)(uint32_t port, unsigned int userWord); // -1: not answered
using VN2KAddrClaimCallback = int (*)(uint32_t port, NETDEVICE* device);
using VN2KProdInfoCallback = void (*)(uint32_t port, uint8_t source, const uint8_t* data, _PUBLICDOB* object);
using VN2KGroupFunctionCallback = void (*)(_PUBLICDOB* object, unsigned int userWord);
using VN2KMultiPacketDoneCallback = void (*)(unsigned int userWord);
