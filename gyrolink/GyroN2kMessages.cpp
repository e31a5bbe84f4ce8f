#include "GyroN2kMessages.h"

#include "GyroProtocol.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace gyro::n2k {
namespace {

constexpr quint8 kNa8 = 0xFF;
constexpr quint16 kNa16 = 0xFFFF;
constexpr qint16 kAngleNa = 0x7FFF;
/// Computed one-byte values stay below 0xFE, which NMEA 2000 reserves for "out of range" and "not available".
constexpr int kMaxComputedByte = 0xFD;
constexpr int kFastPacketMax = 223;
constexpr int kStatus10Fixed = 7;
constexpr int kTextField = 10;

class Writer {
public:
    explicit Writer(quint16 header) { u16(header); }
    Writer() = default;
    Writer& u8(unsigned v)
    {
        m_bytes.append(static_cast<char>(v & 0xFF));
        return *this;
    }
    Writer& u16(unsigned v) { return u8(v).u8(v >> 8); }
    Writer& fill(int count, quint8 value = kNa8)
    {
        m_bytes.append(count, static_cast<char>(value));
        return *this;
    }
    Writer& text(const QString& s, int width)
    {
        const QByteArray utf8 = s.toUtf8().left(width);
        m_bytes.append(utf8);
        if (utf8.size() < width)
            fill(1, 0).fill(width - utf8.size() - 1);
        return *this;
    }
    Writer& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

unsigned byteOr(const std::optional<unsigned>& v, unsigned na = kNa8) { return v ? std::min(*v, 0xFFu) : na; }
unsigned wordOr(const std::optional<unsigned>& v) { return v ? std::min(*v, 0xFFFFu) : kNa16; }

unsigned clampComputed(double v)
{
    if (std::isnan(v))
        return kNa8;
    return static_cast<unsigned>(std::clamp(v, 0.0, double(kMaxComputedByte)));
}

/// Degrees in 0.0057-degree counts; NaN (not available) and values beyond the field give 0x7FFF.
qint16 angleCounts(double degrees)
{
    if (!std::isfinite(degrees))
        return kAngleNa;
    const double counts = std::trunc(degrees / 0.0057);
    if (counts < -32768.0 || counts >= kAngleNa)
        return kAngleNa;
    return static_cast<qint16>(counts);
}

QString twoDigits(unsigned v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

} // namespace

quint64 deviceName(const NodeIdentity& id, quint32 uniqueNumber, quint8 deviceInstance)
{
    quint64 name = uniqueNumber & 0x1FFFFF;
    name |= quint64(id.manufacturerCode & 0x7FF) << 21;
    name |= quint64(deviceInstance) << 32;
    name |= quint64(id.deviceFunction) << 40;
    name |= quint64(id.deviceClass & 0x7F) << 49;
    name |= quint64(0) << 56;  // system instance
    name |= quint64(id.industryGroup & 7) << 60;
    name |= quint64(1) << 63;  // self-configurable
    return name;
}

QString displayVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(kDisplayVersion[0]).arg(kDisplayVersion[1]).arg(kDisplayVersion[2]);
}

quint8 alarmClass(int alarmType)
{
    switch (alarmType) {
    case 20:
        return 0;
    case 30:
    case 35:
        return 1;
    case 255:
        return 15;
    default:
        return 2;
    }
}

bool GyroStatus1::stabilisationBit() const
{
    switch (operationalMode) {
    case 0:
    case 1:
        return false;
    case 2:
    case 3:
        return true;
    default:
        return stabilizationAvailable;
    }
}

QByteArray GyroStatus1::encode(quint16 header) const
{
    const bool running = operationalMode >= 1 && operationalMode <= 3;
    const quint8 status = static_cast<quint8>(
        (powerAvailable ? 1 : 0) | (running ? 2 : 0) | (stabilisationBit() ? 4 : 0) | (operationalMode == 2 ? 8 : 0)
        | (progressBarAvailable ? 0x10 : 0) | ((remoteStartAvailable & 1) << 5) | ((remoteStartStatus & 1) << 6)
        | (anyActiveAlarm ? 0x80 : 0));
    return Writer(header)
        .u8(status)
        .u8(kNa8)
        .u16(static_cast<quint16>(angleCounts(rollDegrees.value_or(NAN))))
        .u16(static_cast<quint16>(angleCounts(angleDegrees ? double(*angleDegrees) : NAN)))
        .bytes();
}

QByteArray GyroStatus2::encode(quint16 header) const
{
    // 127 is this message's own "not available" for the two offset fields.
    const unsigned temperature = driveTemperature ? clampComputed(*driveTemperature + 40.0) : 127;
    const unsigned current = motorCurrent ? clampComputed(std::trunc(*motorCurrent + 125.0)) : 127;
    return Writer(header)
        .u8(0xF0 | (speedMode & 0x0F))
        .u8(temperature)
        .u8(current)
        .u8(byteOr(motorSpeedPercent))
        .u16(wordOr(motorSpeed))
        .bytes();
}

QByteArray GyroStatus3::encode(quint16 header) const
{
    const unsigned segments = batteryIconSegments ? (std::min(*batteryIconSegments, 15u) << 4) | 0x0F : kNa8;
    const unsigned volts = supplyVoltage ? clampComputed(std::round(*supplyVoltage * 10.0)) : kNa8;
    return Writer(header)
        .u8(0xFC | (batteryVoltageDisplayed & 1) | (dialLeft ? 0 : 2))
        .fill(3)
        .u8(segments)
        .u8(volts)
        .bytes();
}

QByteArray GyroStatus4::encode(quint16 header) const
{
    return Writer(header).u16(wordOr(runHours)).u16(wordOr(seaHours)).u16(wordOr(enclosureVacuum)).bytes();
}

QByteArray GyroStatus13::encode(quint16 header) const
{
    return Writer(header)
        .u16(wordOr(maximumSpeed))
        .u16(wordOr(quietSpeed))
        .u16(wordOr(transitSpeed))
        .fill(6)
        .bytes();
}

QByteArray GyroStatus14::encode(quint16 header) const
{
    QString version = QStringLiteral("%1.%2").arg(gyroVersion >> 8).arg(twoDigits(gyroVersion & 0xFF));
    if (reducedHcml != 0xFF)
        version += QLatin1Char('.') + twoDigits(reducedHcml);
    const QString inverter = QStringLiteral("%1.%2 / %3")
                                 .arg(inverterMajor & 0xFF)
                                 .arg(twoDigits(inverterMinor & 0xFF))
                                 .arg(inverterModel & 0xFF);
    const QString imu = QStringLiteral("%1.%2").arg(imuVersion >> 8).arg(twoDigits(imuVersion & 0xFF));
    return Writer(header)
        .u16(wordOr(tcml))
        .text(version, kTextField)
        .text(displayVersionText(), kTextField)
        .text(inverterSoftware, kTextField)
        .text(inverter, kTextField)
        .text(imu, kTextField)
        .fill(kTextField)
        .bytes();
}

QByteArray Status10ActiveFaults::encode(quint16 header) const
{
    Writer w(header);
    if (!fault)
        return w.u16(kNa16).fill(2).u8(0).bytes();
    const QByteArray text = fault->description.toLatin1().left(kFastPacketMax - kStatus10Fixed);
    return w.u16((unsigned(fault->code) << 4) | (fault->alarmClass & 0x0F)).fill(2).u8(text.size()).raw(text).bytes();
}

QString status10Description(const QString& translated, const QString& english)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    auto plain = [](QString s) {
        s.replace(lineBreak, QStringLiteral(" ")).remove(tag);
        s.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        return s.simplified();
    };
    const QString text = plain(translated);
    const bool latin1 = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    return latin1 ? text : plain(english);
}

// The update-rate field counts milliseconds, as every device on the bus writes it.
QByteArray Heartbeat::encode() const { return Writer().u16(intervalMs).u8(sequence).fill(5).bytes(); }

std::optional<GyroCommand1> GyroCommand1::decode(const quint8* data, int length)
{
    if (data == nullptr || length < 5)
        return std::nullopt;
    GyroCommand1 c;
    c.header = static_cast<quint16>(data[0] | (data[1] << 8));
    c.interfaceVersion = data[2];
    c.command = data[3];
    c.value = data[4];
    return c;
}

QByteArray GyroCommand1::encode() const
{
    return Writer(header).u8(interfaceVersion).u8(command).u8(value).fill(3).bytes();
}

std::optional<DcDetailedStatus> DcDetailedStatus::decode(const quint8* data, int length)
{
    if (data == nullptr || length < 4)
        return std::nullopt;
    return DcDetailedStatus{data[2], data[3]};
}

} // namespace gyro::n2k
