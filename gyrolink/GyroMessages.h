#pragma once
// The messages the display receives on port 0, one struct each, decoded from a frame's data bytes.
//
// decode() looks only at the bytes the frame's length covers: a frame too short for its message
// yields no value (the caller drops it), so bytes left over from an earlier frame are never read.
// Values are scaled to the units the store keeps.

#include "AppDatabase.h"
#include "GyroProtocol.h"

#include <QString>

#include <array>
#include <optional>

namespace gyro {

/// The data bytes of one received frame.
struct FrameBytes {
    const quint8* data = nullptr;
    int length = 0;

    quint8 u8(int i) const { return data[i]; }
    quint16 u16(int i) const { return static_cast<quint16>(data[i] | (data[i + 1] << 8)); }
};

struct Imu2 {
    static constexpr int kLength = 5;
    quint16 softwareVersion = 0;  ///< byte 3 high, byte 4 low
    static std::optional<Imu2> decode(FrameBytes f);
};

struct Sg1ModelString {
    static constexpr int kLength = 6;
    QString model;  ///< six Latin-1 characters, NUL padding included
    static std::optional<Sg1ModelString> decode(FrameBytes f);
};

struct Sg2Identity {
    static constexpr int kLength = 8;
    static constexpr quint8 kNoPrefix = 0xFF;
    static constexpr quint8 kNoBrightness = 0xFF;
    quint16 serialNumber = 0;
    quint16 version = 0;  ///< major in the high byte, minor in the low byte
    quint8 reducedHcml = 0;
    quint8 serialDigit = 0;
    quint8 serialPrefix = kNoPrefix;
    quint8 ledBrightness = kNoBrightness;  ///< percent
    /// "192-1234" style, or the plain number when there is no prefix.
    QString serialText() const;
    static std::optional<Sg2Identity> decode(FrameBytes f);
};

struct Sg3Status {
    static constexpr int kLength = 8;
    quint8 operationalMode = 0;
    quint8 brake = 0;
    quint8 glycolPump = 0;
    quint8 seawaterPump = 0;
    bool overrideAvailable = false;
    quint8 alarmCount = 0;
    std::array<quint8, 5> alarms{};
    bool angleCalibrationComplete = false;
    quint8 batteryVoltageDisplayed = 0;
    quint8 motorDirection = 0;
    bool directionOverrideAvailable = false;
    quint8 heaterRelay = 0;
    static std::optional<Sg3Status> decode(FrameBytes f);
};

struct Sg4Roll {
    static constexpr int kLength = 8;
    static constexpr float kRollScale = 0.0057f;  ///< degrees per count, offset -180
    quint16 targetSpeed = 0;
    quint16 rawRoll = 0;
    quint16 maximumSpeed = 0;
    quint16 transitSpeed = 0;
    /// The roll in degrees (positive for the dial on the left), when it lies strictly inside (-180, 180).
    std::optional<float> roll() const;
    static std::optional<Sg4Roll> decode(FrameBytes f);
};

struct Sg5Hours {
    static constexpr int kLength = 8;
    quint16 runHours = 0, seaHours = 0, tcml = 0, hcml = 0;
    static std::optional<Sg5Hours> decode(FrameBytes f);
};

struct Sg6Motor {
    static constexpr int kLength = 8;
    quint8 latchBits = 0;
    quint16 motorSpeed = 0;
    float motorCurrent = 0;  ///< amperes
    quint8 motorSpeedPercent = 0;
    quint8 batteryIconSegments = 0;
    float ecup = 0;  ///< volts
    static std::optional<Sg6Motor> decode(FrameBytes f);
};

struct Sg7Temperatures {
    static constexpr int kLength = 8;
    int bearing1 = 0, bearing2 = 0, bearing3 = 0, bearing4 = 0;  ///< degrees Celsius
    quint16 pvmo = 0;  ///< bytes 2-3, meaningful only on software that reports it
    float glycol = 0;
    int drive = 0;
    quint16 quietSpeed = 0;
    /// Bytes 2-3 hold PVMO (rather than bearings 3 and 4) from software 10.100 on, and on model 9.
    static bool reportsPvmo(quint16 gyroVersion, unsigned gyroModel);
    static std::optional<Sg7Temperatures> decode(FrameBytes f);
};

struct Sg8Vacuum {
    static constexpr int kLength = 8;
    float resonantPeriod = 0, resonantDetectionLength = 0, minimumRollDeviation = 0;
    quint16 enclosureVacuum = AppDatabase::VACUUM_NOT_AVAILABLE;
    static std::optional<Sg8Vacuum> decode(FrameBytes f);
};

struct Sg9Angles {
    static constexpr int kLength = 8;
    float angle = 0;  ///< degrees
    int angularRate = 0;
    float rollRate = 0, pitchRate = 0, yawRate = 0;
    quint8 speedMode = 0;
    quint8 model = 0;
    quint8 ledSync = 3;    ///< 0 off, 1 on, 2 and 3 no change
    quint8 nightMode = 3;  ///< 0 off, 1 on, 2 and 3 no change
    static std::optional<Sg9Angles> decode(FrameBytes f);
};

struct Sg10History {
    static constexpr int kLength = 5;
    quint8 count = 0, index = 0, code = 0;
    quint16 runHours = 0;
    static std::optional<Sg10History> decode(FrameBytes f);
};

struct Sg11Checksums {
    static constexpr int kLength = 8;
    quint32 appSpace = 0, calibSpace = 0;
    static std::optional<Sg11Checksums> decode(FrameBytes f);
};

/// SG13 and SG13New share this layout.
struct Sg13Incursions {
    static constexpr int kLength = 8;
    quint32 positive = 0, negative = 0;  ///< 24-bit
    quint16 resets = 0;
    enum class Variant { Old, New, None };
    /// Which of the two messages a gyro of this software version sends.
    static Variant variantFor(quint16 gyroVersion);
    static std::optional<Sg13Incursions> decode(FrameBytes f);
};

struct Sg19Valve {
    static constexpr int kLength = 6;
    float negIntFeedback = 0, posIntFeedback = 0;
    static std::optional<Sg19Valve> decode(FrameBytes f);
};

struct Sg20Histogram {
    static constexpr int kLength = 8;
    quint16 less1G = 0, g3to4 = 0, g4to5 = 0, g5to6 = 0;
    static std::optional<Sg20Histogram> decode(FrameBytes f);
};

struct Sg21Maintenance {
    static constexpr int kLength = 4;  ///< the maintenance byte follows only in full 8-byte frames
    quint16 g6to7 = 0, more7G = 0;
    struct Reminders {
        bool maintenanceSupported = false, rinse = false, maintenance = false, registration = false;
        quint16 maintenanceHours = 0;
        float lastSpoolTime = 0;  ///< seconds
    };
    std::optional<Reminders> reminders;
    static std::optional<Sg21Maintenance> decode(FrameBytes f);
};

struct PgnRequest {
    static constexpr int kLength = 3;
    quint8 target = 0;
    quint16 pgn = 0;
    static std::optional<PgnRequest> decode(FrameBytes f);
};

struct PfcInverter3 {
    static constexpr int kLength = 8;
    QString software;  ///< eight Latin-1 characters
    static std::optional<PfcInverter3> decode(FrameBytes f);
};

struct PfcInverter4 {
    static constexpr int kLength = 7;
    quint8 model = 0, major = 0, minor = 0;
    static std::optional<PfcInverter4> decode(FrameBytes f);
};

struct Inverter8 {
    static constexpr int kLength = 6;
    qint8 encoderTemp = 0;
    static std::optional<Inverter8> decode(FrameBytes f);
};

/// QuellmarkDisplay1 from the control box: its software version.
struct FxDisplay1 {
    static constexpr int kLength = 6;
    QString version;
    static std::optional<FxDisplay1> decode(FrameBytes f);
};

/// SD3 from the control box: its CAN logger state.
struct FxLoggerStatus {
    static constexpr int kLength = 7;
    quint8 status = 0;
    static std::optional<FxLoggerStatus> decode(FrameBytes f);
};

struct Sg28ServiceTool {
    static constexpr int kLength = 8;
    float driveCurrent = 0, driveVoltage = 0;
    quint16 driveInputPower = 0, coastPower = 0, lastSsPower = 0;
    bool driveType = false, glycolTempPresent = false, serviceToolPresent = false;
    static std::optional<Sg28ServiceTool> decode(FrameBytes f);
};

} // namespace gyro
