#pragma once
// Builds the received file by appending blocks. The file stays open from its creation to the combiner's
// end, and every accepted block is written through to the file system before it counts; the caller's
// path is looked up once, when it is created.

#include "FileDataBlock.h"

#include <memory>
#include <string>

namespace firmloader {

class FileCombiner {
public:
    /// Creates the file or empties it; a symbolic link at the path is refused, never written through.
    /// Throws std::invalid_argument("Invalid filename") on failure.
    explicit FileCombiner(std::string fileName);
    ~FileCombiner();
    FileCombiner(const FileCombiner&) = delete;
    FileCombiner& operator=(const FileCombiner&) = delete;

    /// Appends the block; false (nothing counted, nothing left of it) when the block is empty or the
    /// write fails.
    bool SetNextBlock(const std::unique_ptr<FileDataBlock>& block);

    uint32_t blocksWritten() const { return m_blocksWritten; }

private:
    std::string m_fileName;
    int m_fd = -1;
    uint32_t m_blocksWritten = 0;
    uint64_t m_bytesWritten = 0;
};

} // namespace firmloader
