// Built with AddressSanitizer (controller, screens, data model and store instrumented): things taken down
// while they still run. The program's controller with its real CAN gyro link runs against the simulated
// gyro, which keeps the CAN thread writing the data model, and is then destroyed; the intro is deleted in
// each phase of its animation, as the controller deletes it at its first switch. Any access to what was
// freed fails the test.
#include "AppController.h"
#include "CircularProgressBar.h"
#include "ControllerFixture.h"
#include "PeerProcess.h"
#include "SandboxRoot.h"
#include "ScreenIntro.h"
#include "Waits.h"

#include <QFile>
#include <QPointer>
#include <QTest>

namespace {

enum Phase { ScaleFading, RingFilling, LogoFading, CaptionFading };

} // namespace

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
                                 testsupport::ANSWER_WAIT_MS);
        // Let roll and status frames keep arriving, then take it all down mid-stream.
        QTest::qWait(300);
        controller.reset();
        QVERIFY(root.commandLog().contains("/etc/sdkqservices/mosquitto stop"));
    }

    void introDeletedMidAnimation_data() {
        QTest::addColumn<int>("phase");
        QTest::newRow("scale fading in") << int(ScaleFading);
        QTest::newRow("ring filling") << int(RingFilling);
        QTest::newRow("logo fading in") << int(LogoFading);
        QTest::newRow("caption fading in") << int(CaptionFading);
    }
    void introDeletedMidAnimation() {
        QFETCH(int, phase);
        ControllerFixture f; // its own intro stands still
        f.start();
        QPointer<ScreenIntro> intro = new ScreenIntro(f.controller.get());
        auto shown = [&intro](const char* name) {
            return intro->findChild<QWidget*>(name)->isVisibleTo(intro);
        };
        auto reached = [&] {
            switch (phase) {
            case RingFilling: {
                const double fill = intro->findChild<CircularProgressBar*>("backgroundRing")->progress();
                return fill > 0.1 && fill < 1.0;
            }
            case LogoFading:
                return shown("m_logo");
            case CaptionFading:
                return shown("m_RollText");
            default:
                return true;
            }
        };
        QTRY_VERIFY_WITH_TIMEOUT(reached(), testsupport::ANSWER_WAIT_MS);
        delete intro.data();
        // Whatever of the intro still ran would now touch freed memory.
        QTest::qWait(700);
        QVERIFY(intro.isNull());
    }

    void controllersIntroDeletedAtItsHandOver() {
        ControllerFixture f;
        f.catalog->introHandsOver = true;
        f.start();
        QPointer<QWidget> intro = f.controller->getScreenWidget(AppController::SCREENID_V2_INTRO);
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->getScreen(), int(AppController::SCREENID_V2_GAUGE),
                                  testsupport::ANSWER_WAIT_MS);
        QVERIFY(intro.isNull());
        QTest::qWait(700); // the logo's fade would have ended and started the caption's
    }
};

QTEST_MAIN(tst_AppControllerDestroy)
#include "tst_AppControllerDestroy.moc"
