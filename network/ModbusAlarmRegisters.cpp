#include "ModbusAlarmRegisters.h"

#include <QVector>

namespace {

using Registers = ModbusAlarmRegisters::Registers;

void writeBlock(Registers& registers, int n, const QVector<quint8>& codes) {
    if (n < 1 || n > ModbusAlarmRegisters::GYRO_BLOCKS)
        return;
    const auto code = [&codes](int i) -> quint16 { return i < codes.size() ? codes[i] : 0; };
    const quint16 count = quint16(codes.size()) & ModbusAlarmRegisters::COUNT_MASK;
    const quint16 flag = codes.isEmpty() ? 0 : ModbusAlarmRegisters::ALARM_FLAG;
    const int first = 3 * n - 2;
    registers[first] = quint16((flag | count) << 8 | code(0));
    registers[first + 1] = quint16(code(1) << 8 | code(2));
    registers[first + 2] = quint16(code(3) << 8 | code(4));
}

// A peer's list "12,40": one code per part, 0 for a part that is not a number (so "" is one code 0).
QVector<quint8> peerCodes(const QString& alarmList) {
    QVector<quint8> codes;
    for (const QString& part : alarmList.split(QLatin1Char(',')))
        codes.append(quint8(part.toInt()));
    return codes;
}

} // namespace

Registers ModbusAlarmRegisters::build(quint8 ownGyroId, const QList<AppDatabase::ACTIVE_ALARMS_T>& ownAlarms,
                                      const QList<PeerAlarms>& peers) {
    Registers registers{};
    QVector<quint8> ownCodes;
    for (const auto& alarm : ownAlarms)
        ownCodes.append(quint8(alarm.code));
    writeBlock(registers, quint8(ownGyroId + 1), ownCodes);

    bool anyPeerAlarm = false;
    for (const PeerAlarms& peer : peers) {
        if (peer.count == 0)
            continue;
        anyPeerAlarm = true;
        writeBlock(registers, peer.id, peerCodes(peer.alarmList));
    }
    registers[SUMMARY_REGISTER] = (!ownCodes.isEmpty() || anyPeerAlarm) ? 1 : 0;
    return registers;
}
