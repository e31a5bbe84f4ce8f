// The two brightness-slider strategies against a recording context.
#include "SlidersSynchronisedController.h"
#include "SlidersUnsynchronisedController.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct RecordingContext : BrightnessControllerContext {
    QStringList calls;
    void setBacklightScreenLevel(unsigned int p) override { calls << QStringLiteral("backlight %1").arg(p); }
    void setQxLedBrightness(int p) override { calls << QStringLiteral("led %1").arg(p); }
    void SendThrottledLedBrightnessRequest(int p) override { calls << QStringLiteral("throttled %1").arg(p); }
};

QList<int> values(const QSignalSpy& spy) {
    QList<int> out;
    for (const auto& args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

class tst_BrightnessStrategies : public QObject {
    Q_OBJECT
private slots:
    void unsynchronisedDisplaySliderDrivesBacklightOnly() {
        RecordingContext ctx;
        SlidersUnsynchronisedController s(&ctx);
        s.BrightnessSliderPressed();
        s.BrightnessSliderMoved(40);
        QCOMPARE(ctx.calls, QStringList{"backlight 40"});
        // The release re-applies the last value.
        s.BrightnessSliderReleased();
        QCOMPARE(ctx.calls, (QStringList{"backlight 40", "backlight 40"}));
        QVERIFY(!s.isBrightnessSliderPressed());
    }

    void unsynchronisedConfirmationsRespectHeldSliders() {
        RecordingContext ctx;
        SlidersUnsynchronisedController s(&ctx);
        QSignalSpy display(&s, &SyncBrightnessControllerBase::NewBrightnessSliderPositionConfirmed);
        QSignalSpy led(&s, &SyncBrightnessControllerBase::NewQxBrightnessSliderPositionConfirmed);
        s.BrightnessSliderPressed();
        s.LedBrightnessSliderPressed();
        s.BrightnessChangeConfirmation(30);
        s.QxLedBrightnessChangeConfirmation(60);
        QCOMPARE(display.count(), 0);
        QCOMPARE(led.count(), 0);
        s.Activate();
        s.BrightnessChangeConfirmation(30);
        s.QxLedBrightnessChangeConfirmation(60);
        QCOMPARE(values(display), QList<int>{30});
        QCOMPARE(values(led), QList<int>{60});
        QVERIFY(ctx.calls.isEmpty());
    }

    void unsynchronisedExternalRequests() {
        RecordingContext ctx;
        SlidersUnsynchronisedController s(&ctx);
        s.ExternalBrightnessChangeRequest(70);
        s.ExternalQxLedBrightnessChangeRequest(55);
        s.LedBrightnessSliderMoved(20);
        QCOMPARE(ctx.calls, (QStringList{"backlight 70", "led 55", "throttled 20"}));
    }

    void synchronisedDisplaySliderGoesToGyroFirst() {
        RecordingContext ctx;
        SlidersSynchronisedController s(&ctx);
        QSignalSpy display(&s, &SyncBrightnessControllerBase::NewBrightnessSliderPositionConfirmed);
        QSignalSpy led(&s, &SyncBrightnessControllerBase::NewQxBrightnessSliderPositionConfirmed);
        s.BrightnessSliderPressed();
        s.BrightnessSliderMoved(40);
        QCOMPARE(ctx.calls, QStringList{"throttled 40"}); // no backlight until the gyro confirms
        QCOMPARE(values(led), QList<int>{40});
        QCOMPARE(display.count(), 0);
        // A held display slider does not block the gyro's confirmation.
        s.QxLedBrightnessChangeConfirmation(40);
        QCOMPARE(ctx.calls, (QStringList{"throttled 40", "backlight 40"}));
        QCOMPARE(values(display), QList<int>{40});
        QCOMPARE(values(led), (QList<int>{40, 40}));
        // Releasing the display slider moves the LED slider to the last display value.
        s.BrightnessSliderReleased();
        QCOMPARE(ctx.calls.last(), QStringLiteral("throttled 40"));
        QCOMPARE(values(display).last(), 40);
    }

    void synchronisedExternalRequests() {
        RecordingContext ctx;
        SlidersSynchronisedController s(&ctx);
        s.ExternalBrightnessChangeRequest(10);
        s.BrightnessChangeConfirmation(10);
        QVERIFY(ctx.calls.isEmpty());
        s.ExternalQxLedBrightnessChangeRequest(60);
        QCOMPARE(ctx.calls, (QStringList{"led 60", "backlight 60"}));
    }

    void heldLedSliderIgnoresGyroReportInBothStrategies() {
        RecordingContext ctx;
        SlidersSynchronisedController sync(&ctx);
        SlidersUnsynchronisedController unsync(&ctx);
        for (SyncBrightnessControllerBase* s : {static_cast<SyncBrightnessControllerBase*>(&sync),
                                                static_cast<SyncBrightnessControllerBase*>(&unsync)}) {
            QSignalSpy display(s, &SyncBrightnessControllerBase::NewBrightnessSliderPositionConfirmed);
            QSignalSpy led(s, &SyncBrightnessControllerBase::NewQxBrightnessSliderPositionConfirmed);
            s->LedBrightnessSliderPressed();
            s->QxLedBrightnessChangeConfirmation(80);
            QCOMPARE(display.count() + led.count(), 0);
        }
        QVERIFY(ctx.calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_BrightnessStrategies)
#include "tst_BrightnessStrategies.moc"
