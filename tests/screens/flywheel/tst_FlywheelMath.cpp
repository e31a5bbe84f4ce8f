// The 3-D flywheel view's arithmetic without GL: the angle state machine frame by frame, the tangent the
// normal map is oriented by, and the vertex records built from an OBJ model.
#include "FlywheelAngles.h"
#include "FlywheelMesh.h"

#include <QTest>

#include <functional>

using Pose = FlywheelAngles::Pose;

namespace {

/// One step of a script for the angles: an operation, or a number of frames.
struct Step {
    enum Kind { Real, Reset, Rotate, Frames } kind;
    float value = 0;
};
Step real(float degrees) {
    return {Step::Real, degrees};
}
Step reset() {
    return {Step::Reset};
}
Step rotate() {
    return {Step::Rotate};
}
Step frames(int count) {
    return {Step::Frames, float(count)};
}

/// The tilt after each frame of the script.
QList<float> run(const QList<Step>& script) {
    FlywheelAngles angles;
    QList<float> tilts;
    for (const Step& step : script) {
        switch (step.kind) {
        case Step::Real:
            angles.setRealAngle(step.value);
            break;
        case Step::Reset:
            angles.resetToDefault();
            break;
        case Step::Rotate:
            angles.rotateToReal();
            break;
        case Step::Frames:
            for (int i = 0; i < int(step.value); ++i)
                tilts << angles.advance().tilt;
            break;
        }
    }
    return tilts;
}

QList<float> repeated(float tilt, int count) {
    QList<float> out;
    for (int i = 0; i < count; ++i)
        out << tilt;
    return out;
}

/// `from` + k * `step` for k = 1 .. count.
QList<float> ramp(float from, float step, int count) {
    QList<float> out;
    float tilt = from;
    for (int i = 0; i < count; ++i)
        out << (tilt += step);
    return out;
}

bool sameTilts(const QList<float>& a, const QList<float>& b) {
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (qAbs(a[i] - b[i]) > 1e-4f)
            return false;
    }
    return true;
}

QString text(const QList<float>& tilts) {
    QStringList parts;
    for (float t : tilts)
        parts << QString::number(double(t), 'g', 5);
    return parts.join(' ');
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(ngl::Vec3)

class tst_FlywheelMath : public QObject {
    Q_OBJECT

private slots:
    void tiltFrameByFrame_data() {
        QTest::addColumn<QList<Step>>("script");
        QTest::addColumn<QList<float>>("tilts");
        QTest::newRow("at rest the tilt is the default") << QList<Step>{frames(3)} << repeated(15, 3);
        QTest::newRow("the first real angle is only kept")
            << QList<Step>{real(10), frames(2)} << repeated(15, 2);
        // 10 then 16: the tilt goes to 11 and takes three steps of 2 after one frame, then holds.
        QTest::newRow("following: three steps, then it holds")
            << QList<Step>{real(10), real(16), frames(7)}
            << (QList<float>{11} + ramp(11, 2, 3) + repeated(17, 3));
        QTest::newRow("a real angle of 0 does not move the tilt and is kept as none")
            << QList<Step>{real(10), real(16), frames(4), real(0), frames(5), real(4), frames(2)}
            << (QList<float>{11} + ramp(11, 2, 3) + QList<float>{17} + ramp(17, -16.0f / 3, 3) +
                repeated(1, 3));
        // 15 - (-20/9) per frame: 12.78, 10.56, 8.33, 6.11, 3.89, 1.67, then within a degree of 0.
        QTest::newRow("rotation to a real angle of 0 snaps to it on the 7th frame")
            << QList<Step>{real(3), real(0), rotate(), frames(8)}
            << (ramp(15, -20.0f / 9, 6) + repeated(0, 2));
        QTest::newRow("a real angle during a rotation is ignored")
            << QList<Step>{real(3), real(0), rotate(), frames(2), real(30), frames(6)}
            << (ramp(15, -20.0f / 9, 6) + repeated(0, 2));
        // From 0 the reset moves by 20/31 per frame and snaps to 15 once the tilt reaches 14 (frame 22).
        QTest::newRow("reset from 0 snaps to 15")
            << QList<Step>{real(3), real(5), frames(1), real(5), frames(4), reset(), frames(23)}
            << (QList<float>{0} + repeated(0, 4) + ramp(0, 20.0f / 31, 21) + repeated(15, 2));
        // From 13 by 7/31 per frame: within a degree of 15 on the 5th.
        QTest::newRow("a reset holds at 15 until the next real angle")
            << QList<Step>{real(3), real(18), frames(1), reset(), frames(7), real(30), frames(1)}
            << (QList<float>{13} + ramp(13, 7.0f / 31, 4) + repeated(15, 3) + QList<float>{25});
        // (15 - (17 - 5)) / 9 = 1/3 per frame would move the tilt from 15 down, away from 17.
        QTest::newRow("rotation to 17 (an increment pointing away) ends on 17")
            << QList<Step>{real(3), real(17), frames(4), rotate(), frames(2)}
            << (QList<float>{12} + ramp(12, 14.0f / 3, 3) + repeated(17, 2));
        QTest::newRow("rotation to 20 (no increment) ends on 20")
            << QList<Step>{real(3), real(20), frames(4), rotate(), frames(1)}
            << (QList<float>{15} + ramp(15, 17.0f / 3, 3) + QList<float>{20});
        // A tilt of 18: (15 - 13) / 31 per frame moves it up, away from 15.
        QTest::newRow("reset from 18 (an increment pointing away) ends on 15")
            << QList<Step>{real(3), real(23), frames(1), reset(), frames(2)} << QList<float>{18, 15, 15};
        QTest::newRow("a rotation after a finished reset stays on the real angle")
            << QList<Step>{real(3), real(0), frames(4), reset(), frames(30), rotate(), frames(10)}
            << (QList<float>{15} + ramp(15, -1, 3) + ramp(12, 8.0f / 31, 7) + repeated(15, 23) +
                ramp(15, -20.0f / 9, 6) + repeated(0, 4));
    }
    void tiltFrameByFrame() {
        QFETCH(QList<Step>, script);
        QFETCH(QList<float>, tilts);
        const QList<float> actual = run(script);
        QVERIFY2(sameTilts(actual, tilts), qPrintable(text(actual) + "\n   expected " + text(tilts)));
    }

    void spinAddsItsSpeedEachFrameWithinATurn() {
        FlywheelAngles angles;
        angles.setSpinSpeed(50);
        Pose pose;
        for (int i = 0; i < 8; ++i)
            pose = angles.advance();
        QCOMPARE(pose.spin, 40.0f); // 400 degrees is 40 into the second turn
        angles.setSpinSpeed(0);
        QCOMPARE(angles.advance().spin, 40.0f);
    }

    // n x X unless n x Y is much shorter: c1 wins when |c1| * 0.385398 > |c2|.
    void tangent_data() {
        QTest::addColumn<ngl::Vec3>("normal");
        QTest::addColumn<ngl::Vec3>("tangent");
        QTest::newRow("up: n x X") << ngl::Vec3{0, 1, 0} << ngl::Vec3{0, 0, -1};
        QTest::newRow("down: n x X") << ngl::Vec3{0, -1, 0} << ngl::Vec3{0, 0, 1};
        QTest::newRow("towards +Z: n x Y") << ngl::Vec3{0, 0, 1} << ngl::Vec3{-1, 0, 0};
        QTest::newRow("along X: n x Y") << ngl::Vec3{1, 0, 0} << ngl::Vec3{0, 0, 1};
        // |c1| = 0.93675, |c2| = 0.35: 0.93675 * 0.385398 = 0.36103 > 0.35, so n x X.
        QTest::newRow("steep, past the ratio: n x X")
            << ngl::Vec3{0.35f, 0.93675f, 0} << ngl::Vec3{0, 0, -0.93675f};
        // |c1| = 0.92903, |c2| = 0.37: 0.35805 < 0.37, so n x Y.
        QTest::newRow("steep, short of the ratio: n x Y")
            << ngl::Vec3{0.37f, 0.92903f, 0} << ngl::Vec3{0, 0, 0.37f};
        QTest::newRow("no normal: no tangent") << ngl::Vec3{0, 0, 0} << ngl::Vec3{0, 0, 0};
    }
    void tangent() {
        QFETCH(ngl::Vec3, normal);
        QFETCH(ngl::Vec3, tangent);
        const ngl::Vec3 t = flywheel::tangentFor(normal);
        QVERIFY2(qAbs(t.x - tangent.x) < 1e-5f && qAbs(t.y - tangent.y) < 1e-5f &&
                     qAbs(t.z - tangent.z) < 1e-5f,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(t.x).arg(t.y).arg(t.z)));
    }

    // Two triangles sharing an edge; each corner names its own texture coordinate and normal.
    void vertexRecords_data() {
        QTest::addColumn<QByteArray>("faces");
        QTest::addColumn<QList<float>>("firstRecord"); // u v nx ny nz x y z tx ty tz
        QTest::addColumn<QList<float>>("lastRecord");
        const QByteArray head = "v 0 0 0\nv 1 0 0\nv 1 0 -1\nv 0 0 -1\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                                "vn 0 1 0\nvn 0 0 1\n";
        QTest::newRow("normals and texture coordinates")
            << QByteArray(head + "f 1/1/1 2/2/1 3/3/1\nf 1/1/2 3/3/2 4/4/2\n")
            << QList<float>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, -1}
            << QList<float>{0, 1, 0, 0, 1, 0, 0, -1, -1, 0, 0};
        QTest::newRow("normals only: texture coordinates 0")
            << QByteArray(head + "f 1//1 2//1 3//1\nf 1//2 3//2 4//2\n")
            << QList<float>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, -1}
            << QList<float>{0, 0, 0, 0, 1, 0, 0, -1, -1, 0, 0};
        QTest::newRow("texture coordinates only: no normal, no tangent")
            << QByteArray(head + "f 1/1 2/2 3/3\nf 1/1 3/3 4/4\n")
            << QList<float>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QList<float>{0, 1, 0, 0, 0, 0, 0, -1, 0, 0, 0};
        QTest::newRow("neither") << QByteArray(head + "f 1 2 3\nf 1 3 4\n")
                                 << QList<float>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                 << QList<float>{0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0};
    }
    void vertexRecords() {
        QFETCH(QByteArray, faces);
        QFETCH(QList<float>, firstRecord);
        QFETCH(QList<float>, lastRecord);
        const ngl::Obj model = ngl::Obj::parse(faces, QStringLiteral("fixture.obj"));
        QVERIFY2(model.isValid() && model.isTriangular(), qPrintable(model.error()));
        const std::vector<VertData> records = flywheel::vertexRecords(model);
        QCOMPARE(int(records.size()), 6); // three per face, in face order
        auto fields = [](const VertData& r) {
            return QList<float>{r.u, r.v, r.nx, r.ny, r.nz, r.x, r.y, r.z, r.tx, r.ty, r.tz};
        };
        QCOMPARE(fields(records.front()), firstRecord);
        QCOMPARE(fields(records.back()), lastRecord);
        QCOMPARE(records[1].x, 1.0f); // the second corner of the first face
        QCOMPARE(records[4].z, -1.0f);
    }

    // What the shaders' attribute pointers read: 44-byte records, uv at 0, normal at 2, position at 5,
    // tangent at 8 floats.
    void recordLayout() {
        QCOMPARE(int(sizeof(VertData)), 44);
        QCOMPARE(flywheel::UV_OFFSET, 0);
        QCOMPARE(flywheel::NORMAL_OFFSET, 2);
        QCOMPARE(flywheel::POSITION_OFFSET, 5);
        QCOMPARE(flywheel::TANGENT_OFFSET, 8);
    }
};

QTEST_GUILESS_MAIN(tst_FlywheelMath)
#include "tst_FlywheelMath.moc"
