#pragma once
// Readers of the display's identity: the i.MX fuse files, "/etc/VERSION", the kernel release and the
// boot loader's environment. Plain functions; PlatformInfo reads them once and caches the result.

#include <cstdint>
#include <string>

namespace VUZO {

/// Product id of the 800 x 480 touch display, the only product the system knows.
constexpr uint32_t PRODUCT_ID_TOUCH_800X480 = 0x300;

/// What the product id says about the hardware.
struct PLATFORMINFO_T {
    int32_t productId = 0;    ///< the known product id, or -1
    int32_t touch = 0;        ///< 1 = touch screen
    int32_t width = 0;        ///< screen width in pixels
    int32_t height = 0;       ///< screen height in pixels
    uint8_t features[4] = {}; ///< hardware variant bytes of the product (2, 0, 0, 2 for the known one)
};
using PLATFORMINFORMATION_T = PLATFORMINFO_T;

/// The identity as read from the device.
struct PlatformIdentity {
    int32_t bootloaderVersion = 0; ///< number after the first "_" of "fw_printenv -n version"
    int32_t osVersion = 0;         ///< number after the last "-" of the kernel release
    int32_t rootFsVersion = 0;     ///< leading number of /etc/VERSION
    uint32_t productId = 0;        ///< /sys/fsl_otp/HW_OCOTP_GP1
    uint8_t mac[6] = {};           ///< from HW_OCOTP_MAC1 and HW_OCOTP_MAC0
    uint32_t productSerial = 0;    ///< low 21 bits of HW_OCOTP_MAC0
};

/// Reads every source once (fuse files and /etc/VERSION through the device root, uname, and
/// "/usr/sbin/fw_printenv -n version" through the device command runner). Values whose source is
/// missing or unreadable stay 0.
PlatformIdentity readPlatformIdentity();

// Conversions, each leaving `value` unchanged when its input carries no value.
/// "0x00000300\n" -> 0x300; false when the text holds no hexadecimal number.
bool parseFuseWord(const std::string& text, uint32_t& value);
/// "sdkq_45" -> 45.
void parseBootloaderVersion(const std::string& line, int32_t& value);
/// "4.1.15-2.1.0-7" -> 7.
void parseOsVersion(const std::string& release, int32_t& value);
/// "123\n" -> 123 (only the first 10 bytes count).
void parseRootFsVersion(const std::string& text, int32_t& value);
/// MAC bytes and serial from the two fuse words.
void applyMacWords(uint32_t mac0, uint32_t mac1, PlatformIdentity& identity);
/// The description record for a product id.
PLATFORMINFO_T describePlatform(uint32_t productId);

} // namespace VUZO
