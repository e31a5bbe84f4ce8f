#include "RemoteStartShots.h"

#include "GyroLink.h"
#include "ManualRemoteStartClock.h"
#include "RemoteStartTest.h"
#include "ScreenshotRig.h"

#include <QPushButton>
#include <QTime>

#include <cstdio>

namespace {

// How each page is reached, in blank-separated steps:
//   next, previous, retry      a page button;
//   on, off, remote            a power request of the outside controller over NMEA 2000;
//   available                  the gyro offers stabilisation;
//   stabilising                the gyro stabilises;
//   +H:MM:SS                   the clock moves on.
const QString OFF = QStringLiteral("next remote next ");
const QString OFF_TIMEOUT = OFF + QStringLiteral("off next ");
const QString INHIBIT = OFF_TIMEOUT + QStringLiteral("remote +2:00:00 off next ");

QString steps(RemoteStartPage page) {
    switch (page) {
    case RemoteStartPage::Ready:
        return {};
    case RemoteStartPage::WaitRemoteStart:
        return QStringLiteral("next");
    case RemoteStartPage::OnPassed:
        return QStringLiteral("next remote");
    case RemoteStartPage::OnFailed:
        return QStringLiteral("next on");
    case RemoteStartPage::WaitPowerOff:
        return OFF;
    case RemoteStartPage::OffPassed:
        return OFF + QStringLiteral("off");
    case RemoteStartPage::OffFailed:
        return OFF + QStringLiteral("on");
    case RemoteStartPage::RequestRemoteStart:
        return OFF_TIMEOUT;
    case RemoteStartPage::OffTimeoutWindow:
        return OFF_TIMEOUT + QStringLiteral("remote +1:12:34");
    case RemoteStartPage::OffTimeoutPassed:
        return OFF_TIMEOUT + QStringLiteral("remote +2:00:00 off");
    case RemoteStartPage::OffTimeoutFailed:
        return OFF_TIMEOUT + QStringLiteral("remote +1:00:00 off");
    case RemoteStartPage::RequestInhibit:
        return INHIBIT;
    case RemoteStartPage::WaitStabilise:
        return INHIBIT + QStringLiteral("remote +0:00:05");
    case RemoteStartPage::RequestStabilise:
        return INHIBIT + QStringLiteral("remote available");
    case RemoteStartPage::InhibitWindow:
        return INHIBIT + QStringLiteral("remote available stabilising +1:05:00");
    case RemoteStartPage::InhibitPassed:
        return INHIBIT + QStringLiteral("remote available stabilising +2:30:00");
    case RemoteStartPage::InhibitFailed:
        return INHIBIT + QStringLiteral("remote available stabilising +1:00:00 off");
    case RemoteStartPage::Results:
        return QStringLiteral("next on next off next remote +1:00:00 off next remote available stabilising "
                              "+2:30:00 next");
    }
    return {};
}

/// Screen 9 shown and driven by `path`; shown from another screen, it starts afresh at its Ready page.
QImage remoteStartAfter(ScreenshotRig& rig, const QString& path) {
    auto* tool = qobject_cast<RemoteStartTest*>(
        rig.controller()->getScreenWidget(AppController::SCREENID_V2_REMOTE_START));
    auto clock = std::make_unique<ManualRemoteStartClock>();
    ManualRemoteStartClock* hands = clock.get();
    tool->setClock(std::move(clock));

    GyroLink* link = rig.controller()->getGyroLink();
    AppDatabase* db = rig.db();
    auto press = [tool](const char* name) { tool->findChild<QPushButton*>(QLatin1String(name))->click(); };
    rig.screen(AppController::SCREENID_V2_REMOTE_START);
    for (const QString& step : path.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("next")) {
            press("m_nextButton");
        } else if (step == QLatin1String("on")) {
            emit link->NMEA2K_gyro_command(0);
        } else if (step == QLatin1String("off")) {
            emit link->NMEA2K_gyro_command(1);
        } else if (step == QLatin1String("remote")) {
            emit link->NMEA2K_gyro_command(2);
        } else if (step == QLatin1String("available")) {
            db->setStabilizationAvailable(false);
            db->setStabilizationAvailable(true);
        } else if (step == QLatin1String("stabilising")) {
            db->setGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOff);
            db->setGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOn);
        } else if (step.startsWith(QLatin1Char('+'))) {
            hands->advance(QTime::fromString(step.mid(1), QStringLiteral("h:mm:ss")).msecsSinceStartOfDay());
        } else {
            std::fprintf(stderr, "remote start: unknown step %s\n", qPrintable(step));
        }
    }
    return rig.panel();
}

} // namespace

QImage remoteStartPage(ScreenshotRig& rig, RemoteStartPage page) {
    return remoteStartAfter(rig, steps(page));
}

void remoteStartEveryText(ScreenshotRig& rig) {
    const QString paths[] = {
        INHIBIT + QStringLiteral("next"),   // results: the inhibit test not run
        OFF + QStringLiteral("remote"),     // a remote start where power off belongs
        OFF_TIMEOUT + QStringLiteral("on"), // a normal power on where the remote start belongs
        OFF_TIMEOUT + QStringLiteral("remote +1:00:00 on"), // a normal power on in the window
        OFF_TIMEOUT + QStringLiteral("remote +2:30:00"),    // no power off in the window
        INHIBIT + QStringLiteral("on"), // a normal power on where the remote start belongs
        // results: the outcomes the results shot does not show
        QStringLiteral("next remote next on next remote +2:00:00 off next remote available stabilising "
                       "+1:00:00 off next"),
    };
    for (const QString& path : paths) {
        rig.screen(AppController::SCREENID_V2_SERVICE_MAIN); // left, so the next showing starts afresh
        remoteStartAfter(rig, path);
    }
}
