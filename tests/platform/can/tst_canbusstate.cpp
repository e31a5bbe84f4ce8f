// The controller state that the kernel's error frames announce, and the state names the log and the
// virtual bus's fault files use.
#include "CanBusState.h"

#include <linux/can/error.h>

#include <QtTest>

using namespace VUZO;

Q_DECLARE_METATYPE(std::optional<VUZO::CAN_STATUS_T>)

class TestCanBusState : public QObject {
    Q_OBJECT

private slots:
    void stateFromErrorFrame_data();
    void stateFromErrorFrame();
    void namesRoundTrip();
};

void TestCanBusState::stateFromErrorFrame_data() {
    QTest::addColumn<quint32>("id");
    QTest::addColumn<quint8>("controller");
    QTest::addColumn<std::optional<CAN_STATUS_T>>("state");
    using State = std::optional<CAN_STATUS_T>;
    QTest::newRow("bus-off") << quint32(CAN_ERR_FLAG | CAN_ERR_BUSOFF) << quint8(0)
                             << State(CAN_STATUS_BUS_OFF);
    QTest::newRow("bus-off beside a controller level")
        << quint32(CAN_ERR_FLAG | CAN_ERR_BUSOFF | CAN_ERR_CRTL) << quint8(CAN_ERR_CRTL_TX_PASSIVE)
        << State(CAN_STATUS_BUS_OFF);
    QTest::newRow("restarted") << quint32(CAN_ERR_FLAG | CAN_ERR_RESTARTED) << quint8(0)
                               << State(CAN_STATUS_ERROR_ACTIVE);
    QTest::newRow("receive passive") << quint32(CAN_ERR_FLAG | CAN_ERR_CRTL)
                                     << quint8(CAN_ERR_CRTL_RX_PASSIVE) << State(CAN_STATUS_ERROR_PASSIVE);
    QTest::newRow("transmit warning, receive passive")
        << quint32(CAN_ERR_FLAG | CAN_ERR_CRTL) << quint8(CAN_ERR_CRTL_TX_WARNING | CAN_ERR_CRTL_RX_PASSIVE)
        << State(CAN_STATUS_ERROR_PASSIVE);
    QTest::newRow("transmit warning") << quint32(CAN_ERR_FLAG | CAN_ERR_CRTL)
                                      << quint8(CAN_ERR_CRTL_TX_WARNING) << State(CAN_STATUS_ERROR_WARNING);
    QTest::newRow("back to active") << quint32(CAN_ERR_FLAG | CAN_ERR_CRTL) << quint8(CAN_ERR_CRTL_ACTIVE)
                                    << State(CAN_STATUS_ERROR_ACTIVE);
    QTest::newRow("receive overflow only")
        << quint32(CAN_ERR_FLAG | CAN_ERR_CRTL) << quint8(CAN_ERR_CRTL_RX_OVERFLOW) << State();
    QTest::newRow("bus error only") << quint32(CAN_ERR_FLAG | CAN_ERR_BUSERROR) << quint8(0) << State();
    QTest::newRow("a data frame") << quint32(CAN_EFF_FLAG | CAN_ERR_BUSOFF) << quint8(CAN_ERR_CRTL_RX_PASSIVE)
                                  << State();
}

void TestCanBusState::stateFromErrorFrame() {
    QFETCH(quint32, id);
    QFETCH(quint8, controller);
    QFETCH(std::optional<CAN_STATUS_T>, state);
    can_frame frame{};
    frame.can_id = id;
    frame.len = CAN_ERR_DLC;
    frame.data[1] = controller;
    QCOMPARE(canStateFromErrorFrame(frame), state);
}

void TestCanBusState::namesRoundTrip() {
    for (const CAN_STATUS_T state :
         {CAN_STATUS_ERROR_ACTIVE, CAN_STATUS_ERROR_WARNING, CAN_STATUS_ERROR_PASSIVE, CAN_STATUS_BUS_OFF,
          CAN_STATUS_STOPPED, CAN_STATUS_SLEEPING})
        QCOMPARE(canStateFromName(canStateName(state)), std::optional<CAN_STATUS_T>(state));
    QCOMPARE(canStateFromName("bus off"), std::optional<CAN_STATUS_T>());
}

QTEST_GUILESS_MAIN(TestCanBusState)
#include "tst_canbusstate.moc"
