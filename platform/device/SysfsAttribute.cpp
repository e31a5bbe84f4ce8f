#include "SysfsAttribute.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace VUZO {

bool writeSysfsAttribute(const std::string& path, const std::string& value) {
    // O_TRUNC is ignored by sysfs and keeps a plain file (the sandbox's) from holding a longer old value.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return false;
    ssize_t written;
    do {
        written = ::write(fd, value.data(), value.size());
    } while (written < 0 && errno == EINTR);
    const bool ok = written == ssize_t(value.size());
    return ::close(fd) == 0 && ok;
}

} // namespace VUZO
