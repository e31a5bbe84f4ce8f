#include "FileDataBlock.h"

#include <boost/crc.hpp>

#include <cstring>

namespace firmloader {

uint16_t crc16Arc(const unsigned char* data, size_t count) {
    boost::crc_optimal<16, 0x8005, 0, 0, true, true> crc;
    crc.process_bytes(data, count);
    return crc.checksum();
}

FileDataBlock::FileDataBlock(uint32_t capacity, uint32_t number)
    : m_capacity(capacity), m_number(number), m_data(new unsigned char[capacity]) {}

void FileDataBlock::AddData(const unsigned char* data, unsigned int count) {
    if (uint64_t(m_length) + count > m_capacity)
        throw file_block_error("Data size exceeded");
    if (count > 0)
        std::memcpy(m_data.get() + m_length, data, count);
    m_length += count;
}

uint16_t FileDataBlock::Crc() const {
    return crc16Arc(m_data.get(), m_length);
}

std::istream& operator>>(std::istream& in, FileDataBlock& block) {
    in.read(reinterpret_cast<char*>(block.m_data.get()), block.m_capacity);
    block.m_length = uint32_t(in.gcount());
    return in;
}

} // namespace firmloader
