// Modbus TCP requests as the server receives them: where a request ends, which ones libmodbus answers,
// which get an exception from us, and which are not Modbus TCP at all.

#include "ModbusRequest.h"

#include <QtTest>

using Status = ModbusRequest::Status;
Q_DECLARE_METATYPE(Status)

class tst_ModbusRequest : public QObject {
    Q_OBJECT
private slots:
    void examine_data() {
        QTest::addColumn<QByteArray>("bytes"); // hex; the MBAP header first
        QTest::addColumn<Status>("status");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("exception");

        const QByteArray readAll = "0001 0000 0006 01 03 0000 001F";
        QTest::newRow("read registers 0 to 30") << readAll << Status::Reply << 12 << 0;
        QTest::newRow("header only") << QByteArray("0001 0000 0006 01") << Status::Incomplete << 0 << 0;
        QTest::newRow("one byte short") << readAll.left(readAll.size() - 2) << Status::Incomplete << 0 << 0;
        QTest::newRow("two requests in a row: the first") << readAll + readAll << Status::Reply << 12 << 0;
        QTest::newRow("four bytes with another protocol")
            << QByteArray("0001 0001") << Status::Malformed << 0 << 0;
        QTest::newRow("an HTTP request")
            << QByteArray("GET / HTTP/1.1\r\n").toHex() << Status::Malformed << 0 << 0;
        QTest::newRow("length field 1") << QByteArray("0001 0000 0001 01") << Status::Malformed << 0 << 0;
        QTest::newRow("length field 255")
            << QByteArray("0001 0000 00FF 01 03") << Status::Malformed << 0 << 0;
        QTest::newRow("read with a byte too many")
            << QByteArray("0001 0000 0007 01 03 0000 001F 00") << Status::Malformed << 0 << 0;
        QTest::newRow("read with a byte too few")
            << QByteArray("0001 0000 0005 01 03 0000 00") << Status::Malformed << 0 << 0;
        QTest::newRow("read 0 registers")
            << QByteArray("0001 0000 0006 01 03 0000 0000") << Status::Exception << 12 << 3;
        QTest::newRow("read 125 registers")
            << QByteArray("0001 0000 0006 01 03 0000 007D") << Status::Reply << 12 << 0;
        QTest::newRow("read 126 registers")
            << QByteArray("0001 0000 0006 01 03 0000 007E") << Status::Exception << 12 << 3;
        QTest::newRow("read 2000 coils")
            << QByteArray("0001 0000 0006 01 01 0000 07D0") << Status::Reply << 12 << 0;
        QTest::newRow("read 2001 coils")
            << QByteArray("0001 0000 0006 01 01 0000 07D1") << Status::Exception << 12 << 3;
        QTest::newRow("write 2 registers")
            << QByteArray("0001 0000 000B 01 10 0000 0002 04 1111 2222") << Status::Reply << 17 << 0;
        QTest::newRow("write 2 registers with 6 bytes")
            << QByteArray("0001 0000 000D 01 10 0000 0002 06 1111 2222 3333") << Status::Exception << 19 << 3;
        QTest::newRow("write 0 registers")
            << QByteArray("0001 0000 0007 01 10 0000 0000 00") << Status::Exception << 13 << 3;
        QTest::newRow("byte count beyond the request")
            << QByteArray("0001 0000 0009 01 10 0000 0002 04 1111") << Status::Malformed << 0 << 0;
        QTest::newRow("write 9 coils")
            << QByteArray("0001 0000 0009 01 0F 0000 0009 02 FF01") << Status::Reply << 15 << 0;
        QTest::newRow("write 9 coils in one byte")
            << QByteArray("0001 0000 0008 01 0F 0000 0009 01 FF") << Status::Exception << 14 << 3;
        QTest::newRow("write single register")
            << QByteArray("0001 0000 0006 01 06 0001 1234") << Status::Reply << 12 << 0;
        QTest::newRow("mask write register")
            << QByteArray("0001 0000 0008 01 16 0001 00F2 0025") << Status::Reply << 14 << 0;
        QTest::newRow("write and read registers")
            << QByteArray("0001 0000 000D 01 17 0000 0001 0002 0001 02 1234") << Status::Reply << 19 << 0;
        QTest::newRow("write and read, byte count off")
            << QByteArray("0001 0000 000D 01 17 0000 0001 0002 0002 02 1234") << Status::Exception << 19 << 3;
        QTest::newRow("report slave id") << QByteArray("0001 0000 0002 01 11") << Status::Reply << 8 << 0;
        QTest::newRow("read exception status, which libmodbus leaves unanswered")
            << QByteArray("0001 0000 0002 01 07") << Status::Exception << 8 << 1;
        QTest::newRow("unknown function")
            << QByteArray("0001 0000 0004 01 2B 0E 01") << Status::Reply << 10 << 0;
    }

    void examine() {
        QFETCH(QByteArray, bytes);
        QFETCH(Status, status);
        QFETCH(int, length);
        QFETCH(int, exception);
        const QByteArray request = QByteArray::fromHex(QByteArray(bytes).replace(' ', ""));
        const auto verdict = ModbusRequest::examine(reinterpret_cast<const uint8_t*>(request.constData()),
                                                    size_t(request.size()));
        QCOMPARE(verdict.status, status);
        if (status == Status::Reply || status == Status::Exception)
            QCOMPARE(verdict.length, length);
        QCOMPARE(int(verdict.exception), exception);
    }
};

QTEST_APPLESS_MAIN(tst_ModbusRequest)
#include "tst_ModbusRequest.moc"
