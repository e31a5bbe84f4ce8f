// Built with AddressSanitizer (controller, data model and store instrumented): the program's controller
// with its real CAN gyro link runs against the simulated gyro, which keeps the CAN thread writing the
// data model, and is then destroyed. Any access to the data model after it is freed fails the test.
#include "AppController.h"
#include "PeerProcess.h"
#include "SandboxRoot.h"

#include <QFile>
#include <QTest>

class tst_AppControllerDestroy : public QObject {
    Q_OBJECT
private slots:
    void destroyWhileTheGyroTalks() {
        testsupport::SandboxRoot root;
        testsupport::TempCanBus bus;
        // The broker stand-in only records: other tests may run a broker on the same port.
        root.writeFile("/etc/sdkqservices/mosquitto", "#!/bin/sh\necho \"/etc/sdkqservices/mosquitto $*\" >> "
                                                      "\"$HELMPANEL_ROOT/tmp/device-commands.log\"\n");
        QFile::setPermissions(root.devicePath("/etc/sdkqservices/mosquitto"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        testsupport::PythonPeer gyro("gyro_peer.py", {"--no-stdin"});
        QVERIFY(gyro.waitStarted());

        // One controller per process, as in the program: the NMEA 2000 stack is set up once.
        auto controller = std::make_unique<AppController>();
        QVERIFY(controller->getCANProcessor());
        bool connected = false;
        QTRY_VERIFY_WITH_TIMEOUT((controller->getDatabase()->getAppIsGyroConnected(connected), connected),
                                 10000);
        // Let roll and status frames keep arriving, then take it all down mid-stream.
        QTest::qWait(300);
        controller.reset();
        QVERIFY(root.commandLog().contains("/etc/sdkqservices/mosquitto stop"));
    }
};

QTEST_MAIN(tst_AppControllerDestroy)
#include "tst_AppControllerDestroy.moc"
