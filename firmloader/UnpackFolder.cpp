#include "UnpackFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace firmloader::UnpackFolder {

namespace {

constexpr mode_t kFolderMode = 0700;

void systemError(const char* call, const std::string& path) {
    std::fprintf(stderr, "%s %s: %s\n", call, path.c_str(), std::strerror(errno));
}

// Removes every entry below the open folder `dir`, which it closes. Entries are reached through the
// folder's descriptor and never through a link, so nothing outside the tree can be touched, even if the
// tree changes meanwhile.
bool removeContents(int dir, const std::string& path) {
    DIR* stream = ::fdopendir(dir);
    if (!stream) {
        systemError("fdopendir", path);
        ::close(dir);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    bool ok = true;
    for (const std::string& name : names) {
        const std::string child = path + "/" + name;
        struct stat st {};
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            systemError("fstatat", child);
            ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int sub = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0) {
                systemError("openat", child);
                ok = false;
                continue;
            }
            if (!removeContents(sub, child))
                ok = false;
        }
        if (::unlinkat(dir, name.c_str(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) != 0) {
            systemError("unlinkat", child);
            ok = false;
        }
    }
    ::closedir(stream);
    return ok;
}

// Opens the folder itself, never a link in its place.
int openFolder(const std::string& path) {
    const int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        systemError("open", path);
    return dir;
}

} // namespace

bool remove(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return true;
        systemError("lstat", path);
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        std::printf("Refusing %s: it is a symbolic link\n", path.c_str());
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (::unlink(path.c_str()) == 0)
            return true;
        systemError("unlink", path);
        return false;
    }
    // A link that took the folder's place since the look above is refused here.
    const int dir = openFolder(path);
    if (dir < 0 || !removeContents(dir, path))
        return false;
    if (::rmdir(path.c_str()) != 0) {
        systemError("rmdir", path);
        return false;
    }
    return true;
}

bool prepare(const std::string& path) {
    if (!remove(path))
        return false;
    if (::mkdir(path.c_str(), kFolderMode) != 0) {
        systemError("mkdir", path);
        return false;
    }
    // The mode is set on what was created, whatever the umask, and checked on that same folder.
    const int dir = openFolder(path);
    if (dir < 0)
        return false;
    struct stat st {};
    const bool ok = ::fchmod(dir, kFolderMode) == 0 && ::fstat(dir, &st) == 0;
    if (!ok)
        systemError("fchmod", path);
    ::close(dir);
    if (!ok || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 07777) != kFolderMode) {
        std::printf("Refusing %s: not a private folder after it was made\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace firmloader::UnpackFolder
