// The graphics kit's arithmetic and its OBJ reader, without a GL context: products read in the order
// the transforms apply, the camera and the model transform in that convention, and what the reader
// accepts and refuses.
#include "Camera.h"
#include "Mat4.h"
#include "Obj.h"
#include "Transformation.h"

#include <QTest>

using ngl::Mat4;
using ngl::Vec3;
using ngl::Vec4;

namespace {

/// The point `p` carried by `m` as the shaders carry it: the row vector (p, 1) times m.
Vec3 carry(const Mat4& m, const Vec3& p) {
    const Vec4 r = m.transpose() * Vec4{p.x, p.y, p.z, 1.0f};
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

bool near(const Vec3& a, const Vec3& b) {
    return qAbs(a.x - b.x) < 1e-5f && qAbs(a.y - b.y) < 1e-5f && qAbs(a.z - b.z) < 1e-5f;
}

QString text(const Vec3& v) {
    return QStringLiteral("(%1, %2, %3)").arg(v.x).arg(v.y).arg(v.z);
}

#define COMPARE_VEC(actual, expected)                                                                        \
    QVERIFY2(near(actual, expected), qPrintable(text(actual) + " != " + text(expected)))

} // namespace

Q_DECLARE_METATYPE(Vec3)

class tst_GlKit : public QObject {
    Q_OBJECT

private slots:
    // Rotations are right-handed, and A x B applies A first: a spin about Y followed by a tilt about X
    // is not the same as the tilt followed by the spin.
    void productsApplyLeftFirst_data() {
        QTest::addColumn<float>("spin");
        QTest::addColumn<float>("tilt");
        QTest::addColumn<Vec3>("point");
        QTest::addColumn<Vec3>("spinThenTilt");
        QTest::addColumn<Vec3>("tiltThenSpin");
        QTest::newRow("X axis, 90 and 90")
            << 90.0f << 90.0f << Vec3{1, 0, 0} << Vec3{0, 1, 0} << Vec3{0, 0, -1};
        QTest::newRow("Y axis, 90 and 90")
            << 90.0f << 90.0f << Vec3{0, 1, 0} << Vec3{0, 0, 1} << Vec3{1, 0, 0};
        QTest::newRow("spin only keeps the axis")
            << 37.0f << 0.0f << Vec3{0, 2, 0} << Vec3{0, 2, 0} << Vec3{0, 2, 0};
    }
    void productsApplyLeftFirst() {
        QFETCH(float, spin);
        QFETCH(float, tilt);
        QFETCH(Vec3, point);
        QFETCH(Vec3, spinThenTilt);
        QFETCH(Vec3, tiltThenSpin);
        Mat4 y;
        y.rotateY(spin);
        Mat4 x;
        x.rotateX(tilt);
        COMPARE_VEC(carry(y * x, point), spinThenTilt);
        COMPARE_VEC(carry(x * y, point), tiltThenSpin);
    }

    // The model transform scales, then moves; the inverse undoes it; a transform's transpose times a
    // column is the transform's image of the point (how the light takes the view matrix).
    void transformationInverseAndTranspose() {
        ngl::Transformation t;
        t.setScale({2, 2, 2});
        t.setPosition({1, 0, -3});
        const Mat4 m = t.matrix();
        COMPARE_VEC(carry(m, Vec3{1, 1, 1}), (Vec3{3, 2, -1}));
        COMPARE_VEC(carry(m.inverse(), Vec3{3, 2, -1}), (Vec3{1, 1, 1}));
        const Vec4 image = m.transpose() * Vec4{1, 1, 1, 1};
        COMPARE_VEC((Vec3{image.x, image.y, image.z}), (Vec3{3, 2, -1}));
        t.reset();
        COMPARE_VEC(carry(t.matrix(), Vec3{1, 2, 3}), (Vec3{1, 2, 3}));
    }

    // The camera takes its eye to the origin and what it looks at onto -Z; the projection puts the near
    // plane at depth -1 and the far plane at +1.
    void cameraLooksDownMinusZ() {
        ngl::Camera camera({0, 0.32f, 1.5f}, {0, 0, 0}, {0, 1, 0});
        camera.setShape(40, 800.0f / 480.0f, 1, 10);
        COMPARE_VEC(carry(camera.viewMatrix(), Vec3{0, 0.32f, 1.5f}), (Vec3{0, 0, 0}));
        const Vec3 look = carry(camera.viewMatrix(), Vec3{0, 0, 0});
        QVERIFY(qAbs(look.x) < 1e-5f && qAbs(look.y) < 1e-5f && look.z < 0);
        QCOMPARE(carry(camera.projectionMatrix(), Vec3{0, 0, -1}).z, -1.0f);
        QCOMPARE(carry(camera.projectionMatrix(), Vec3{0, 0, -10}).z, 1.0f);
    }

    void objReader_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error"); // a part of it; empty: read
        QTest::addColumn<int>("faces");
        QTest::addColumn<bool>("triangular");
        const QByteArray square = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
        QTest::newRow("v/vt/vn") << QByteArray(square + "vt 0 0\nvn 0 0 1\nf 1/1/1 2/1/1 3/1/1\n") << "" << 1
                                 << true;
        QTest::newRow("v//vn and v, comments, groups, CRLF")
            << QByteArray("# a model\r\no wheel\r\n" + square +
                          "vn 0 0 1\r\ns 1\r\nf 1//1 2//1 3//1\r\nf 1 3 4\r\n")
            << "" << 2 << true;
        QTest::newRow("negative indices count back")
            << QByteArray(square + "f -4 -3 -2\n") << "" << 1 << true;
        QTest::newRow("an index may name a later position")
            << QByteArray("v 0 0 0\nf 1 2 3\nv 1 0 0\nv 0 1 0\n") << "" << 1 << true;
        QTest::newRow("a quad is read, not triangular")
            << QByteArray(square + "f 1 2 3 4\n") << "" << 1 << false;
        QTest::newRow("no faces is not triangular") << square << "" << 0 << false;
        QTest::newRow("position out of range")
            << QByteArray(square + "f 1 2 5\n") << "test.obj:5: index out of range" << 0 << false;
        QTest::newRow("texture coordinate without any")
            << QByteArray(square + "f 1/1 2/1 3/1\n") << "test.obj:5: index out of range" << 0 << false;
        QTest::newRow("normal out of range") << QByteArray(square + "vn 0 0 1\nf 1//1 2//2 3//1\n")
                                             << "test.obj:6: index out of range" << 0 << false;
        QTest::newRow("index 0") << QByteArray(square + "f 0 1 2\n")
                                 << "test.obj:5: corner \"0\" has a bad index" << 0 << false;
        QTest::newRow("counting back too far")
            << QByteArray(square + "f -5 1 2\n") << "bad index" << 0 << false;
        QTest::newRow("no position") << QByteArray(square + "f /1 1 2\n") << "bad index" << 0 << false;
        QTest::newRow("not a number")
            << QByteArray("v 0 x 0\n") << "test.obj:1: expected three numbers" << 0 << false;
        QTest::newRow("not finite") << QByteArray("v 0 nan 0\n") << "expected three numbers" << 0 << false;
        QTest::newRow("two corners") << QByteArray(square + "f 1 2\n") << "a face needs three corners" << 0
                                     << false;
        QTest::newRow("four slashes")
            << QByteArray(square + "f 1/1/1/1 2 3\n") << "is not v/vt/vn" << 0 << false;
    }
    void objReader() {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        QFETCH(int, faces);
        QFETCH(bool, triangular);
        const ngl::Obj obj = ngl::Obj::parse(file, QStringLiteral("test.obj"));
        if (error.isEmpty()) {
            QVERIFY2(obj.isValid(), qPrintable(obj.error()));
        } else {
            QVERIFY2(obj.error().contains(error), qPrintable(obj.error()));
            QVERIFY(obj.vertices().empty()); // a refused model holds nothing
        }
        QCOMPARE(int(obj.faces().size()), faces);
        QCOMPARE(obj.isTriangular(), triangular);
    }

    void objReaderNamesAMissingFile() {
        const ngl::Obj obj = ngl::Obj::load(QStringLiteral("/nonexistent/flywheel.obj"));
        QVERIFY(!obj.isValid());
        QVERIFY(obj.error().startsWith("/nonexistent/flywheel.obj"));
    }
};

QTEST_GUILESS_MAIN(tst_GlKit)
#include "tst_GlKit.moc"
