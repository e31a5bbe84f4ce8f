#include "FileCombiner.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace firmloader {

FileCombiner::FileCombiner(std::string fileName) : m_fileName(std::move(fileName)) {
    std::ofstream out(m_fileName, std::ios::binary | std::ios::trunc);
    if (!out.is_open())
        throw std::invalid_argument("Invalid filename");
}

bool FileCombiner::SetNextBlock(const std::unique_ptr<FileDataBlock>& block) {
    if (!block)
        return false;
    std::ofstream out(m_fileName, std::ios::binary | std::ios::app);
    if (!out.is_open())
        return false;
    out << *block;
    out.close();
    // A short write (disk full) must not count: the block is then answered as bad and sent again,
    // after the partial bytes are cut off.
    if (out.fail()) {
        std::error_code ec;
        std::filesystem::resize_file(m_fileName, m_bytesWritten, ec);
        return false;
    }
    ++m_blocksWritten;
    m_bytesWritten += block->length();
    return true;
}

} // namespace firmloader
