// The receiver's operations: block buffer, block and file checks, answers, and the installation.
#include "FirmLoaderPrivate.h"

#include "DeviceRoot.h"
#include "Md5.h"
#include "ReceiverStates.h"
#include "SenderStates.h"
#include "UnpackFolder.h"
#include "ZipInspector.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace firmloader {

namespace {

constexpr const char* kUpdateScript = "canUpdate.sh";
// A package's update script may refer to its own files by this path.
constexpr const char* kUnpackFolder = "/tmp/usbupdate";

std::string bytesLine(const FrameData& d) {
    std::string line = "Bytes: [ ";
    char hex[4];
    for (size_t i = 0; i < d.size(); ++i) {
        std::snprintf(hex, sizeof hex, i + 1 < d.size() ? "%x " : "%x", d[i]);
        line += hex;
    }
    return line + " ]";
}

std::string realPath(const std::string& path) {
    char buf[PATH_MAX];
    return ::realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

// The update script must be a regular file (not a link) that lies inside the unpack folder.
bool isScriptInside(const std::string& script, const std::string& folder) {
    struct stat st {};
    if (::lstat(script.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::printf("The package has no regular file recovery/%s\n", kUpdateScript);
        return false;
    }
    const std::string realScript = realPath(script);
    const std::string realFolder = realPath(folder);
    if (realScript.empty() || realFolder.empty() ||
        realScript.compare(0, realFolder.size() + 1, realFolder + "/") != 0) {
        std::printf("recovery/%s lies outside the unpack folder\n", kUpdateScript);
        return false;
    }
    return true;
}

} // namespace

bool FirmLoaderPrivate::PrepareReceiveBuffer() {
    m_rxOffset = 0;
    m_rxBuffer.fill(0);
    try {
        m_combiner = std::make_unique<FileCombiner>(m_filePath);
    } catch (const std::invalid_argument& e) {
        std::printf("Cannot create %s: %s\n", m_filePath.c_str(), e.what());
        m_combiner.reset();
        return false;
    }
    return true;
}

bool FirmLoaderPrivate::CopyFrameToBuffer(const void* data, unsigned char length) {
    if (m_rxOffset + length > m_rxBuffer.size()) {
        std::printf("ERROR: Offset is past end of m_rxBuffer\n");
        return false;
    }
    std::memcpy(m_rxBuffer.data() + m_rxOffset, data, length);
    m_rxOffset = uint16_t(m_rxOffset + length);
    return true;
}

namespace {

// A bad block: answered as bad; the third in a row ends the transfer.
void badBlock(FirmLoaderPrivate* e, bool answerFirst) {
    if (++e->m_crcFailures < 3) {
        if (answerFirst)
            e->SendCRCResponse(false);
        e->setState(std::make_unique<ReadyForBlockState>(e));
        if (!answerFirst)
            e->SendCRCResponse(false);
        return;
    }
    std::printf("Have failed CRC check three times - GIVING UP\n");
    e->SendCRCResponse(false);
    e->fail(TransferStatus::CrcFailedThreeTimes,
            "Block " + std::to_string(e->m_blockNumber) + " failed its CRC check three times");
    e->enterTransferFailed();
}

} // namespace

bool FirmLoaderPrivate::CheckCRC() {
    auto block = std::make_unique<FileDataBlock>(kBlockSize, 0);
    block->AddData(m_rxBuffer.data(), m_rxOffset);
    const uint16_t crc = block->Crc();
    if (crc != m_blockCrc) {
        std::printf("CRC Failed - Expected CRC: %u - CRC Received: %u\n", m_blockCrc, crc);
        badBlock(this, false);
        return false;
    }
    if (!m_combiner || !m_combiner->SetNextBlock(block)) {
        std::printf("Cannot append block %u to %s\n", m_blockNumber, m_filePath.c_str());
        badBlock(this, false);
        return false;
    }
    ShowProgress(m_combiner->blocksWritten(), m_blockCount);
    if (m_combiner->blocksWritten() == m_blockCount) {
        SendCRCResponse(true);
        m_timer.stop();
        setState(std::make_unique<CheckMD5State>(this));
        handle();
        return true;
    }
    // The answer goes first: the sender's next block should not wait for the timer's restart.
    SendCRCResponse(true);
    setStateWithTimeout(std::make_unique<ReadyForBlockState>(this), m_timing.nextBlockMs);
    m_crcFailures = 0;
    return true;
}

void FirmLoaderPrivate::ReSendCRC_ACK() {
    if (m_blockNumber == 0 || !m_combiner) {
        std::printf("No block received yet: nothing to answer\n");
        return;
    }
    const uint16_t crc = crc16Arc(m_rxBuffer.data(), m_rxOffset);
    if (crc != m_blockCrc) {
        std::printf("CRC Failed - Expected CRC: %u - CRC Received: %u\n", m_blockCrc, crc);
        badBlock(this, true);
        return;
    }
    if (m_combiner->blocksWritten() == m_blockCount) {
        SendCRCResponse(true);
        m_timer.stop();
        setState(std::make_unique<CheckMD5State>(this));
        handle();
        return;
    }
    setStateWithTimeout(std::make_unique<ReadyForBlockState>(this), m_timing.nextBlockMs);
    SendCRCResponse(true);
}

bool FirmLoaderPrivate::CheckMD5Sum() {
    if (m_filePath.empty()) {
        std::printf("No file name to run MD5 sum on\n");
        return false;
    }
    const auto digest = readFileMd5(m_filePath, m_fileData);
    if (!digest)
        return false;
    m_fileSize = uint32_t(m_fileData.size());
    std::printf("MD5 Sum  : %s %s\n", md5Hex(*digest).c_str(), m_filePath.c_str());
    std::printf("Filesize %u\n", m_fileSize);
    const bool equal = *digest == m_md5;
    std::printf(equal ? "MD5 Sum passed\n\n" : "MD5 Sum failed!\n\n");
    const bool sent = sendResponse(Response::md5(equal ? Md5Answer::Match : Md5Answer::Mismatch));
    return equal && sent;
}

bool FirmLoaderPrivate::SendDaemonReady() {
    m_tools->interruptProcess(kDisplayProgram);
    m_tools->showPicture("/app/bin/updatingovercan.png");
    const Response ready = Response::daemonReady();
    std::printf("Sending Daemon Ready PGN %u\n%s\n", PGN_RESPONSE, bytesLine(ready.encode()).c_str());
    return sendResponse(ready);
}

int FirmLoaderPrivate::InitiateProgramingScript() {
    // The archive is checked before anything is unpacked, and before an earlier package's folder goes.
    const ZipCheck check = ZipInspector::check(m_filePath);
    if (!check.safe) {
        std::printf("Refusing the package: %s\n", check.reason.c_str());
        return -1;
    }
    const std::string folder = VUZO::host::devicePath(kUnpackFolder);
    if (!UnpackFolder::prepare(folder))
        return -1;
    const auto giveUp = [&folder] {
        UnpackFolder::remove(folder);
        return -1;
    };
    if (!m_tools->unzip(m_filePath, folder, check.unpackedBytes))
        return giveUp();
    const std::string script = folder + "/recovery/" + kUpdateScript;
    if (!isScriptInside(script, folder) || !m_tools->makeExecutable(script))
        return giveUp();
    const std::string deviceScript = std::string(kUnpackFolder) + "/recovery/" + kUpdateScript;
    const int status = m_tools->runProgram(deviceScript);
    std::printf("%s exited with %d\n", kUpdateScript, status);
    return status;
}

bool FirmLoaderPrivate::sendResponse(const Response& response) {
    if (TxFrame(int(PGN_RESPONSE), response.encode()))
        return true;
    if (m_state)
        m_state->TxError(this, int(PGN_RESPONSE));
    return false;
}

bool FirmLoaderPrivate::SendDaemonMD5ReceivedAck() {
    return sendResponse(Response::md5(Md5Answer::BothReceived));
}

void FirmLoaderPrivate::SendCRCResponse(bool ok) {
    sendResponse(Response::blockCrc(ok, uint16_t(m_blockNumber)));
}

void FirmLoaderPrivate::SendErrorReceivingFrame() {
    sendResponse(Response::frameError(uint16_t(m_blockNumber)));
}

void FirmLoaderPrivate::SendFrameTimeoutResponse() {
    sendResponse(Response::frameTimeout());
}

void FirmLoaderPrivate::SendBlockTimeoutResponse() {
    sendResponse(Response::blockTimeout());
}

bool FirmLoaderPrivate::SendProgrammingDeviceResult(bool ok) {
    const Response result =
        Response::programResult(ok ? ProgramResult::Installed : ProgramResult::UnpackFailed);
    std::printf("Sending PGN %u\n%s\n", PGN_RESPONSE, bytesLine(result.encode()).c_str());
    return sendResponse(result);
}

} // namespace firmloader
