#include "ZipInspector.h"

#include <cstdint>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace firmloader {

namespace {

constexpr uint32_t kEndOfDirectory = 0x06054b50;
constexpr uint32_t kDirectoryEntry = 0x02014b50;
constexpr size_t kEndRecordSize = 22;
constexpr size_t kEntryHeaderSize = 46;
constexpr size_t kMaxCommentSize = 0xFFFF;
constexpr uint16_t kAsiUnixExtra = 0x756e; // its mode (u16) follows a 4-byte CRC

uint16_t u16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t u32(const uint8_t* p) {
    return uint32_t(u16(p)) | (uint32_t(u16(p + 2)) << 16);
}

// unzip takes a Unix entry's mode from an ASi Unix extra field of the central directory when the
// external attributes hold none, so a link can hide there as well.
bool extraFieldNamesALink(const uint8_t* extra, size_t length) {
    size_t at = 0;
    while (at + 4 <= length) {
        const uint16_t id = u16(extra + at);
        const size_t size = u16(extra + at + 2);
        if (at + 4 + size > length)
            break;
        if (id == kAsiUnixExtra && size >= 6 && S_ISLNK(u16(extra + at + 8)))
            return true;
        at += 4 + size;
    }
    return false;
}

ZipCheck refuse(const std::string& reason) {
    return ZipCheck{false, reason, 0, 0};
}

} // namespace

bool ZipInspector::isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find('\0') != std::string::npos)
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false; // drive letter
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = name.find_first_of("/\\", start);
        const std::string part =
            name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return true;
}

ZipCheck ZipInspector::check(const std::string& archivePath) {
    std::ifstream in(archivePath, std::ios::binary | std::ios::ate);
    if (!in.is_open())
        return refuse("cannot open " + archivePath);
    const uint64_t size = uint64_t(in.tellg());
    if (size < kEndRecordSize)
        return refuse("not a zip archive");

    // The end record sits in the last 22 bytes plus an optional comment of up to 64 KiB.
    const uint64_t tailSize = std::min<uint64_t>(size, kEndRecordSize + kMaxCommentSize);
    std::vector<uint8_t> tail(tailSize);
    in.seekg(std::streamoff(size - tailSize));
    in.read(reinterpret_cast<char*>(tail.data()), std::streamsize(tailSize));
    if (!in)
        return refuse("cannot read " + archivePath);
    size_t pos = tailSize - kEndRecordSize + 1;
    bool found = false;
    while (pos-- > 0) {
        if (u32(&tail[pos]) == kEndOfDirectory) {
            found = true;
            break;
        }
    }
    if (!found)
        return refuse("not a zip archive (no end of central directory)");
    const uint8_t* end = &tail[pos];
    const uint16_t entries = u16(end + 10);
    const uint32_t dirSize = u32(end + 12);
    const uint32_t dirOffset = u32(end + 16);
    if (entries == 0xFFFF || dirSize == 0xFFFFFFFF || dirOffset == 0xFFFFFFFF)
        return refuse("ZIP64 archives are not supported");
    if (uint64_t(dirOffset) + dirSize > size)
        return refuse("central directory lies outside the file");

    // unzip goes on reading directory records for as long as they follow one another, whatever the
    // end record counts (it compares the count only modulo 65536), so every such record is checked.
    std::vector<uint8_t> dir(size - dirOffset);
    in.seekg(std::streamoff(dirOffset));
    in.read(reinterpret_cast<char*>(dir.data()), std::streamsize(dir.size()));
    if (!in)
        return refuse("cannot read the central directory");

    size_t at = 0;
    unsigned i = 0;
    uint64_t unpacked = 0;
    for (;; ++i) {
        const bool more = at + 4 <= dir.size() && u32(&dir[at]) == kDirectoryEntry;
        if (i >= entries && !more)
            break;
        if (!more || at + kEntryHeaderSize > dir.size())
            return refuse("damaged central directory");
        const uint8_t* h = &dir[at];
        const size_t nameLen = u16(h + 28), extraLen = u16(h + 30), commentLen = u16(h + 32);
        const uint32_t externalAttributes = u32(h + 38);
        unpacked += u32(h + 24);
        if (at + kEntryHeaderSize + nameLen > dir.size())
            return refuse("damaged central directory");
        const std::string name(reinterpret_cast<const char*>(h + kEntryHeaderSize), nameLen);
        if (!isSafeEntryName(name))
            return refuse("entry \"" + name + "\" leaves the unpack folder");
        if (at + kEntryHeaderSize + nameLen + extraLen > dir.size())
            return refuse("damaged central directory");
        if (S_ISLNK(externalAttributes >> 16) ||
            extraFieldNamesALink(h + kEntryHeaderSize + nameLen, extraLen))
            return refuse("entry \"" + name + "\" is a symbolic link");
        at += kEntryHeaderSize + nameLen + extraLen + commentLen;
    }
    return ZipCheck{true, {}, i, unpacked};
}

} // namespace firmloader
