#include "GyroFrames.h"

namespace gyro {
namespace {

constexpr quint8 packFields(quint8 high, quint8 b54, quint8 b32, quint8 b10)
{
    return static_cast<quint8>((high << 6) | ((b54 & 3) << 4) | ((b32 & 3) << 2) | (b10 & 3));
}

constexpr quint8 field(quint8 byte, int shift) { return (byte >> shift) & 3; }

Payload allNoChange()
{
    Payload p;
    p.fill(kNoChangeByte);
    return p;
}

} // namespace

Payload encodeSd1()
{
    return {0xFF, 0xFF, kDisplayVersion[0], kDisplayVersion[1], kDisplayVersion[2], 0x00, 0xFF, 0xFF};
}

Payload Sd2Command::encode() const
{
    return {byte0,
            byte1,
            byte2,
            packFields(power, stabilise, brake, glycolPump),
            packFields(seawaterPump, reserved, superUser, motorDirection),
            flywheelSpeed,
            byte6,
            packFields(speedMode, heaterRelay, incursionReset, remoteStart)};
}

Sd2Command Sd2Command::decode(const Payload& d)
{
    Sd2Command c;
    c.byte0 = d[0];
    c.byte1 = d[1];
    c.byte2 = d[2];
    c.power = field(d[3], 6);
    c.stabilise = field(d[3], 4);
    c.brake = field(d[3], 2);
    c.glycolPump = field(d[3], 0);
    c.seawaterPump = field(d[4], 6);
    c.reserved = field(d[4], 4);
    c.superUser = field(d[4], 2);
    c.motorDirection = field(d[4], 0);
    c.flywheelSpeed = d[5];
    c.byte6 = d[6];
    c.speedMode = field(d[7], 6);
    c.heaterRelay = field(d[7], 4);
    c.incursionReset = field(d[7], 2);
    c.remoteStart = field(d[7], 0);
    return c;
}

bool Sd2Command::operator==(const Sd2Command& other) const { return encode() == other.encode(); }

Sd2Command operationalModeCommand(int mode)
{
    struct Row {
        quint8 power, stabilise, remoteStart;
    };
    // Indexed by mode: stop, run, stabilise on, stabilise off.
    static constexpr std::array<Row, 4> kModes{{{0, 3, 0}, {1, 3, 3}, {1, 1, 0}, {1, 0, 3}}};
    Sd2Command c;
    if (mode >= 0 && mode < static_cast<int>(kModes.size())) {
        c.power = kModes[mode].power;
        c.stabilise = kModes[mode].stabilise;
        c.remoteStart = kModes[mode].remoteStart;
    }
    return c;
}

Payload Sd3Request::encode() const
{
    return {target,
            static_cast<quint8>(pgn & 0xFF),
            static_cast<quint8>(pgn >> 8),
            record,
            static_cast<quint8>((flag << 6) | 0x3F),
            0xFF,
            0xFF,
            0xFF};
}

Sd3Request Sd3Request::decode(const Payload& d)
{
    Sd3Request r;
    r.target = d[0];
    r.pgn = static_cast<quint16>(d[1] | (d[2] << 8));
    r.record = d[3];
    r.flag = d[4] >> 6;
    return r;
}

Payload Sd4Led::encode() const
{
    Payload p = allNoChange();
    p[0] = level;
    p[1] = static_cast<quint8>(((night & 3) << 2) | (sync & 3));
    return p;
}

Sd4Led Sd4Led::decode(const Payload& d)
{
    Sd4Led s;
    s.level = d[0];
    s.sync = d[1] & 3;
    s.night = (d[1] >> 2) & 3;
    return s;
}

Payload encodeSd5(quint8 value)
{
    Payload p = allNoChange();
    p[0] = value & 3;
    return p;
}

Payload encodeAngleSensorConfirmation(bool calibrated)
{
    Payload p = allNoChange();
    p[0] = calibrated ? kAngleSensorCalibrated : kAngleSensorNotCalibrated;
    return p;
}

Payload encodeNgTest5(ServiceCommand command)
{
    Payload p = allNoChange();
    p[1] = command == ServiceCommand::ResetMaintenanceHours ? 0x7F : 0xFD;
    return p;
}

Payload encodeFerroboxLogging(quint8 mode)
{
    Payload p = allNoChange();
    p[7] = static_cast<quint8>((mode << 4) | 0xCF);
    return p;
}

Payload encodeDisplayVersion(const std::array<quint8, 16>& digest)
{
    Payload p;
    p[0] = kDisplayVersionTag;
    for (int i = 1; i < 8; ++i)
        p[i] = digest[i - 1];
    return p;
}

Payload Dc1Battery::encode() const
{
    Payload p = allNoChange();
    p[0] = soc;
    p[1] = cutOff;
    return p;
}

} // namespace gyro
