#pragma once
// Builds the received file by appending blocks; the file is opened and closed for each block so that
// every accepted block is on the file system at once.

#include "FileDataBlock.h"

#include <memory>
#include <string>

namespace firmloader {

class FileCombiner {
public:
    /// Creates the file or empties it; throws std::invalid_argument("Invalid filename") on failure.
    explicit FileCombiner(std::string fileName);

    /// Appends the block; false (nothing counted) when the block is empty or the write fails.
    bool SetNextBlock(const std::unique_ptr<FileDataBlock>& block);

    uint32_t blocksWritten() const { return m_blocksWritten; }

private:
    std::string m_fileName;
    uint32_t m_blocksWritten = 0;
    uint64_t m_bytesWritten = 0;
};

} // namespace firmloader
