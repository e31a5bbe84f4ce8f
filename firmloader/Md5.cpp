#include "Md5.h"

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>

namespace firmloader {

std::optional<Md5Digest> readFileMd5(const std::string& path, std::vector<uint8_t>& data) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in.is_open()) {
        std::printf("Error opening file %s\n", path.c_str());
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    data.assign(size_t(size), 0);
    in.seekg(0);
    std::printf("File size: %lld\n", static_cast<long long>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size)) {
        std::printf("Error reading file %s\n", path.c_str());
        return std::nullopt;
    }
    Md5Digest digest{};
    unsigned int digestLength = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &digestLength, EVP_md5(), nullptr) != 1 ||
        digestLength != digest.size()) {
        std::printf("MD5 failed to generate a checksum\n");
        return std::nullopt;
    }
    return digest;
}

std::string md5Hex(const Md5Digest& digest) {
    std::string hex;
    char byte[3];
    for (uint8_t b : digest) {
        std::snprintf(byte, sizeof byte, "%02x", b);
        hex += byte;
    }
    return hex;
}

} // namespace firmloader
