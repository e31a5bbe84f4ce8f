#pragma once
// The Modbus alarm register map: 31 holding registers, rebuilt before every reply from the display's own
// alarms and those of the other displays heard by the alarm exchange.
//
//   register 0        1 when the own gyro or any peer with a non-zero count has an alarm, else 0
//   register 3n-2     high byte: bit 4 = gyro n has alarms, bits 0-3 = its alarm count modulo 16;
//                     low byte: its first alarm code
//   register 3n-1     high byte: second code; low byte: third code
//   register 3n       high byte: fourth code; low byte: fifth code       (n = 1..10)
//
// n is the gyro id plus one for the own gyro and the peer's "QuellmarkID" for a peer. Codes are their low
// eight bits; unused code bytes are 0. A later peer with the same n, or a peer with the own n, overwrites
// the earlier block. Blocks outside 1..10 are left out, but a peer there still sets register 0.

#include "AppDatabase.h"

#include <QList>
#include <QString>

#include <array>

class ModbusAlarmRegisters {
public:
    static constexpr int REGISTER_COUNT = 31;
    static constexpr int SUMMARY_REGISTER = 0;
    static constexpr int GYRO_BLOCKS = 10;      ///< gyros 1..10
    static constexpr int CODES_PER_BLOCK = 5;   ///< codes beyond the fifth are counted, not shown
    static constexpr quint16 ALARM_FLAG = 0x10; ///< in the high byte of a block's first register
    static constexpr quint16 COUNT_MASK = 0x0F;

    using Registers = std::array<quint16, REGISTER_COUNT>;

    /// One other display as the alarm exchange reports it.
    struct PeerAlarms {
        quint8 id = 0;     ///< "QuellmarkID": the peer's gyro id plus one
        QString alarmList; ///< its alarm codes, decimal, separated by ","
        quint8 count = 0;  ///< 0 for a peer without alarms
    };

    /// The registers for the own gyro (`ownGyroId`, 0-based, and its active alarms) and `peers`.
    static Registers build(quint8 ownGyroId, const QList<AppDatabase::ACTIVE_ALARMS_T>& ownAlarms,
                           const QList<PeerAlarms>& peers);
};
