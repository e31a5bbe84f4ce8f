#pragma once
// The gyro node's NMEA 2000 stack: the process-wide stack behind its facade, on CAN port 1.
//
// The stack's callbacks carry a 32-bit user word, too small for a pointer, so each stack object takes a
// slot in a small table and passes its index; the slot is cleared (under the table's lock, which the
// callbacks also hold) before the object goes, so a late callback finds no handler.

#include "GyroN2kStack.h"

namespace VUZO {
class VN2KLibQt;
}

class VN2KGyroStack : public GyroN2kStack {
public:
    VN2KGyroStack();
    ~VN2KGyroStack() override;

    void setUp(const gyro::n2k::NodeIdentity& identity, quint64 name, GyroN2kHandler* handler) override;
    bool start(const GyroProductInfo& info) override;
    void stop() override;
    bool send(gyro::n2k::Pgn pgn, quint8 destination, const QByteArray& payload) override;

private:
    VUZO::VN2KLibQt* m_lib;
    unsigned int m_slot;
    gyro::n2k::NodeIdentity m_identity;
};
