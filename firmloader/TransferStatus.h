#pragma once
// The status byte shared by the callbacks and startProgramming's result (listed for callers in
// FirmLoaderInterface.h).

#include <cstdint>

namespace firmloader {

enum class TransferStatus : uint8_t {
    Success = 0,
    FileMissing = 1,
    PackageNotPrepared = 2,
    InterfaceNotOpened = 3,
    Md5Failed = 4,
    NoStartAnswer = 5,
    NoCrcAnswer = 6,
    CrcFailedThreeTimes = 7,
    SendFailed = 8,
    InstallFailed = 9,
    PeerTimedOut = 10,
};

} // namespace firmloader
