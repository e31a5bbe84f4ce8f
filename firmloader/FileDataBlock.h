#pragma once
// One block of the update package: up to `capacity` bytes, numbered from 1 (0 for a scratch block),
// with the CRC-16/ARC that travels in the block header.

#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <string>

namespace firmloader {

class file_block_error : public std::exception {
public:
    explicit file_block_error(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

class FileDataBlock {
public:
    FileDataBlock(uint32_t capacity, uint32_t number);

    /// Appends bytes; throws file_block_error("Data size exceeded") and changes nothing when they do not fit.
    void AddData(const unsigned char* data, unsigned int count);
    /// CRC-16/ARC (poly 0x8005, reflected, init 0, no final XOR) of the bytes held; 0 when empty.
    uint16_t Crc() const;

    uint32_t number() const { return m_number; }
    uint32_t length() const { return m_length; }
    const unsigned char* data() const { return m_data.get(); }

    friend std::istream& operator>>(std::istream& in, FileDataBlock& block);

private:
    uint32_t m_capacity;
    uint32_t m_number;
    std::unique_ptr<unsigned char[]> m_data;
    uint32_t m_length = 0;
};

/// CRC-16/ARC of a byte range (the block CRC of the protocol).
uint16_t crc16Arc(const unsigned char* data, size_t count);

} // namespace firmloader
