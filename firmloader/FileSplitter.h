#pragma once
// Reads a file as numbered blocks (1, 2, ...) of a fixed size for the sender.

#include "FileDataBlock.h"

#include <fstream>
#include <memory>
#include <string>

namespace firmloader {

class FileSplitter {
public:
    /// Throws std::invalid_argument("Invalid Filename") when the file cannot be opened.
    FileSplitter(std::string fileName, unsigned int blockSize);

    /// The next block, or an empty pointer after the last one or after a read error.
    std::unique_ptr<FileDataBlock> GetNextBlock();

    uint32_t blockCount() const { return m_blockCount; }
    uint32_t currentBlock() const { return m_current; }

private:
    std::string m_fileName;
    std::ifstream m_in;
    uint32_t m_blockSize;
    uint32_t m_current = 0;
    uint64_t m_fileSize = 0;
    uint32_t m_blockCount = 0;
};

} // namespace firmloader
