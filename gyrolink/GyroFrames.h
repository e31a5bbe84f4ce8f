#pragma once
// The display's frames on port 0 as plain data: each message a struct with encode() to its 8 data
// bytes and decode() back, so the byte layout lives in one place and round-trips can be tested.

#include "GyroProtocol.h"

#include <array>
#include <optional>

namespace gyro {

using Payload = std::array<quint8, 8>;

/// SD1: the display's alive frame, every 100 ms.
Payload encodeSd1();

/// SD2: the command frame. Every field defaults to "no change"; a request sets only its own fields.
/// Two-bit fields carry 0, 1 or 2, or 3 for no change.
struct Sd2Command {
    quint8 byte0 = kGyroTarget;
    quint8 byte1 = kNoChangeByte;
    quint8 byte2 = kNoChangeByte;
    quint8 power = kNoChange2Bit;            ///< byte 3 bits 7-6
    quint8 stabilise = kNoChange2Bit;        ///< byte 3 bits 5-4
    quint8 brake = kNoChange2Bit;            ///< byte 3 bits 3-2
    quint8 glycolPump = kNoChange2Bit;       ///< byte 3 bits 1-0
    quint8 seawaterPump = kNoChange2Bit;     ///< byte 4 bits 7-6
    quint8 reserved = kNoChange2Bit;         ///< byte 4 bits 5-4, always no change
    quint8 superUser = kNoChange2Bit;        ///< byte 4 bits 3-2
    quint8 motorDirection = kNoChange2Bit;   ///< byte 4 bits 1-0
    quint8 flywheelSpeed = kNoChangeByte;    ///< byte 5
    quint8 byte6 = kNoChangeByte;
    quint8 speedMode = kNoChange2Bit;        ///< byte 7 bits 7-6
    quint8 heaterRelay = kNoChange2Bit;      ///< byte 7 bits 5-4, also the latch-warning clear
    quint8 incursionReset = kNoChange2Bit;   ///< byte 7 bits 3-2
    quint8 remoteStart = kNoChange2Bit;      ///< byte 7 bits 1-0

    Payload encode() const;
    static Sd2Command decode(const Payload& data);
    bool operator==(const Sd2Command& other) const;
};

/// SD2 fields for an operational-mode request (0 stop, 1 run, 2 stabilise on, 3 stabilise off);
/// any other mode changes nothing.
Sd2Command operationalModeCommand(int mode);

/// SD3: request for one of the gyro's messages.
struct Sd3Request {
    quint8 target = kGyroTarget;
    quint16 pgn = 0;
    quint8 record = 0xFF;
    quint8 flag = 3;  ///< two bits: 0 one record, 1 clear, 3 the message itself

    Payload encode() const;
    static Sd3Request decode(const Payload& data);
};

/// SD4: LED brightness and the synchronisation and night-mode switches.
struct Sd4Led {
    quint8 level = kNoChangeByte;  ///< percent, or 255 for no change
    quint8 sync = kNoChange2Bit;
    quint8 night = kNoChange2Bit;

    Payload encode() const;
    static Sd4Led decode(const Payload& data);
};

/// SD5: engage latch (two bits) or the angle-sensor confirmation byte.
Payload encodeSd5(quint8 value);
Payload encodeAngleSensorConfirmation(bool calibrated);
constexpr quint8 kAngleSensorCalibrated = 0xF7;
constexpr quint8 kAngleSensorNotCalibrated = 0xF3;

/// NGTest5 service commands: all bytes 0xFF but one field.
enum class ServiceCommand { ResetMaintenanceHours, ResetIntegratorTerminals };
Payload encodeNgTest5(ServiceCommand command);
Payload encodeFerroboxLogging(quint8 mode);

/// DisplayVersion: byte 0 = 5, bytes 1-7 the first seven bytes of the firmware digest.
constexpr quint8 kDisplayVersionTag = 5;
Payload encodeDisplayVersion(const std::array<quint8, 16>& digest);

/// DC1: the selected battery's state of charge and cut-off for the gyro (255 = not available).
struct Dc1Battery {
    quint8 soc = 0xFF;
    quint8 cutOff = 0xFF;

    Payload encode() const;
};

} // namespace gyro
