// libFuzzer target over the Modbus server's request handling: the input is what one client sends. It is
// cut into requests as the server cuts it (ModbusRequest::examine), and each request that is answered goes
// to libmodbus. The request lies at the very end of a readable page with an unreadable page behind it
// (only the address field, which libmodbus reads of every request, is padded with zeros when the request
// is shorter), so a read past its data by libmodbus (which is not instrumented) faults. Every answered
// request must get a reply, with the request's transaction id and a consistent length.

#include "ModbusRequest.h"

#include <modbus.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr size_t kPage = 4096;

struct Harness {
    modbus_t* context = modbus_new_tcp("127.0.0.1", 502);
    modbus_mapping_t* mapping = modbus_mapping_new(0, 0, 31, 0);
    int sockets[2] = {-1, -1};
    uint8_t* pages = nullptr;

    Harness() {
        if (!context || !mapping || ::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0)
            std::abort();
        modbus_set_response_timeout(context, 0, 1);
        modbus_set_socket(context, sockets[0]);
        void* area = ::mmap(nullptr, 2 * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED || ::mprotect(static_cast<uint8_t*>(area) + kPage, kPage, PROT_NONE) != 0)
            std::abort();
        pages = static_cast<uint8_t*>(area);
    }
};

void fail(const char* what) {
    std::fprintf(stderr, "ERROR: %s\n", what);
    std::abort();
}

void answer(Harness& h, const uint8_t* request, int length, const ModbusRequest::Verdict& verdict) {
    const size_t area = std::max(size_t(length), size_t(ModbusRequest::HEADER_LENGTH + 3));
    uint8_t* copy = h.pages + kPage - area;
    std::memset(copy, 0, area);
    std::memcpy(copy, request, size_t(length));
    const int sent = verdict.status == ModbusRequest::Status::Exception
                         ? modbus_reply_exception(h.context, copy, verdict.exception)
                         : modbus_reply(h.context, copy, length, h.mapping);
    if (sent <= 0)
        fail("an answered request got no reply");
    uint8_t reply[ModbusRequest::MAX_ADU_LENGTH + 16];
    const ssize_t got = ::recv(h.sockets[1], reply, sizeof reply, MSG_DONTWAIT);
    if (got != sent || got < 9)
        fail("the reply is not what libmodbus said it sent");
    if (std::memcmp(reply, request, 2) != 0)
        fail("the reply does not carry the request's transaction id");
    if (6 + (reply[4] << 8 | reply[5]) != got)
        fail("the reply's length field does not match its size");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    // The client's bytes arrive in pieces of up to one full request, as the server reads them.
    uint8_t buffer[ModbusRequest::MAX_ADU_LENGTH];
    size_t buffered = 0;
    size_t at = 0;
    while (at < size) {
        const size_t piece = std::min(size - at, sizeof buffer - buffered);
        std::memcpy(buffer + buffered, data + at, piece);
        buffered += piece;
        at += piece;
        size_t used = 0;
        for (;;) {
            const auto verdict = ModbusRequest::examine(buffer + used, buffered - used);
            if (verdict.status == ModbusRequest::Status::Malformed)
                return 0; // the server drops the client
            if (verdict.status == ModbusRequest::Status::Incomplete)
                break;
            if (verdict.length < ModbusRequest::HEADER_LENGTH + 1 || size_t(verdict.length) > buffered - used)
                fail("a request's length lies outside what arrived");
            answer(harness, buffer + used, verdict.length, verdict);
            used += size_t(verdict.length);
        }
        if (used == 0 && buffered == sizeof buffer)
            fail("a full buffer holds no request");
        std::memmove(buffer, buffer + used, buffered - used);
        buffered -= used;
    }
    return 0;
}
