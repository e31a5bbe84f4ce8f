#include "FileSplitter.h"

#include <stdexcept>

namespace firmloader {

FileSplitter::FileSplitter(std::string fileName, unsigned int blockSize)
    : m_fileName(std::move(fileName)), m_blockSize(blockSize) {
    if (blockSize == 0)
        throw std::invalid_argument("Invalid block size");
    m_in.open(m_fileName, std::ios::binary | std::ios::ate);
    if (!m_in.is_open())
        throw std::invalid_argument("Invalid Filename");
    m_fileSize = uint64_t(m_in.tellg());
    m_in.seekg(0);
    m_blockCount = uint32_t((m_fileSize + blockSize - 1) / blockSize);
}

std::unique_ptr<FileDataBlock> FileSplitter::GetNextBlock() {
    if (!m_in.good() || m_current >= m_blockCount)
        return nullptr;
    ++m_current;
    auto block = std::make_unique<FileDataBlock>(m_blockSize, m_current);
    m_in >> *block;
    if (block->length() == 0)
        return nullptr;
    return block;
}

} // namespace firmloader
