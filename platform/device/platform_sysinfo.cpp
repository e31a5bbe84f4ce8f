#include "platform_sysinfo.h"

#include "DeviceCommandRunner.h"
#include "DeviceRoot.h"

#include <cstdlib>
#include <fstream>
#include <sys/utsname.h>

namespace VUZO {

namespace {

constexpr int kFwPrintenvTimeoutMs = 5000;
constexpr size_t kVersionFileBytes = 10;
constexpr size_t kCommandLineChars = 1022;

bool readFirstLine(const std::string& devicePath, std::string& line) {
    std::ifstream in(host::devicePath(devicePath));
    if (!in)
        return false;
    std::getline(in, line);
    return true;
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

} // namespace

bool parseFuseWord(const std::string& text, uint32_t& value) {
    const std::string line = firstLine(text);
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(line.c_str(), &end, 16);
    if (end == line.c_str())
        return false;
    value = uint32_t(parsed);
    return true;
}

void parseBootloaderVersion(const std::string& line, int32_t& value) {
    const std::string text = firstLine(line).substr(0, kCommandLineChars);
    const auto underscore = text.find('_');
    if (underscore != std::string::npos)
        value = std::atoi(text.c_str() + underscore + 1);
}

void parseOsVersion(const std::string& release, int32_t& value) {
    const auto dash = release.rfind('-');
    if (dash != std::string::npos)
        value = std::atoi(release.c_str() + dash + 1);
}

void parseRootFsVersion(const std::string& text, int32_t& value) {
    if (!text.empty())
        value = std::atoi(text.substr(0, kVersionFileBytes).c_str());
}

void applyMacWords(uint32_t mac0, uint32_t mac1, PlatformIdentity& identity) {
    identity.mac[0] = uint8_t(mac1 >> 8);
    identity.mac[1] = uint8_t(mac1);
    identity.mac[2] = uint8_t(mac0 >> 24);
    identity.mac[3] = uint8_t(mac0 >> 16);
    identity.mac[4] = uint8_t(mac0 >> 8);
    identity.mac[5] = uint8_t(mac0);
    identity.productSerial = mac0 & 0x1FFFFF;
}

PLATFORMINFO_T describePlatform(uint32_t productId) {
    PLATFORMINFO_T info;
    if (productId != PRODUCT_ID_TOUCH_800X480) {
        info.productId = -1;
        return info;
    }
    info.productId = int32_t(productId);
    info.touch = 1;
    info.width = 800;
    info.height = 480;
    info.features[0] = 2;
    info.features[3] = 2;
    return info;
}

PlatformIdentity readPlatformIdentity() {
    PlatformIdentity identity;
    std::string line;
    if (readFirstLine("/sys/fsl_otp/HW_OCOTP_GP1", line) && !parseFuseWord(line, identity.productId))
        identity.productId = 0;
    uint32_t mac0 = 0;
    uint32_t mac1 = 0;
    if (readFirstLine("/sys/fsl_otp/HW_OCOTP_MAC0", line))
        parseFuseWord(line, mac0);
    if (readFirstLine("/sys/fsl_otp/HW_OCOTP_MAC1", line))
        parseFuseWord(line, mac1);
    applyMacWords(mac0, mac1, identity);

    std::ifstream version(host::devicePath("/etc/VERSION"));
    std::string text(kVersionFileBytes, '\0');
    if (version) {
        version.read(text.data(), std::streamsize(text.size()));
        text.resize(size_t(version.gcount()));
        parseRootFsVersion(text, identity.rootFsVersion);
    }

    utsname names{};
    if (::uname(&names) == 0)
        parseOsVersion(names.release, identity.osVersion);

    const auto result =
        host::DeviceCommandRunner::run("/usr/sbin/fw_printenv", {"-n", "version"}, kFwPrintenvTimeoutMs);
    if (result.started && !result.timedOut)
        parseBootloaderVersion(result.output, identity.bootloaderVersion);
    return identity;
}

} // namespace VUZO
