#pragma once
// Facts of the proprietary gyro CAN protocol on port 0 (29-bit identifiers, 250 kbit/s).
//
// Identifier of every frame: 0x18000000 | (PGN << 8) | sender address (priority 6, data page 0,
// PDU2 PGN). Numbers are little-endian unless a message says otherwise. A field that is not to change
// is sent with all its bits set.

#include "DisplayVersion.h"

#include <QtGlobal>

#include <array>

namespace gyro {

/// Parameter group numbers of the messages the display sends or reads on port 0.
enum class Pgn : quint32 {
    Imu2 = 0xFE02,
    Sd1 = 0xFF00,            ///< display alive; from the control box: QuellmarkDisplay1
    Sd2 = 0xFF01,            ///< display command
    Sd3 = 0xFF02,            ///< display request; from the control box: logger status
    Sg1 = 0xFF03,            ///< model string
    Sg2 = 0xFF04,            ///< identity and version
    Sg3 = 0xFF05,            ///< status and alarms (the gyro's heartbeat)
    Sg4 = 0xFF06,            ///< speeds and roll
    Sg5 = 0xFF07,            ///< hours
    Sg6 = 0xFF08,            ///< motor
    Sg7 = 0xFF09,            ///< temperatures
    Sg8 = 0xFF0A,            ///< resonance and enclosure vacuum
    Sg9 = 0xFF0B,            ///< angles, rates, model and LEDs
    Sg10 = 0xFF0C,           ///< one fault-history record
    Sg11 = 0xFF0D,           ///< checksums
    Sg13 = 0xFF0F,           ///< latch incursions (gyro software 10.0 to 10.8)
    Sg19 = 0xFF15,           ///< proportional valve
    Sg20 = 0xFF16,           ///< G-force histogram
    Sg21 = 0xFF17,           ///< histogram end, maintenance and reminders
    Sd4 = 0xFF1D,            ///< LED brightness
    Sd5 = 0xFF1E,            ///< engage latch; received: PGN request to the display
    DisplayVersion = 0xFF1F, ///< the display's firmware digest
    PfcInverter3 = 0xFF22,   ///< inverter software string
    PfcInverter4 = 0xFF23,   ///< inverter model and version
    Inverter8 = 0xFF27,      ///< encoder temperature
    NgTest5 = 0xFF35,        ///< service commands
    Sg13New = 0xFF39,        ///< latch incursions (gyro software 10.9 and later)
    FxNmeaLog1 = 0xFF40,     ///< control box presence
    Dc1 = 0xFF52,            ///< battery state of charge for the gyro
    Sg28 = 0xFFA1,           ///< service tool data
};

constexpr quint32 kIdentifierBase = 0x18000000;
constexpr quint32 frameIdentifier(Pgn pgn, quint8 source)
{
    return kIdentifierBase | (static_cast<quint32>(pgn) << 8) | source;
}
constexpr quint32 pgnOf(quint32 identifier) { return (identifier >> 8) & 0x1FFFF; }
constexpr quint8 sourceOf(quint32 identifier) { return static_cast<quint8>(identifier & 0xFF); }

constexpr quint8 kNoChangeByte = 0xFF;
constexpr quint8 kNoChange2Bit = 3;
constexpr quint8 kGyroTarget = 0xF0;          ///< target byte of requests to the gyro controller
constexpr quint8 kDefaultSourceAddress = 20;  ///< the display's own address on port 0
constexpr quint8 kInverterRequestSource = 0;  ///< the inverter answers requests from address 0 only

/// The display software version sent in SD1 and reported on NMEA 2000.
constexpr std::array<quint8, 3> kDisplayVersion = display_version::kVersion;

/// Supervision times.
constexpr quint32 kConnectionTimeoutMs = 3000;
constexpr qint64 kPresenceTimeoutNs = 10LL * 1000 * 1000 * 1000; // 10 s
constexpr quint32 kRemoteStartMaxMs = 7'200'000;
constexpr int kHistoryClearWindowMs = 1000;

} // namespace gyro
