#include "ModbusRequest.h"

#include <modbus.h>

namespace {

enum class Unit : uint8_t { None, Bits, Registers };

// What a request of one function code looks like (offsets and lengths count in its PDU, function code
// included) and what libmodbus checks before it sleeps and flushes.
struct Rule {
    uint8_t function;
    uint8_t length;     ///< PDU length without the data that a byte count announces
    int8_t byteCountAt; ///< offset of that byte count, -1 for none
    uint8_t quantityAt; ///< offset of a quantity to read, 0 for none
    uint16_t maxQuantity;
    uint8_t writeQuantityAt; ///< offset of the quantity the byte count carries, 0 for none
    uint16_t maxWriteQuantity;
    Unit writeUnit;
    bool libraryAnswers; ///< false: libmodbus sends nothing; we answer "illegal function"
};

constexpr Rule kRules[] = {
    {MODBUS_FC_READ_COILS, 5, -1, 3, MODBUS_MAX_READ_BITS, 0, 0, Unit::None, true},
    {MODBUS_FC_READ_DISCRETE_INPUTS, 5, -1, 3, MODBUS_MAX_READ_BITS, 0, 0, Unit::None, true},
    {MODBUS_FC_READ_HOLDING_REGISTERS, 5, -1, 3, MODBUS_MAX_READ_REGISTERS, 0, 0, Unit::None, true},
    {MODBUS_FC_READ_INPUT_REGISTERS, 5, -1, 3, MODBUS_MAX_READ_REGISTERS, 0, 0, Unit::None, true},
    {MODBUS_FC_WRITE_SINGLE_COIL, 5, -1, 0, 0, 0, 0, Unit::None, true},
    {MODBUS_FC_WRITE_SINGLE_REGISTER, 5, -1, 0, 0, 0, 0, Unit::None, true},
    {MODBUS_FC_READ_EXCEPTION_STATUS, 1, -1, 0, 0, 0, 0, Unit::None, false},
    {MODBUS_FC_WRITE_MULTIPLE_COILS, 6, 5, 0, 0, 3, MODBUS_MAX_WRITE_BITS, Unit::Bits, true},
    {MODBUS_FC_WRITE_MULTIPLE_REGISTERS, 6, 5, 0, 0, 3, MODBUS_MAX_WRITE_REGISTERS, Unit::Registers, true},
    {MODBUS_FC_REPORT_SLAVE_ID, 1, -1, 0, 0, 0, 0, Unit::None, true},
    {MODBUS_FC_MASK_WRITE_REGISTER, 7, -1, 0, 0, 0, 0, Unit::None, true},
    {MODBUS_FC_WRITE_AND_READ_REGISTERS, 10, 9, 3, MODBUS_MAX_WR_READ_REGISTERS, 7,
     MODBUS_MAX_WR_WRITE_REGISTERS, Unit::Registers, true},
};

const Rule* ruleFor(uint8_t function) {
    for (const Rule& rule : kRules)
        if (rule.function == function)
            return &rule;
    return nullptr;
}

unsigned word(const uint8_t* at) {
    return unsigned(at[0]) << 8 | at[1];
}

bool inRange(unsigned quantity, unsigned max) {
    return quantity >= 1 && quantity <= max;
}

} // namespace

ModbusRequest::Verdict ModbusRequest::examine(const uint8_t* data, size_t size) {
    Verdict verdict;
    if (size >= 4 && word(data + 2) != 0) // protocol identifier: 0 is Modbus
        verdict.status = Status::Malformed;
    if (size < 6 || verdict.status == Status::Malformed)
        return verdict;
    const int lengthField = int(word(data + 4));
    if (lengthField < MIN_LENGTH_FIELD || lengthField > MAX_LENGTH_FIELD) {
        verdict.status = Status::Malformed;
        return verdict;
    }
    const int total = 6 + lengthField;
    if (size < size_t(total))
        return verdict;

    verdict.length = total;
    verdict.status = Status::Reply;
    const uint8_t* pdu = data + HEADER_LENGTH;
    const int pduLength = lengthField - 1;
    const Rule* rule = ruleFor(pdu[0]);
    if (!rule) // libmodbus answers "illegal function"
        return verdict;

    const int announced =
        rule->byteCountAt >= 0 && pduLength > rule->byteCountAt ? pdu[rule->byteCountAt] : 0;
    if (pduLength < rule->length || pduLength != rule->length + announced) {
        verdict.status = Status::Malformed;
        return verdict;
    }
    bool valid = rule->quantityAt == 0 || inRange(word(pdu + rule->quantityAt), rule->maxQuantity);
    if (rule->writeQuantityAt != 0) {
        const unsigned quantity = word(pdu + rule->writeQuantityAt);
        const unsigned bytes = rule->writeUnit == Unit::Bits ? (quantity + 7) / 8 : quantity * 2;
        valid = valid && inRange(quantity, rule->maxWriteQuantity) && unsigned(announced) == bytes;
    }
    if (!valid) {
        verdict.status = Status::Exception;
        verdict.exception = MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE;
    } else if (!rule->libraryAnswers) {
        verdict.status = Status::Exception;
        verdict.exception = MODBUS_EXCEPTION_ILLEGAL_FUNCTION;
    }
    return verdict;
}
