#pragma once
// Checks a zip archive's central directory before anything is unpacked: every entry must name a
// relative path without ".." components, and no entry may be a symbolic link. The names are checked
// with both "/" and "\" as separators, since unzip turns the latter into the former for DOS archives.

#include <cstdint>
#include <string>

namespace firmloader {

struct ZipCheck {
    bool safe = false;
    std::string reason; ///< why the archive was refused
    unsigned entries = 0;
    uint64_t unpackedBytes = 0; ///< what the entries hold together, as the central directory says
};

class ZipInspector {
public:
    static ZipCheck check(const std::string& archivePath);
    /// True when an entry name may be unpacked into a folder.
    static bool isSafeEntryName(const std::string& name);
};

} // namespace firmloader
