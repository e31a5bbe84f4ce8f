#pragma once
// MD5 of a whole file (the package digest) through OpenSSL's EVP interface.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace firmloader {

using Md5Digest = std::array<uint8_t, 16>;

/// Reads the whole file into `data` and returns its MD5; logs and returns nothing on failure.
std::optional<Md5Digest> readFileMd5(const std::string& path, std::vector<uint8_t>& data);
/// 32 lower-case hexadecimal digits.
std::string md5Hex(const Md5Digest& digest);

} // namespace firmloader
