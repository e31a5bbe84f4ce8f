// The sender's package operations: working copy, MD5, START and MD5 frames, and blocks as frame sequences.
#include "FirmLoaderPrivate.h"

#include "DeviceRoot.h"
#include "Md5.h"
#include "SenderStates.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace firmloader {

namespace {

// Image members that the receiving device does not need over CAN.
constexpr const char* kStrippedMembers[] = {"firmware/rootfs.tar.bz2", "firmware/uImage",
                                            "recovery/rootfs.cpio.uboot", "recovery/uImage"};

} // namespace

void FirmLoaderPrivate::removeWorkingCopy() {
    if (m_workDir.empty())
        return;
    std::error_code ec;
    std::filesystem::remove_all(m_workDir, ec);
    m_workDir.clear();
}

std::string FirmLoaderPrivate::processFileToBeSentOverCAN(const std::string& file) {
    removeWorkingCopy();
    // A fresh private folder: nothing another user placed there can be sent or overwritten.
    const std::string parent = VUZO::host::devicePath("/tmp");
    std::string folder = parent + "/firmload.XXXXXX";
    if (!::mkdtemp(folder.data()))
        return "no private folder could be made in " + parent + ": " + std::strerror(errno);
    m_workDir = folder;
    const std::string copy = m_workDir + "/" + fileToBeSent;
    if (!m_tools->copyFile(file, copy))
        return m_tools->lastFailure();
    if (!fileExists(copy))
        return "cp made no copy " + copy;
    for (const char* member : kStrippedMembers)
        if (!m_tools->deleteZipMember(copy, member))
            return m_tools->lastFailure();
    return {};
}

bool FirmLoaderPrivate::fileExists(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return in.good();
}

bool FirmLoaderPrivate::fileMd5Checksum(const std::string& file) {
    if (file.empty()) {
        std::printf("No file name to run MD5 sum on\n");
        return false;
    }
    const auto digest = readFileMd5(file, m_fileData);
    if (!digest)
        return false;
    m_fileSize = uint32_t(m_fileData.size());
    m_md5 = *digest;
    std::printf("MD5 Sum  : %s\n", md5Hex(m_md5).c_str());
    return true;
}

bool FirmLoaderPrivate::SendStart() {
    if (m_fileSize == 0)
        return false;
    if (!TxFrame(int(PGN_START), StartMessage{m_fileSize}.encode())) {
        if (m_state)
            m_state->TxError(this, int(PGN_START));
        return false;
    }
    setProgressString("Initiated Zentu500 update");
    notifyCallbacks();
    return true;
}

bool FirmLoaderPrivate::SendMD5Sum() {
    FrameData half;
    std::copy_n(m_md5.begin(), 8, half.begin());
    if (!TxFrame(int(PGN_MD5_LSB), half)) {
        std::printf("Failed to send PGN_MD5_LSB\n");
        setProgressString("Failed to send PGN_MD5_LSB");
        return false;
    }
    std::copy_n(m_md5.begin() + 8, 8, half.begin());
    if (!TxFrame(int(PGN_MD5_MSB), half)) {
        std::printf("Failed to send PGN_MD5_MSB\n");
        setProgressString("Failed to send PGN_MD5_MSB");
        return false;
    }
    return true;
}

bool FirmLoaderPrivate::PrepareFile() {
    try {
        m_splitter = std::make_unique<FileSplitter>(m_filePath, m_blockSize);
    } catch (const std::invalid_argument& e) {
        std::printf("Cannot open %s: %s\n", m_filePath.c_str(), e.what());
        return false;
    }
    m_block = m_splitter->GetNextBlock();
    if (!m_block) {
        std::printf("ERROR getting next file block\n");
        return false;
    }
    std::printf("\nThe file will be transmitted in %u blocks.\n\n", m_splitter->blockCount());
    m_startTime = std::chrono::steady_clock::now();
    setState(std::make_unique<TransmittingFramesState>(this));
    setProgressString("Transmitting software update to Zentu500");
    notifyCallbacks();
    if (TransmitBlockHeader())
        TransmitDataFrames();
    return true;
}

bool FirmLoaderPrivate::SendNextBlock() {
    if (!m_splitter)
        return false;
    m_block = m_splitter->GetNextBlock();
    const bool more = m_block != nullptr;
    if (more) {
        m_crcFailures = 0;
        if (TransmitBlockHeader())
            TransmitDataFrames();
    }
    ShowProgress(m_splitter->currentBlock(), m_splitter->blockCount());
    return more;
}

bool FirmLoaderPrivate::TransmitBlockHeader() {
    if (!m_block)
        return false; // nothing read yet, or the package is exhausted
    const BlockHeader header{m_block->Crc(), uint16_t(m_block->number()), m_block->length()};
    if (TxFrame(int(PGN_DATA_START), header.encode()))
        return true;
    if (m_state)
        m_state->TxError(this, int(PGN_DATA_START));
    return false;
}

void FirmLoaderPrivate::TransmitDataFrames() {
    if (!m_block)
        return;
    const uint32_t length = m_block->length();
    const unsigned char* bytes = m_block->data();
    const uint32_t full = length / 8;
    for (uint32_t i = 0; i < full; ++i) {
        FrameData piece;
        std::copy_n(bytes + 8 * i, 8, piece.begin());
        const int pgn = int(PGN_DATA_FRAME + i);
        if (!TxFrame(pgn, piece)) {
            std::printf("TxFrame failed for %d\n", pgn);
            if (m_state)
                m_state->TxError(this, pgn);
            return;
        }
    }
    DataEnd end;
    end.count = uint8_t(length % 8);
    std::copy_n(bytes + 8 * full, end.count, end.bytes.begin());
    if (TxFrame(int(PGN_DATA_END), end.encode())) {
        setStateWithTimeout(std::make_unique<WaitingBlockCrcAckState>(this), m_timing.blockCrcAckMs);
    } else if (m_state) {
        m_state->TxError(this, int(PGN_DATA_END));
    }
}

bool FirmLoaderPrivate::IsThisLastBlock(unsigned int blockNumber) const {
    return m_splitter && blockNumber >= m_splitter->blockCount();
}

void FirmLoaderPrivate::SendTimeout(bool onResponsePgn, unsigned char code) {
    const int pgn = int(onResponsePgn ? PGN_RESPONSE : PGN_START);
    if (!TxFrame(pgn, TimeoutNotice{code}.encode()) && m_state)
        m_state->TxError(this, pgn);
}

} // namespace firmloader
