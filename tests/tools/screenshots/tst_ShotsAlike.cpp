// The screenshot tool's pictures depend neither on how busy the machine is nor on the shots drawn before
// them, so that two runs of it can be compared picture for picture. The shots that once caught a moment
// (the intro's hand-over with the logo fading in, the service page's battery after its 5 s wait) or what
// an earlier shot left in Qt's caches (the roll value under the opened menu), drawn first on their own
// and then again after another shot on a machine that hands every timer over late, come out the same.
#include "HelmPanelResources.h"
#include "PanelStyle.h"
#include "ScreenshotRig.h"
#include "Shots.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

const QStringList SHOTS{"intro-handover", "service-main", "menu-open"};
/// Shown before the second round: its roll value has other digits than the gauge's usual one.
const char* const EARLIER_SHOT = "gauge-spooling";
constexpr unsigned long LATE_MS = 40; // each timer's tick comes this much late, as on a busy machine

/// Holds up every timer event of the process, as a busy machine does: the wall clock runs on meanwhile.
class LateTimers : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            QThread::msleep(LATE_MS);
        return false;
    }
};

QImage draw(const QString& name) {
    for (const Shot& shot : shots()) {
        if (name == QLatin1String(shot.name)) {
            ScreenshotRig rig(ScreenshotRig::Mode::Day,
                              {QStringLiteral("en"), AppController::LANGUAGE_ENGLISH});
            return shot.take(rig);
        }
    }
    qWarning() << "no shot" << name;
    return {};
}

} // namespace

class tst_ShotsAlike : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ui::installPanelStyle(); // as the tool does
        initHelmPanelResources();
    }

    void sameOnABusyMachineAfterOtherShots() {
        QHash<QString, QImage> first;
        for (const QString& name : SHOTS)
            first.insert(name, draw(name));
        QVERIFY(!draw(QLatin1String(EARLIER_SHOT)).isNull());
        LateTimers late;
        qApp->installEventFilter(&late);
        QStringList differ;
        QTemporaryDir kept(QDir::temp().filePath(QStringLiteral("tst_ShotsAlike-XXXXXX")));
        kept.setAutoRemove(false);
        for (const QString& name : SHOTS) {
            const QImage again = draw(name);
            QVERIFY2(!again.isNull() && !first[name].isNull(), qPrintable(name));
            if (again != first[name]) {
                first[name].save(kept.filePath(name + QStringLiteral("-first.png")));
                again.save(kept.filePath(name + QStringLiteral("-again.png")));
                differ << name;
            }
        }
        qApp->removeEventFilter(&late);
        if (differ.isEmpty())
            kept.remove();
        QVERIFY2(differ.isEmpty(),
                 qPrintable(QStringLiteral("drawn differently the second time: %1 (both pictures in %2)")
                                .arg(differ.join(QStringLiteral(", ")), kept.path())));
    }
};

QTEST_MAIN(tst_ShotsAlike)
#include "tst_ShotsAlike.moc"
