#pragma once
// Wire format of the package transfer: one 8-byte extended CAN frame per message, identifier
// priority 6 | PGN | source address 0, unused bytes 0xFF, integers little-endian.

#include <linux/can.h>

#include <array>
#include <cstdint>
#include <optional>

namespace firmloader {

using FrameData = std::array<uint8_t, 8>;

constexpr uint32_t PGN_START = 0xFE4C;      // START (byte 0 = 0) or timeout notice (byte 0 = 6)
constexpr uint32_t PGN_RESPONSE = 0xFE4D;   // receiver's answers
constexpr uint32_t PGN_MD5_LSB = 0xFE4E;    // digest bytes 0-7
constexpr uint32_t PGN_MD5_MSB = 0xFE4F;    // digest bytes 8-15
constexpr uint32_t PGN_DATA_START = 0xFE50; // block header
constexpr uint32_t PGN_DATA_FRAME = 0xFE51; // i-th 8-byte piece of a block on PGN_DATA_FRAME + i
constexpr uint32_t PGN_DATA_FRAME_LAST = 0xFED0;
constexpr uint32_t PGN_DATA_END = 0xFED1; // last frame of a block: count, then 0..7 bytes

constexpr uint32_t kBlockSize = 1024;
constexpr uint32_t kMaxBlocks = 0xFFFF; // block numbers travel as u16
constexpr uint32_t kPriority = 6;
constexpr uint8_t kUnused = 0xFF;

constexpr uint32_t frameIdentifier(uint32_t pgn) {
    return CAN_EFF_FLAG | (kPriority << 26) | (pgn << 8);
}
constexpr uint32_t extractPGN(uint32_t canId) {
    return (canId >> 8) & 0x1FFFF;
}
inline uint32_t extractPGN(const can_frame& frame) {
    return extractPGN(frame.can_id);
}

enum class ResponseCode : uint8_t {
    DaemonReady = 1,
    Md5Answer = 2,
    BlockCrc = 3,
    ProgramResult = 4,
    FrameError = 5,
    FrameTimeout = 7,
    BlockTimeout = 8,
    Installing = 9, // the receiver unpacks and installs the package; repeated until the installation ends
};

enum class Md5Answer : uint8_t {
    BothReceived = 0,
    FirstMissing = 1,
    SecondMissing = 2,
    Match = 3,
    Mismatch = 4
};
enum class ProgramResult : uint8_t { Installed = 0, UnpackFailed = 1, InstallFailed = 2, RestartFailed = 3 };
enum class NoticeCode : uint8_t { SenderTimedOut = 1, NoAction = 2 };

constexpr uint8_t kStartCode = 0;
constexpr uint8_t kNoticeCode = 6;

/// START: the package size in bytes.
struct StartMessage {
    uint32_t size = 0;
    FrameData encode() const;
    static std::optional<StartMessage> decode(const uint8_t* data);
};

/// Timeout notice on PGN_START (or, from SendTimeout(true, ...), on PGN_RESPONSE).
struct TimeoutNotice {
    uint8_t code = 0;
    FrameData encode() const;
    static std::optional<TimeoutNotice> decode(const uint8_t* data);
};

/// Block header on PGN_DATA_START.
struct BlockHeader {
    uint16_t crc = 0;
    uint16_t number = 0;
    uint32_t length = 0;
    FrameData encode() const;
    static BlockHeader decode(const uint8_t* data);
};

/// End frame of a block: the count of trailing bytes (0..7) and the bytes.
struct DataEnd {
    uint8_t count = 0;
    std::array<uint8_t, 7> bytes{};
    FrameData encode() const;
    static DataEnd decode(const uint8_t* data);
};

/// Any answer on PGN_RESPONSE: code, one detail byte and a u16 block number (0xFF/0xFFFF when unused).
struct Response {
    uint8_t code = 0;
    uint8_t detail = kUnused;
    uint16_t block = 0xFFFF;
    FrameData encode() const;
    static Response decode(const uint8_t* data);

    static Response daemonReady() { return {uint8_t(ResponseCode::DaemonReady), 1}; }
    static Response md5(Md5Answer a) { return {uint8_t(ResponseCode::Md5Answer), uint8_t(a)}; }
    static Response blockCrc(bool ok, uint16_t block) {
        return {uint8_t(ResponseCode::BlockCrc), uint8_t(ok ? 0 : 1), block};
    }
    static Response programResult(ProgramResult r) {
        return {uint8_t(ResponseCode::ProgramResult), uint8_t(r)};
    }
    static Response frameError(uint16_t block) { return {uint8_t(ResponseCode::FrameError), kUnused, block}; }
    static Response frameTimeout() { return {uint8_t(ResponseCode::FrameTimeout)}; }
    static Response installing() { return {uint8_t(ResponseCode::Installing)}; }
    static Response blockTimeout() { return {uint8_t(ResponseCode::BlockTimeout)}; }
};

} // namespace firmloader
