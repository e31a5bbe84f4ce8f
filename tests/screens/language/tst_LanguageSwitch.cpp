// A language switch (the settings screen's list or the MQTT "language" request, both through
// AppController::setLanguage) redraws what the crew sees in the new language: the current screen, the
// overlays over it, an open dialog and the screens that come next. The switch goes to French with a
// pseudo-language over it that translates every text ("ROLL ANGLE" becomes "⟦ROLL ANGLE⟧"), so each
// text is seen to change whether or not French has it yet. The remote-start test keeps its page.
#include "ConfirmDialog.h"
#include "ConfirmationDialog.h"
#include "ControllerFixture.h"
#include "DialogAnswers.h"
#include "ListDelegate.h"
#include "PseudoTranslator.h"
#include "RemoteStartTest.h"
#include "ScreenProbes.h"
#include "Theme.h"
#include "Waits.h"

#include <QListWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

using testsupport::PseudoTranslator;

/// The text the crew reads in a widget: a label's without markup, a button's.
QString shownText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return probes::plainText(label);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return QStringLiteral("(no text: %1)").arg(widget ? widget->metaObject()->className() : "none");
}

QWidget* named(ControllerFixture& f, const char* name) {
    return f.controller->findChild<QWidget*>(QLatin1String(name));
}

/// What a row brings up and where its text is read, apart: reading must not bring it up again.
struct Row {
    const char* name;
    std::function<void(ControllerFixture&)> bring;
    std::function<QString(ControllerFixture&)> read;
    const char* source; ///< the English text it shows, or a part of it
};

Row onScreen(const char* name, AppController::SCREENID_T id, const char* widget, const char* source) {
    return {name, [id](ControllerFixture& f) { f.switchTo(id); },
            [id, widget](ControllerFixture& f) {
                return shownText(
                    f.controller->getScreenWidget(id)->findChild<QWidget*>(QLatin1String(widget)));
            },
            source};
}

Row overGauge(const char* name, void (*state)(AppDatabase*), const char* widget, const char* source) {
    return {name,
            [state](ControllerFixture& f) {
                f.switchTo(AppController::SCREENID_V2_GAUGE);
                state(f.db());
                QCoreApplication::processEvents();
            },
            [widget](ControllerFixture& f) { return shownText(named(f, widget)); }, source};
}

/// A dialog open beside the panel while the language changes.
std::unique_ptr<QDialog> g_dialog;

Row inDialog(const char* name, QDialog* (*make)(), const char* source) {
    return {name,
            [make](ControllerFixture&) {
                g_dialog.reset(make());
                g_dialog->show();
            },
            [](ControllerFixture&) { return shownText(g_dialog->findChildren<QLabel*>().value(0)); }, source};
}

void alarmRaised(AppDatabase* db) {
    db->setActiveAlarms(1, 7, 0, 0, 0, 0);
}

/// An NMEA 2000 battery chosen and none heard: "N/A %".
void chargeNotAvailable(AppDatabase* db) {
    db->setBatteryDisplayed(1);
    db->setBatterySourceAddress(AppDatabase::BATTERY_LAST_ADDRESS);
    db->setGyroECUP(12.0f);
}

QListWidget* historyList(ControllerFixture& f) {
    return f.controller->getScreenWidget(AppController::SCREENID_V2_ALARMS)->findChild<QListWidget*>();
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table{
        onScreen("gauge", AppController::SCREENID_V2_GAUGE, "m_RollText", "ROLL ANGLE"),
        onScreen("settings", AppController::SCREENID_V2_SETTINGS, "m_brightnessLabel",
                 "Controller Brightness"),
        onScreen("information", AppController::SCREENID_V2_INFO, "gyroModelTitle", "MODEL: "),
        onScreen("alarm history", AppController::SCREENID_V2_ALARMS, "noStoredFaultsMessage",
                 "No Alarm History"),
        {"alarm history's row",
         [](ControllerFixture& f) {
             f.db()->addAlarmToHistory(1, 7, 0, 1204);
             f.switchTo(AppController::SCREENID_V2_ALARMS);
         },
         [](ControllerFixture& f) {
             QListWidget* list = historyList(f);
             return list->count() ? list->item(0)->data(ListDelegate::RunHoursCaptionRole).toString()
                                  : QString();
         },
         "Run Hours: "},
        onScreen("battery configuration", AppController::SCREENID_V2_BATTERY_CONFIG, "m_title",
                 "Battery Monitoring Configuration"),
        onScreen("remote-start test", AppController::SCREENID_V2_REMOTE_START, "m_titleLabel",
                 "Remote Start Interface Test Tool"),
        overGauge("alarm pop-up", alarmRaised, "alarmTitle", "Alarm"),
        overGauge("alarm pop-up's button", alarmRaised, "alarmReset", "RESET ALARM"),
        overGauge("battery indicator", chargeNotAvailable, "ecup", "N/A"),
        inDialog(
            "service reminder confirmation",
            []() -> QDialog* { return new ConfirmationDialog(QString(), QString(), theme::kPopupRect); },
            "CONFIRMATION"),
        inDialog(
            "change confirmation", []() -> QDialog* { return new ConfirmDialog; },
            "Are you sure you would like to apply this change?"),
    };
    return table;
}

/// A controller after the intro with a gyro that is connected and compatible.
void start(ControllerFixture& f) {
    f.start();
    f.db()->setGyroVersion(0x0A09);
    f.db()->setGyroModelString(QStringLiteral("QXX40"));
    f.afterIntro();
}

/// What setLanguage() does for the settings screen and the MQTT request, with the pseudo-language over
/// French; then the events that follow it.
void switchLanguage(ControllerFixture& f, PseudoTranslator& pseudo) {
    f.controller->setLanguage(AppController::LANGUAGE_FRENCH);
    QCoreApplication::installTranslator(&pseudo);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QString bracketed(const char* source) {
    return PseudoTranslator::shown(QString::fromUtf8(source));
}

} // namespace

class tst_LanguageSwitch : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::removeTranslator(&m_pseudo); }

    // What is shown while the language changes is drawn again at once.
    void redrawsWhatIsShown_data() {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < rows().size(); ++i)
            QTest::newRow(rows()[i].name) << int(i);
    }

    void redrawsWhatIsShown() {
        QFETCH(int, row);
        const Row& r = rows()[size_t(row)];
        ControllerFixture f;
        start(f);
        r.bring(f);
        QVERIFY2(r.read(f).contains(QString::fromUtf8(r.source)), qPrintable(r.read(f)));
        switchLanguage(f, m_pseudo);
        QVERIFY2(r.read(f).contains(bracketed(r.source)), qPrintable(r.read(f)));
        g_dialog.reset();
        f.controller->setLanguageNoSave(AppController::LANGUAGE_ENGLISH);
    }

    // What was not shown at the switch comes up in the new language.
    void comesUpInTheNewLanguage() {
        ControllerFixture f;
        start(f);
        switchLanguage(f, m_pseudo);
        for (const Row& r : rows()) {
            r.bring(f);
            QVERIFY2(r.read(f).contains(bracketed(r.source)),
                     qPrintable(QStringLiteral("%1: %2").arg(r.name, r.read(f))));
        }
        g_dialog.reset();
        f.controller->setLanguageNoSave(AppController::LANGUAGE_ENGLISH);
    }

    // The battery alerts run as modal dialogs; one open during the switch is drawn again at once.
    void openBatteryDialogRedraws() {
        ControllerFixture f;
        f.catalog->realBatteryDialogs = true;
        start(f);
        QString before, after;
        DialogAnswers answers({}, DialogAnswers::Accept, [&](QDialog* dialog) {
            before = shownText(dialog->findChild<QLabel*>(QStringLiteral("m_title")));
            switchLanguage(f, m_pseudo);
            after = shownText(dialog->findChild<QLabel*>(QStringLiteral("m_title")));
        });
        f.db()->setBatterySocLowStatus(AppDatabase::SOC_LOW);
        QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), 1, testsupport::ANSWER_WAIT_MS);
        QCOMPARE(before, QStringLiteral("WARNING"));
        QCOMPARE(after, bracketed("WARNING"));
        f.controller->setLanguageNoSave(AppController::LANGUAGE_ENGLISH);
    }

    // Showing the remote-start test again would start it afresh: the switch redraws its page instead.
    void remoteStartTestKeepsItsPage() {
        ControllerFixture f;
        start(f);
        QVERIFY(f.switchTo(AppController::SCREENID_V2_REMOTE_START));
        auto* test = qobject_cast<RemoteStartTest*>(
            f.controller->getScreenWidget(AppController::SCREENID_V2_REMOTE_START));
        QVERIFY(test);
        test->findChild<QPushButton*>(QStringLiteral("m_nextButton"))->click();
        QCoreApplication::processEvents();
        const QString state = test->stateName();
        QVERIFY2(state != QLatin1String("ReadyState"), qPrintable(state));
        auto* page = test->findChild<QLabel*>(QStringLiteral("m_testTitleLabel"));
        QCOMPARE(shownText(page), QStringLiteral("Remote Start Receive Test"));
        switchLanguage(f, m_pseudo);
        QCOMPARE(test->stateName(), state);
        QCOMPARE(shownText(page), bracketed("Remote Start Receive Test"));
        QCOMPARE(shownText(test->findChild<QPushButton*>(QStringLiteral("m_exitButton"))), bracketed("Exit"));
        f.controller->setLanguageNoSave(AppController::LANGUAGE_ENGLISH);
    }

private:
    PseudoTranslator m_pseudo;
};

QTEST_MAIN(tst_LanguageSwitch)
#include "tst_LanguageSwitch.moc"
