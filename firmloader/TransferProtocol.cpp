#include "TransferProtocol.h"

namespace firmloader {

namespace {

FrameData unusedFrame() {
    FrameData d;
    d.fill(kUnused);
    return d;
}

void putU16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void putU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

uint16_t getU16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t getU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

} // namespace

FrameData StartMessage::encode() const {
    FrameData d = unusedFrame();
    d[0] = kStartCode;
    putU32(&d[1], size);
    return d;
}

std::optional<StartMessage> StartMessage::decode(const uint8_t* data) {
    if (data[0] != kStartCode)
        return std::nullopt;
    return StartMessage{getU32(&data[1])};
}

FrameData TimeoutNotice::encode() const {
    FrameData d = unusedFrame();
    d[0] = kNoticeCode;
    d[1] = code;
    return d;
}

std::optional<TimeoutNotice> TimeoutNotice::decode(const uint8_t* data) {
    if (data[0] != kNoticeCode)
        return std::nullopt;
    return TimeoutNotice{data[1]};
}

FrameData BlockHeader::encode() const {
    FrameData d;
    putU16(&d[0], crc);
    putU16(&d[2], number);
    putU32(&d[4], length);
    return d;
}

BlockHeader BlockHeader::decode(const uint8_t* data) {
    return {getU16(&data[0]), getU16(&data[2]), getU32(&data[4])};
}

FrameData DataEnd::encode() const {
    FrameData d = unusedFrame();
    d[0] = count;
    for (unsigned i = 0; i < count && i < bytes.size(); ++i)
        d[1 + i] = bytes[i];
    return d;
}

DataEnd DataEnd::decode(const uint8_t* data) {
    DataEnd e;
    e.count = data[0];
    for (unsigned i = 0; i < e.bytes.size(); ++i)
        e.bytes[i] = data[1 + i];
    return e;
}

FrameData Response::encode() const {
    FrameData d = unusedFrame();
    d[0] = code;
    d[1] = detail;
    putU16(&d[2], block);
    return d;
}

Response Response::decode(const uint8_t* data) {
    return {data[0], data[1], getU16(&data[2])};
}

} // namespace firmloader
