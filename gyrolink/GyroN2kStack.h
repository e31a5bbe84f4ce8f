#pragma once
// The gyro node's narrow view of the NMEA 2000 stack on CAN port 1: set up once, start with product
// information, stop, send. VN2KGyroStack implements it over the stack's facade; tests may use their own.

#include "GyroN2kMessages.h"

#include <QByteArray>
#include <QString>

/// Calls from the stack into the node; they run on the stack's input thread with its lock held.
class GyroN2kHandler {
public:
    virtual ~GyroN2kHandler() = default;
    /// PGN 61184 from `source`.
    virtual void onGyroCommand(quint8 source, const quint8* data, int length) = 0;
    /// PGN 127506 from `source`.
    virtual void onDcDetailedStatus(quint8 source, const quint8* data, int length) = 0;
    /// An ISO request for one of the node's on-request PGNs, or a group-function request for its heartbeat.
    virtual void onStatusRequested(gyro::n2k::Pgn pgn) = 0;
};

/// The texts of PGN 126996 (each sent as at most 31 bytes of UTF-8 and a NUL).
struct GyroProductInfo {
    QString modelId;
    QString softwareVersion;
    QString modelVersion;
    QString modelSerialCode;
};

class GyroN2kStack {
public:
    virtual ~GyroN2kStack() = default;
    /// Initialises the stack for port 1, installs the node's PGN table, registers `handler` and claims
    /// the preferred address with `name`. Does not start it.
    virtual void setUp(const gyro::n2k::NodeIdentity& identity, quint64 name, GyroN2kHandler* handler) = 0;
    /// Hands over the product information and (re)starts the stack; true when it started.
    virtual bool start(const GyroProductInfo& info) = 0;
    virtual void stop() = 0;
    /// Sends one of the node's PGNs to `destination` (255 broadcast); false when the stack refused it.
    virtual bool send(gyro::n2k::Pgn pgn, quint8 destination, const QByteArray& payload) = 0;
};
