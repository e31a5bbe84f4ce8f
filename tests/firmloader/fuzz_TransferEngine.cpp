// libFuzzer target over the package transfer engine, as receiver or as sender. The engine runs its
// real start call and event loop in a thread of its own; the input's operations reach it the way a peer
// reaches it (frames dispatched under the engine's lock, state timeouts through its loop) and wait until
// each is handled, so a run is as repeatable as the input. The port and the device's tools are fakes:
// nothing is started, nothing waits, and the transfer goes as deep as the input leads it, up to the
// installation from the unpack folder.
//
// Input: a role byte (bit 0: sender; bits 1-5: how the fake tools answer), the payload's length (u16,
// below 3200) and the payload (the package sent, or the one a good sender would send), then operations.
// An operation byte holds the operation in its low nibble and flags in its high nibble:
//   0 raw frame: a PGN byte (offset in the transfer's window) and 8 data bytes
//   1 state timeout      2 interrupt()      3 the port refuses its next (flags + 1) frames
// receiver:
//   4 START with the payload's size (flags & 1: a raw u32 size follows)
//   5 the payload's MD5 (flags & 1: MSB half first; & 2: wrong digest; & 4: one half only)
//   6 block: a byte picks the block (flags & 1: bad header CRC; & 2: a byte picks a data frame that is
//     left out; & 4: every frame sent twice; & 8: header only)
// sender:
//   4 the answer a good receiver gives to the last frame sent
//   5 response: code and detail bytes, then the block (flags & 1: the last header's, else a raw u16)
#include "AcceptingPort.h"
#include "DeviceRoot.h"
#include "FirmLoaderPrivate.h"

#include <openssl/evp.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

using namespace firmloader;

namespace {

constexpr uint32_t kWindow = PGN_DATA_END - PGN_START + 1;
constexpr size_t kMaxPayload = 3200;
constexpr int kNeverMs = 3600 * 1000; // state timeouts come from the input, never from the clock

enum ToolBits : uint8_t {
    CopyFails = 1,
    UnzipFails = 2,
    UnzipMakesScript = 4,
    ChmodFails = 8,
    ScriptFails = 16
};

// Takes every frame; refuses as many as it is told to. Both the engine's thread and the input's reach it.
class FuzzPort : public fixture::AcceptingPort {
public:
    bool TxFrame(int pgn, void* data, int) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_refusals > 0) {
            --m_refusals;
            errno = ENOBUFS;
            return false;
        }
        m_lastPgn = uint32_t(pgn);
        std::copy_n(static_cast<const uint8_t*>(data), 8, m_last.begin());
        if (m_lastPgn == PGN_DATA_START)
            m_lastHeader = BlockHeader::decode(m_last.data()).number;
        return true;
    }

    void refuse(int count) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_refusals = count;
    }
    uint32_t lastPgn() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastPgn;
    }
    uint16_t lastHeader() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastHeader;
    }

private:
    std::mutex m_mutex;
    int m_refusals = 0;
    uint32_t m_lastPgn = 0;
    FrameData m_last{};
    uint16_t m_lastHeader = 0;
};

std::array<uint8_t, 16> md5Of(const std::vector<uint8_t>& bytes) {
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    return digest;
}

// The device's tools as the input's role byte says, without running anything. Whatever led there, a
// package is unpacked only when it is the one whose digest the sender announced.
class FuzzTools : public DeviceTools {
public:
    explicit FuzzTools(uint8_t bits) : m_bits(bits) {}
    const FirmLoaderPrivate* engine = nullptr;
    bool copyFile(const std::string& source, const std::string& destination) override {
        std::error_code ec;
        return !(m_bits & CopyFails) && std::filesystem::copy_file(source, destination, ec);
    }
    bool deleteZipMember(const std::string&, const std::string&) override { return true; }
    bool unzip(const std::string& archive, const std::string& folder, uint64_t) override {
        std::ifstream in(archive, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        if (md5Of(bytes) != engine->m_md5) {
            std::fprintf(stderr, "unpacking a package whose digest was not announced\n");
            std::abort();
        }
        if (m_bits & UnzipFails)
            return false;
        if (m_bits & UnzipMakesScript) {
            std::error_code ec;
            std::filesystem::create_directory(folder + "/recovery", ec);
            std::ofstream(folder + "/recovery/canUpdate.sh") << "#!/bin/sh\n";
        }
        return true;
    }
    bool makeExecutable(const std::string&) override { return !(m_bits & ChmodFails); }
    int runProgram(const std::string&) override { return m_bits & ScriptFails ? 1 : 0; }
    void interruptProcess(const std::string&) override {}
    void showPicture(const std::string&) override {}
    void reboot() override {}

private:
    uint8_t m_bits;
};

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    uint16_t u16() { return uint16_t(byte() | byte() << 8); }
    uint32_t u32() { return uint32_t(u16()) | uint32_t(u16()) << 16; }
    FrameData frame() {
        FrameData d;
        d.fill(kUnused);
        for (uint8_t& b : d)
            if (!done())
                b = byte();
        return d;
    }
    std::vector<uint8_t> bytes(size_t n) {
        n = std::min(n, m_size - std::min(m_at, m_size));
        std::vector<uint8_t> out(m_data + m_at, m_data + m_at + n);
        m_at += n;
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A private device root for the process, removed at exit; the transfer's files go to its work folder.
const std::string& workFolder() {
    static char root[] = "/tmp/fuzz_TransferEngine.XXXXXX";
    static const std::string folder = [] {
        if (!::mkdtemp(root))
            std::abort();
        std::filesystem::create_directories(std::string(root) + "/tmp");
        std::ofstream(std::string(root) + "/" + VUZO::host::kSandboxRootMarker) << "a sandbox root\n";
        ::setenv("HELMPANEL_ROOT", root, 1);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        });
        return std::string(root) + "/work";
    }();
    return folder;
}

// One engine running its start call in a thread, and the input's ways to reach it.
class Run {
public:
    Run(uint8_t toolBits) {
        FuzzPort* port = nullptr;
        auto tools = std::make_unique<FuzzTools>(toolBits);
        FuzzTools* fuzzTools = tools.get();
        m_engine = std::make_unique<FirmLoaderPrivate>(
            [&port](FirmLoaderPrivate*) {
                auto p = std::make_unique<FuzzPort>();
                port = p.get();
                return p;
            },
            std::move(tools));
        m_port = port;
        fuzzTools->engine = m_engine.get();
        TransferTiming& t = m_engine->m_timing;
        t.daemonReadyMs = t.md5ReceiptMs = t.blockCrcAckMs = t.programResultMs = kNeverMs;
        t.firstBlockMs = t.nextBlockMs = t.blockFramesMs = t.installingNoticeMs = kNeverMs;
        t.failurePauseMs = 0;
    }
    ~Run() {
        if (m_thread.joinable()) {
            if (!m_done)
                m_engine->Exit();
            m_thread.join();
        }
    }

    /// Starts the transfer and returns once the engine waits for its peer (or has already ended).
    void start(bool sender, const std::string& path) {
        const std::string ready = sender ? "Initiated Zentu500 update" : "Started..";
        m_engine->registerCallback([this, ready](std::string text, unsigned char) {
            if (text == ready)
                m_ready = true;
        });
        m_thread = std::thread([this, sender, path] {
            if (sender)
                m_engine->startProgramming(path, "can0");
            else
                m_engine->startListening(path, "can0");
            m_done = true;
        });
        while (!m_ready && !m_done)
            std::this_thread::yield();
    }

    void frame(uint32_t pgn, const FrameData& d) {
        FrameData copy = d;
        m_engine->canTestMsg(pgn, copy.data(), 8);
    }

    /// The state timer's expiry, handled by the engine's loop; returns once the state's Timeout ran.
    void timeout() {
        m_engine->onTimeOut();
        while (!m_done) {
            std::lock_guard<std::mutex> lock(m_engine->m_timeoutMutex);
            if (!m_engine->m_timedOut)
                break;
        }
        std::lock_guard<std::mutex> dispatched(m_engine->m_queueMutex);
    }

    FirmLoaderPrivate& engine() { return *m_engine; }
    FuzzPort& port() { return *m_port; }

private:
    std::unique_ptr<FirmLoaderPrivate> m_engine;
    FuzzPort* m_port = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_done{false};
};

void sendBlock(Run& run, const std::vector<uint8_t>& payload, Input& in, uint8_t flags) {
    const size_t blocks = std::max<size_t>(1, (payload.size() + kBlockSize - 1) / kBlockSize);
    const size_t number = in.byte() % blocks + 1;
    const size_t begin = std::min(payload.size(), (number - 1) * kBlockSize);
    const size_t length = std::min<size_t>(kBlockSize, payload.size() - begin);
    const uint8_t* bytes = payload.data() + begin;
    const size_t dropped = (flags & 2) ? in.byte() : SIZE_MAX;
    const int copies = (flags & 4) ? 2 : 1;
    const uint16_t crc = uint16_t(crc16Arc(bytes, length) ^ ((flags & 1) ? 0x5A5A : 0));
    for (int c = 0; c < copies; ++c)
        run.frame(PGN_DATA_START, BlockHeader{crc, uint16_t(number), uint32_t(length)}.encode());
    if (flags & 8)
        return;
    for (size_t i = 0; i < length / 8; ++i) {
        if (i == dropped)
            continue;
        FrameData d;
        std::copy_n(bytes + 8 * i, 8, d.begin());
        for (int c = 0; c < copies; ++c)
            run.frame(PGN_DATA_FRAME + uint32_t(i), d);
    }
    DataEnd end;
    end.count = uint8_t(length % 8);
    std::copy_n(bytes + length - end.count, end.count, end.bytes.begin());
    run.frame(PGN_DATA_END, end.encode());
}

void receiverOperation(Run& run, const std::vector<uint8_t>& payload, Input& in, uint8_t op, uint8_t flags) {
    if (op == 4) {
        const uint32_t size = (flags & 1) ? in.u32() : uint32_t(payload.size());
        run.frame(PGN_START, StartMessage{size}.encode());
    } else if (op == 5) {
        std::array<uint8_t, 16> digest = md5Of(payload);
        if (flags & 2)
            digest[0] ^= 1;
        FrameData low, high;
        std::copy_n(digest.begin(), 8, low.begin());
        std::copy_n(digest.begin() + 8, 8, high.begin());
        if (flags & 1)
            std::swap(low, high);
        run.frame((flags & 1) ? PGN_MD5_MSB : PGN_MD5_LSB, low);
        if (!(flags & 4))
            run.frame((flags & 1) ? PGN_MD5_LSB : PGN_MD5_MSB, high);
    } else if (op == 6) {
        sendBlock(run, payload, in, flags);
    }
}

void senderOperation(Run& run, Input& in, uint8_t op, uint8_t flags) {
    if (op == 4) {
        const uint32_t pgn = run.port().lastPgn();
        if (pgn == PGN_START)
            run.frame(PGN_RESPONSE, Response::daemonReady().encode());
        else if (pgn == PGN_MD5_MSB)
            run.frame(PGN_RESPONSE, Response::md5(Md5Answer::BothReceived).encode());
        else if (pgn == PGN_DATA_END)
            run.frame(PGN_RESPONSE, Response::blockCrc(true, run.port().lastHeader()).encode());
    } else if (op == 5) {
        Response r;
        r.code = in.byte();
        r.detail = in.byte();
        r.block = (flags & 1) ? run.port().lastHeader() : in.u16();
        run.frame(PGN_RESPONSE, r.encode());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& work = workFolder();
    std::filesystem::create_directories(work);
    Input in(data, size);
    const uint8_t role = in.byte();
    const bool sender = role & 1;
    const std::vector<uint8_t> payload = in.bytes(in.u16() % kMaxPayload);
    std::string path = work + "/received.zip";
    if (sender) {
        path = work + "/package.zip";
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(payload.data()), std::streamsize(payload.size()));
    }
    {
        Run run(uint8_t(role >> 1));
        run.start(sender, path);
        while (!in.done()) {
            const uint8_t b = in.byte();
            const uint8_t op = b & 0x0F;
            const uint8_t flags = b >> 4;
            if (op == 0) {
                const uint32_t pgn = PGN_START + in.byte() % kWindow;
                run.frame(pgn, in.frame());
            } else if (op == 1) {
                run.timeout();
            } else if (op == 2) {
                run.engine().interrupt();
            } else if (op == 3) {
                run.port().refuse(flags + 1);
            } else if (sender) {
                senderOperation(run, in, op, flags);
            } else {
                receiverOperation(run, payload, in, op, flags);
            }
            // The block buffer never holds more than a block, whatever came.
            std::lock_guard<std::mutex> lock(run.engine().m_queueMutex);
            if (run.engine().m_rxOffset > kBlockSize)
                std::abort();
        }
    }
    std::filesystem::remove_all(work);
    return 0;
}
