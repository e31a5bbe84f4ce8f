#include "FileCombiner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace firmloader {

FileCombiner::FileCombiner(std::string fileName) : m_fileName(std::move(fileName)) {
    // O_NOFOLLOW: a link planted at the caller's path must not truncate the file it points to.
    m_fd = ::open(m_fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        std::fprintf(stderr, "open %s: %s\n", m_fileName.c_str(), std::strerror(errno));
        throw std::invalid_argument("Invalid filename");
    }
}

FileCombiner::~FileCombiner() {
    ::close(m_fd);
}

bool FileCombiner::SetNextBlock(const std::unique_ptr<FileDataBlock>& block) {
    if (!block)
        return false;
    const unsigned char* data = block->data();
    size_t left = block->length();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A short write (disk full) must not count: the block is then answered as bad and sent again,
            // after the partial bytes are cut off.
            std::fprintf(stderr, "write %s: %s\n", m_fileName.c_str(), std::strerror(n < 0 ? errno : ENOSPC));
            if (::ftruncate(m_fd, off_t(m_bytesWritten)) != 0 ||
                ::lseek(m_fd, off_t(m_bytesWritten), SEEK_SET) < 0)
                std::fprintf(stderr, "truncate %s: %s\n", m_fileName.c_str(), std::strerror(errno));
            return false;
        }
        data += n;
        left -= size_t(n);
    }
    ++m_blocksWritten;
    m_bytesWritten += block->length();
    return true;
}

} // namespace firmloader
