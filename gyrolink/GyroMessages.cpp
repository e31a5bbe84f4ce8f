#include "GyroMessages.h"

#include "AppDatabase.h"

namespace gyro {
namespace {

template <typename T>
bool fits(FrameBytes f)
{
    return f.data != nullptr && f.length >= T::kLength && f.length <= 8;
}

QString latin1Text(FrameBytes f, int count)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(f.data), count);
}

quint32 u24(FrameBytes f, int i) { return f.data[i] | (f.data[i + 1] << 8) | (quint32(f.data[i + 2]) << 16); }

quint32 u32(FrameBytes f, int i) { return u24(f, i) | (quint32(f.data[i + 3]) << 24); }

} // namespace

std::optional<Imu2> Imu2::decode(FrameBytes f)
{
    if (!fits<Imu2>(f))
        return std::nullopt;
    return Imu2{static_cast<quint16>((f.u8(3) << 8) | f.u8(4))};
}

std::optional<Sg1ModelString> Sg1ModelString::decode(FrameBytes f)
{
    if (!fits<Sg1ModelString>(f))
        return std::nullopt;
    return Sg1ModelString{latin1Text(f, 6)};
}

QString Sg2Identity::serialText() const
{
    if (serialPrefix == kNoPrefix)
        return QString::number(serialNumber);
    return QStringLiteral("%1%2-%3")
        .arg(serialPrefix, 2, 10, QLatin1Char('0'))
        .arg(serialDigit, 1, 10, QLatin1Char(' '))
        .arg(serialNumber, serialNumber > 9999 ? 5 : 4, 10, QLatin1Char('0'));
}

std::optional<Sg2Identity> Sg2Identity::decode(FrameBytes f)
{
    if (!fits<Sg2Identity>(f))
        return std::nullopt;
    Sg2Identity m;
    m.serialNumber = f.u16(0);
    m.version = static_cast<quint16>((f.u8(2) << 8) | f.u8(3));
    m.reducedHcml = f.u8(4);
    m.serialDigit = f.u8(5) & 0x0F;
    m.serialPrefix = f.u8(6);
    m.ledBrightness = f.u8(7);
    return m;
}

std::optional<Sg3Status> Sg3Status::decode(FrameBytes f)
{
    if (!fits<Sg3Status>(f))
        return std::nullopt;
    Sg3Status m;
    m.operationalMode = f.u8(0) >> 4;
    m.brake = (f.u8(0) >> 2) & 3;
    m.glycolPump = f.u8(0) & 3;
    m.seawaterPump = f.u8(1) >> 6;
    m.overrideAvailable = ((f.u8(1) >> 4) & 3) != 0;
    m.alarmCount = f.u8(1) & 0x0F;
    for (int i = 0; i < 5; ++i)
        m.alarms[i] = f.u8(2 + i);
    const quint8 b7 = f.u8(7);
    m.angleCalibrationComplete = (b7 >> 7) & 1;
    m.batteryVoltageDisplayed = (b7 >> 6) & 1;
    m.motorDirection = (b7 >> 4) & 3;
    m.directionOverrideAvailable = ((b7 >> 2) & 3) != 0;
    m.heaterRelay = b7 & 3;
    return m;
}

std::optional<float> Sg4Roll::roll() const
{
    const float scaled = static_cast<float>(rawRoll * kRollScale);
    const float a = scaled - 180.0f;
    if (!(a > -180.0f && a < 180.0f))
        return std::nullopt;
    return a;
}

std::optional<Sg4Roll> Sg4Roll::decode(FrameBytes f)
{
    if (!fits<Sg4Roll>(f))
        return std::nullopt;
    return Sg4Roll{f.u16(0), f.u16(2), f.u16(4), f.u16(6)};
}

std::optional<Sg5Hours> Sg5Hours::decode(FrameBytes f)
{
    if (!fits<Sg5Hours>(f))
        return std::nullopt;
    return Sg5Hours{f.u16(0), f.u16(2), f.u16(4), f.u16(6)};
}

std::optional<Sg6Motor> Sg6Motor::decode(FrameBytes f)
{
    if (!fits<Sg6Motor>(f))
        return std::nullopt;
    Sg6Motor m;
    m.latchBits = f.u8(0) & 3;
    m.motorSpeed = static_cast<quint16>(f.u8(1) | (f.u8(2) << 8));
    m.motorCurrent = static_cast<float>(static_cast<quint16>(f.u8(3) | (f.u8(4) << 8))) / 100.0f - 100.0f;
    m.motorSpeedPercent = f.u8(5);
    m.batteryIconSegments = f.u8(6);
    m.ecup = static_cast<float>(f.u8(7) * 0.1);
    return m;
}

bool Sg7Temperatures::reportsPvmo(quint16 gyroVersion, unsigned gyroModel)
{
    return (gyroVersion >= 0x0A00 && (gyroVersion & 0xFF) > 99) ||
           gyroModel == static_cast<unsigned>(AppDatabase::GYROMODEL_T::ModelWithLeds);
}

std::optional<Sg7Temperatures> Sg7Temperatures::decode(FrameBytes f)
{
    if (!fits<Sg7Temperatures>(f))
        return std::nullopt;
    Sg7Temperatures m;
    m.bearing1 = f.u8(0) - 40;
    m.bearing2 = f.u8(1) - 40;
    m.bearing3 = f.u8(2) - 40;
    m.bearing4 = f.u8(3) - 40;
    m.pvmo = f.u16(2);
    m.glycol = static_cast<float>(f.u8(4) * 0.3333);
    m.drive = f.u8(5) - 40;
    m.quietSpeed = f.u16(6);
    return m;
}

std::optional<Sg8Vacuum> Sg8Vacuum::decode(FrameBytes f)
{
    if (!fits<Sg8Vacuum>(f))
        return std::nullopt;
    Sg8Vacuum m;
    m.resonantPeriod = f.u8(1) / 17.0f;
    m.resonantDetectionLength = f.u8(2) / 17.0f;
    m.minimumRollDeviation = f.u8(3) / 17.0f;
    m.enclosureVacuum = f.u16(6);
    return m;
}

std::optional<Sg9Angles> Sg9Angles::decode(FrameBytes f)
{
    if (!fits<Sg9Angles>(f))
        return std::nullopt;
    Sg9Angles m;
    m.angle = f.u16(0) / 10.0f - 90.0f;
    m.angularRate = f.u8(2) - 125;
    m.rollRate = static_cast<float>(f.u8(3) * 0.25 - 30);
    m.pitchRate = static_cast<float>(f.u8(4) * 0.25 - 30);
    m.yawRate = static_cast<float>(f.u8(5) * 0.25 - 30);
    m.speedMode = f.u8(6) >> 6;
    m.model = (f.u8(6) >> 2) & 0x0F;
    m.ledSync = (f.u8(7) >> 4) & 3;
    m.nightMode = (f.u8(7) >> 6) & 3;
    return m;
}

std::optional<Sg10History> Sg10History::decode(FrameBytes f)
{
    if (!fits<Sg10History>(f))
        return std::nullopt;
    return Sg10History{f.u8(0), f.u8(1), f.u8(2), f.u16(3)};
}

std::optional<Sg11Checksums> Sg11Checksums::decode(FrameBytes f)
{
    if (!fits<Sg11Checksums>(f))
        return std::nullopt;
    return Sg11Checksums{u32(f, 0), u32(f, 4)};
}

Sg13Incursions::Variant Sg13Incursions::variantFor(quint16 gyroVersion)
{
    if ((gyroVersion >> 8) != 10)
        return Variant::None;
    return (gyroVersion & 0xFF) <= 8 ? Variant::Old : Variant::New;
}

std::optional<Sg13Incursions> Sg13Incursions::decode(FrameBytes f)
{
    if (!fits<Sg13Incursions>(f))
        return std::nullopt;
    return Sg13Incursions{u24(f, 0), u24(f, 3), f.u16(6)};
}

std::optional<Sg19Valve> Sg19Valve::decode(FrameBytes f)
{
    if (!fits<Sg19Valve>(f))
        return std::nullopt;
    return Sg19Valve{static_cast<float>(f.u8(4) * 0.01), static_cast<float>(f.u8(5) * 0.01)};
}

std::optional<Sg20Histogram> Sg20Histogram::decode(FrameBytes f)
{
    if (!fits<Sg20Histogram>(f))
        return std::nullopt;
    return Sg20Histogram{f.u16(0), f.u16(2), f.u16(4), f.u16(6)};
}

std::optional<Sg21Maintenance> Sg21Maintenance::decode(FrameBytes f)
{
    if (!fits<Sg21Maintenance>(f))
        return std::nullopt;
    Sg21Maintenance m;
    m.g6to7 = f.u16(0);
    m.more7G = f.u16(2);
    if (f.length == 8) {
        const quint8 b7 = f.u8(7);
        Reminders r;
        r.maintenanceSupported = (b7 >> 4) & 1;
        r.rinse = (b7 >> 5) & 1;
        r.maintenance = (b7 >> 6) & 1;
        r.registration = (b7 >> 7) & 1;
        r.maintenanceHours = static_cast<quint16>(f.u8(4) * 5);
        r.lastSpoolTime = static_cast<float>((f.u8(6) | ((b7 & 3) << 8)) * 0.1);
        m.reminders = r;
    }
    return m;
}

std::optional<PgnRequest> PgnRequest::decode(FrameBytes f)
{
    if (!fits<PgnRequest>(f))
        return std::nullopt;
    return PgnRequest{f.u8(0), f.u16(1)};
}

std::optional<PfcInverter3> PfcInverter3::decode(FrameBytes f)
{
    if (!fits<PfcInverter3>(f))
        return std::nullopt;
    return PfcInverter3{latin1Text(f, 8)};
}

std::optional<PfcInverter4> PfcInverter4::decode(FrameBytes f)
{
    if (!fits<PfcInverter4>(f))
        return std::nullopt;
    return PfcInverter4{f.u8(4), f.u8(5), f.u8(6)};
}

std::optional<Inverter8> Inverter8::decode(FrameBytes f)
{
    if (!fits<Inverter8>(f))
        return std::nullopt;
    return Inverter8{static_cast<qint8>(f.u8(5))};
}

std::optional<FxDisplay1> FxDisplay1::decode(FrameBytes f)
{
    if (!fits<FxDisplay1>(f))
        return std::nullopt;
    return FxDisplay1{QStringLiteral("%1.%2.%3").arg(f.u8(2)).arg(f.u8(3)).arg(f.u16(4))};
}

std::optional<FxLoggerStatus> FxLoggerStatus::decode(FrameBytes f)
{
    if (!fits<FxLoggerStatus>(f))
        return std::nullopt;
    return FxLoggerStatus{static_cast<quint8>(f.u8(6) & 3)};
}

std::optional<Sg28ServiceTool> Sg28ServiceTool::decode(FrameBytes f)
{
    if (!fits<Sg28ServiceTool>(f))
        return std::nullopt;
    // Fields starting on a full byte take it as bits 7-0 and the next low nibble as bits 11-8; fields
    // starting on a high nibble take it as bits 3-0 and the next byte as bits 11-4.
    auto lowFirst = [&](int i) { return f.u8(i) | ((f.u8(i + 1) & 0x0F) << 8); };
    auto highFirst = [&](int i) { return (f.u8(i) >> 4) | (f.u8(i + 1) << 4); };
    Sg28ServiceTool m;
    m.driveCurrent = static_cast<float>(lowFirst(0) * 0.02442);
    m.driveVoltage = static_cast<float>(highFirst(1) * 0.0732601);
    m.driveInputPower = static_cast<quint16>(lowFirst(3) * 2);
    m.coastPower = static_cast<quint16>(highFirst(4) * 2);
    m.lastSsPower = static_cast<quint16>(lowFirst(6) * 2);
    const quint8 b7 = f.u8(7);
    m.driveType = (b7 >> 5) & 1;
    m.glycolTempPresent = (b7 >> 6) & 1;
    m.serviceToolPresent = (b7 >> 7) & 1;
    return m;
}

} // namespace gyro
