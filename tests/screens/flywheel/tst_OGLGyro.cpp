// The 3-D flywheel view drawing with Mesa on a private Xvfb screen, on the real controller in a sandbox
// root that holds the device's model, normal map and shaders: the flywheel appears on the screens it is
// drawn on (with desktop OpenGL and with an OpenGL ES 2.0 context, which compiles the shaders as GLSL ES
// 1.00), nothing moves on the others, and a model that is not all triangles is refused.
#include "ControllerFixture.h"
#include "LogCapture.h"
#include "OGLGyro.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QScopeGuard>
#include <QSurfaceFormat>
#include <QTest>

namespace {

const QRgb CLEAR = qRgb(18, 18, 18);
constexpr QSize VIEW_SIZE{400, 240};
constexpr const char* MODEL = "/app/bin/models/flywheel.obj";

QSurfaceFormat openGlEs2() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(2, 0);
    format.setDepthBufferSize(24);
    return format;
}

/// A view of the controller's, shown on the Xvfb screen.
struct ShownView {
    explicit ShownView(AppController* controller, bool es = false, QSize size = VIEW_SIZE)
        : view(nullptr, controller) {
        if (es)
            view.setFormat(openGlEs2());
        view.resize(size);
        view.show();
    }
    QRgb centre() { return view.grabFramebuffer().pixel(VIEW_SIZE.width() / 2, VIEW_SIZE.height() / 2); }
    QRgb corner() { return view.grabFramebuffer().pixel(2, 2); }
    OGLGyro view;
};

} // namespace

class tst_OGLGyro : public QObject {
    Q_OBJECT

private slots:
    void drawsTheFlywheelOnItsScreens_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("es");
        QTest::newRow("gauge") << int(AppController::SCREENID_V2_GAUGE) << false;
        QTest::newRow("graph") << int(AppController::SCREENID_V2_GRAPH) << false;
        QTest::newRow("service main") << int(AppController::SCREENID_V2_SERVICE_MAIN) << false;
        QTest::newRow("gauge, OpenGL ES 2.0") << int(AppController::SCREENID_V2_GAUGE) << true;
    }
    void drawsTheFlywheelOnItsScreens() {
        QFETCH(int, screen);
        QFETCH(bool, es);
        ControllerFixture f;
        f.start();
        QVERIFY(f.switchTo(screen));
        testsupport::LogCapture log;
        ShownView shown(f.controller.get(), es);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        QVERIFY(shown.view.context() && shown.view.context()->isValid());
        QCOMPARE(shown.view.context()->isOpenGLES(), es);
        QCOMPARE(shown.corner(), CLEAR);
        QVERIFY2(shown.centre() != CLEAR, "no flywheel in the middle of the view");
        QVERIFY2(log.linesContaining("did not compile").isEmpty(), "a shader did not compile");
        QVERIFY(log.linesContaining("did not link").isEmpty());
    }

    // The projection takes the view's shape: the flywheel is as wide in a wide view as in a square one
    // of the same height (with width / height taken as whole numbers it would be stretched sideways).
    void keepsItsShapeInAWideView() {
        ControllerFixture f;
        f.start();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        auto drawnWidth = [&f](int width) {
            ShownView shown(f.controller.get(), false, QSize(width, VIEW_SIZE.height()));
            const QImage image = shown.view.grabFramebuffer();
            const int y = image.height() / 2;
            int first = -1;
            int last = -1;
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != CLEAR) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
            return first < 0 ? 0 : last - first + 1;
        };
        const int square = drawnWidth(VIEW_SIZE.height());
        QVERIFY(square > VIEW_SIZE.height() / 3);
        QVERIFY2(qAbs(drawnWidth(VIEW_SIZE.width()) - square) <= 2, qPrintable(QString::number(square)));
    }

    // Off the gauge, graph and service main page the view draws nothing and neither angle moves; back on
    // the gauge both move again.
    void standsStillOnOtherScreens() {
        ControllerFixture f;
        f.start();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_SETTINGS));
        ShownView shown(f.controller.get());
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        shown.view.SetRotationAngleYSpeedFactor(10);
        shown.view.SetRotationAngleX(3);
        shown.view.SetRotationAngleX(40); // the tilt is 35 now, and steps of 37/3 are to follow
        for (int i = 0; i < 5; ++i)
            shown.view.grabFramebuffer();
        QTest::qWait(200); // the frame timer asks for frames meanwhile
        QCOMPARE(shown.view.pose().spin, 0.0f);
        QCOMPARE(shown.view.pose().tilt, 35.0f);

        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        for (int i = 0; i < 3; ++i)
            shown.view.grabFramebuffer();
        QVERIFY(shown.view.pose().spin >= 30.0f);
        QVERIFY(shown.view.pose().tilt > 35.0f);
    }

    // A model with a face of four corners is refused with a log line; the view draws its background and
    // no mesh, frame after frame.
    void refusesAModelThatIsNotTriangles() {
        ControllerFixture f;
        const QByteArray shipped = f.root.readFile(MODEL);
        const auto restore = qScopeGuard([&] { f.root.writeFile(MODEL, shipped); });
        QVERIFY(f.root.writeFile(MODEL, "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nf 1 2 3 4\n"));
        f.start();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        testsupport::LogCapture log;
        ShownView shown(f.controller.get());
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        QCOMPARE(shown.centre(), CLEAR);
        QCOMPARE(shown.centre(), CLEAR);
        QCOMPARE(log.linesContaining("flywheel model refused").size(), 1);
        QVERIFY(!log.linesContaining("not triangles").isEmpty());
    }
};

// The xcb platform on the test's own Xvfb screen: OpenGL ES contexts need it (the offscreen platform's
// GLX draws desktop OpenGL only).
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tst_OGLGyro test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_OGLGyro.moc"
