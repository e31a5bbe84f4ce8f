#pragma once
// The display's NMEA 2000 messages as plain data: the PGN table of the gyro node, the proprietary
// payloads it sends (built from a snapshot of store values) and the two PGNs it receives.
//
// Values that cannot be read are "not available" (all bits set unless a field says otherwise); values
// outside their field are clamped or sent as not available, never wrapped.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace gyro::n2k {

enum class Pgn : quint32 {
    IsoRequest = 59904,
    GyroCommand1 = 61184,
    GyroStatus1 = 65412,
    GyroStatus2 = 65413,
    GyroStatus3 = 65414,
    GyroStatus4 = 65415,
    Heartbeat = 126993,
    DcDetailedStatus = 127506,
    Status10ActiveFaults = 130964,
    GyroStatus13 = 130967,
    GyroStatus14 = 130968,
};

enum class Protocol : quint32 { SingleFrame = 0, FastPacket = 1 };
enum class Direction : quint32 { Transmit = 1, Receive = 2 };

struct PgnRow {
    Pgn pgn;
    quint32 priority;
    Protocol protocol;
    Direction direction;
};

/// The node's own PGNs (network kind NMEA 2000).
constexpr std::array<PgnRow, 9> kNodePgns{{
    {Pgn::GyroStatus1, 7, Protocol::SingleFrame, Direction::Transmit},
    {Pgn::GyroStatus2, 7, Protocol::SingleFrame, Direction::Transmit},
    {Pgn::GyroStatus3, 7, Protocol::SingleFrame, Direction::Transmit},
    {Pgn::GyroStatus4, 7, Protocol::SingleFrame, Direction::Transmit},
    {Pgn::Status10ActiveFaults, 7, Protocol::FastPacket, Direction::Transmit},
    {Pgn::GyroStatus13, 7, Protocol::FastPacket, Direction::Transmit},
    {Pgn::GyroStatus14, 7, Protocol::FastPacket, Direction::Transmit},
    {Pgn::GyroCommand1, 6, Protocol::SingleFrame, Direction::Receive},
    {Pgn::DcDetailedStatus, 6, Protocol::FastPacket, Direction::Receive},
}};

/// Device identity settings: the manufacturer code goes into the NAME and the proprietary header.
struct NodeIdentity {
    quint16 manufacturerCode = 2045;  ///< 11 bits
    quint16 productCode = 4501;
    quint8 preferredAddress = 19;
    quint8 deviceFunction = 180;
    quint8 deviceClass = 40;
    quint8 industryGroup = 4;  ///< marine
    quint16 databaseVersion = 2100;
    quint8 certificationLevel = 2;
    quint8 loadEquivalency = 1;
};

/// Bytes 0-1 of every proprietary payload: manufacturer code, bits 12-11 set, industry group 4.
constexpr quint16 proprietaryHeader(quint16 manufacturerCode)
{
    return static_cast<quint16>((manufacturerCode & 0x7FF) | (3u << 11) | (4u << 13));
}

/// The 64-bit ISO 11783-5 NAME of the node.
quint64 deviceName(const NodeIdentity& identity, quint32 uniqueNumber, quint8 deviceInstance);

/// The display software version as reported on NMEA 2000 ("7.47.1").
QString displayVersionText();

/// Class nibble of an alarm for Status10 from its alarm type.
quint8 alarmClass(int alarmType);

struct GyroStatus1 {
    bool powerAvailable = false;
    unsigned operationalMode = 0;
    bool stabilizationAvailable = false;  ///< the store's value, used for modes other than 0 to 3
    bool progressBarAvailable = false;
    quint8 remoteStartAvailable = 0;
    quint8 remoteStartStatus = 0;
    bool anyActiveAlarm = false;
    std::optional<double> rollDegrees;
    std::optional<float> angleDegrees;

    /// Bit 2 of the status byte, which the sender also writes back to the store.
    bool stabilisationBit() const;
    QByteArray encode(quint16 header) const;
};

struct GyroStatus2 {
    unsigned speedMode = 0;
    std::optional<int> driveTemperature;
    std::optional<float> motorCurrent;
    std::optional<unsigned> motorSpeedPercent;
    std::optional<unsigned> motorSpeed;
    QByteArray encode(quint16 header) const;
};

struct GyroStatus3 {
    quint8 batteryVoltageDisplayed = 0;
    bool dialLeft = true;
    std::optional<unsigned> batteryIconSegments;
    std::optional<float> supplyVoltage;  ///< volts
    QByteArray encode(quint16 header) const;
};

struct GyroStatus4 {
    std::optional<unsigned> runHours, seaHours, enclosureVacuum;
    QByteArray encode(quint16 header) const;
};

struct GyroStatus13 {
    std::optional<unsigned> maximumSpeed, quietSpeed, transitSpeed;
    QByteArray encode(quint16 header) const;
};

struct GyroStatus14 {
    std::optional<unsigned> tcml;
    quint16 gyroVersion = 0;
    quint8 reducedHcml = 0xFF;
    QString inverterSoftware;
    unsigned inverterMajor = 0, inverterMinor = 0, inverterModel = 0;
    quint16 imuVersion = 0;
    QByteArray encode(quint16 header) const;
};

/// The most recent active alarm with its description in Latin-1.
struct Status10ActiveFaults {
    struct Fault {
        quint16 code = 0;
        quint8 alarmClass = 2;
        QString description;  ///< plain text; sent only when it fits Latin-1
    };
    std::optional<Fault> fault;
    QByteArray encode(quint16 header) const;
};

/// The description to send: the translated text when it fits Latin-1, else the English one, each
/// without markup.
QString status10Description(const QString& translated, const QString& english);

struct Heartbeat {
    quint16 intervalMs = 2000;  ///< sent as is: the field counts milliseconds
    quint8 sequence = 0;
    QByteArray encode() const;
    static constexpr quint8 kSequenceCount = 253;  ///< the counter runs 0 .. 252
};

/// The manufacturer information of the node's configuration information (126998): names the product.
inline constexpr char kManufacturerInformation[] = "HelmPanel gyro stabiliser display";

/// PGN 61184 received: a gyro command.
struct GyroCommand1 {
    enum class Command : quint8 { Power = 1, Stabilise = 2, FlywheelSpeed = 3, ClearActiveFault = 4, DialSide = 17 };
    quint16 header = 0;
    quint8 interfaceVersion = 0;
    quint8 command = 0;
    quint8 value = 0;  ///< only bits 1-0 count
    static std::optional<GyroCommand1> decode(const quint8* data, int length);
    QByteArray encode() const;
};

/// PGN 127506 received: the fields the battery discovery reads.
struct DcDetailedStatus {
    static constexpr quint8 kBattery = 0;
    quint8 dcType = 0;
    quint8 stateOfCharge = 0xFF;
    static std::optional<DcDetailedStatus> decode(const quint8* data, int length);
};

} // namespace gyro::n2k
