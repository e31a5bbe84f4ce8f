#pragma once
// Modbus TCP requests as the server receives them: where one ends in the bytes a client has sent (the
// MBAP header's length field) and what it gets: libmodbus's reply from the register map, an exception
// answered by us, or nothing, because it is not a Modbus TCP request and the client is dropped.
//
// The checks run before libmodbus sees a request, so that libmodbus reads a request's data only within
// the request (its length must match what its function code and byte count say; the server hands it over
// at the start of a zero-filled buffer of MAX_ADU_LENGTH bytes, which covers the address field libmodbus
// reads of every request), never sleeps and never flushes the client's socket (it does both on a
// quantity out of range, which is answered here), and never leaves a client waiting (it sends nothing for
// "read exception status").
//
// Plain C++ (no Qt), so that the request fuzzer builds it alone.

#include <cstddef>
#include <cstdint>

class ModbusRequest {
public:
    static constexpr int HEADER_LENGTH =
        7; ///< MBAP: transaction id, protocol id, length (2 bytes each), unit id
    static constexpr int MAX_ADU_LENGTH = 260;
    static constexpr int MIN_LENGTH_FIELD = 2;                  ///< unit id and function code
    static constexpr int MAX_LENGTH_FIELD = MAX_ADU_LENGTH - 6; ///< unit id and the longest PDU (253)

    enum class Status {
        Incomplete, ///< the request has not fully arrived
        Reply,      ///< libmodbus answers it (modbus_reply)
        Exception,  ///< answered with the exception code in `exception` (modbus_reply_exception)
        Malformed,  ///< not a Modbus TCP request
    };

    struct Verdict {
        Status status = Status::Incomplete;
        int length = 0;        ///< bytes of the request, for Reply and Exception
        uint8_t exception = 0; ///< for Exception
    };

    /// Examines the request at the start of `data`, of which `size` bytes have arrived.
    static Verdict examine(const uint8_t* data, size_t size);
};
