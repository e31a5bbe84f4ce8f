// The alarm pop-up on the real controller: from the active alarm and reminder lists to its layout, title,
// buttons, texts, help picture and the power flag; paging and its clamp when the list shrinks; the 2 s
// guard on the gyro requests; the reminders' buttons and the confirmation dialog; the way to the gauge.
#include "AlarmPopupWidgetV2.h"
#include "ConfirmationDialog.h"
#include "ControllerFixture.h"
#include "MenuWidgetV2.h"
#include "ScreenProbes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

using Codes = QList<int>;

constexpr const char* BUTTONS[] = {"Reset", "ClearLatch", "Next", "Back", "Remind", "ServiceReset"};

QWidget* part(ControllerFixture& f, const QString& name) {
    return f.controller->findChild<QWidget*>(QStringLiteral("alarm") + name);
}

QPushButton* button(ControllerFixture& f, const char* name) {
    return qobject_cast<QPushButton*>(part(f, QLatin1String(name)));
}

QString text(ControllerFixture& f, const char* name) {
    return probes::plainText(qobject_cast<QLabel*>(part(f, QLatin1String(name))));
}

bool shown(QWidget* widget) {
    return widget->isVisibleTo(widget->parentWidget());
}

/// The visible buttons, in the order of BUTTONS, as "Reset Next".
QString visibleButtons(ControllerFixture& f) {
    QStringList names;
    for (const char* name : BUTTONS)
        if (shown(button(f, name)))
            names << QLatin1String(name);
    return names.join(' ');
}

/// The lists as the gyro link and the data model make them; the controller shows the pop-up.
void setEntries(ControllerFixture& f, const Codes& alarms, const Codes& reminders) {
    QList<AppDatabase::ACTIVE_ALARMS_T> list;
    for (int code : reminders)
        list << AppDatabase::ACTIVE_ALARMS_T{static_cast<quint16>(code)};
    f.db()->setActiveReminders(list);
    const int count = alarms.size();
    f.db()->setActiveAlarms(count, alarms.value(0), alarms.value(1), alarms.value(2), alarms.value(3),
                            alarms.value(4));
}

/// A controller on the gauge after the intro, with these entries.
void startWith(ControllerFixture& f, const Codes& alarms, const Codes& reminders = {}) {
    f.start();
    f.afterIntro();
    QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
    setEntries(f, alarms, reminders);
    QCoreApplication::processEvents();
}

int callCount(ControllerFixture& f, const QString& call) {
    return f.link->calls().count(call);
}

} // namespace

class tst_AlarmPopupWidgetV2 : public QObject {
    Q_OBJECT

private slots:
    void page_data() {
        QTest::addColumn<Codes>("alarms");
        QTest::addColumn<Codes>("reminders");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>(
            "title"); // as read: the rich text shows the four spaces before the page as one
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("buttonTexts"); // of the shown reset, clear-latch, remind, service-reset
        QTest::addColumn<bool>("codeShown");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("power"); // "Gyro.powerAvailable", and the button bar shown

        const QString map = QStringLiteral("dealer_network_map_100");
        QTest::newRow("general alarm") << Codes{7} << Codes{} << 660 << "Alarm"
                                       << "Reset"
                                       << "RESET ALARM" << true << map << false;
        QTest::newRow("critical alarm: nothing to reset") << Codes{19} << Codes{} << 660 << "Alarm"
                                                          << ""
                                                          << "" << true << map << false;
        QTest::newRow("power notice") << Codes{97} << Codes{} << 660 << "Notice"
                                      << ""
                                      << "" << true << map << false;
        QTest::newRow("warning") << Codes{137} << Codes{} << 660 << "Warning"
                                 << "Reset"
                                 << "RESET ALARM" << true << map << false;
        QTest::newRow("info notice: narrow") << Codes{105} << Codes{} << 485 << "Notice"
                                             << ""
                                             << "" << true << map << true;
        QTest::newRow("latch warning: narrow, clear latch") << Codes{133} << Codes{} << 485 << "Warning"
                                                            << "ClearLatch"
                                                            << "RESET ALARM" << true << map << true;
        QTest::newRow("code missing from the table blocks power") << Codes{999} << Codes{} << 660 << "Alarm"
                                                                  << "Reset"
                                                                  << "RESET ALARM" << true << map << false;
        QTest::newRow("latch warning and an unknown code")
            << Codes{133, 999} << Codes{} << 660 << "Warning 1/2"
            << "ClearLatch Next"
            << "RESET ALARM" << true << map << false;
        QTest::newRow("maintenance reminder")
            << Codes{} << Codes{201} << 660 << "Reminder"
            << "Remind ServiceReset"
            << "Remind Me Later|Reset Service Reminder" << true << "qr-maintenance" << false;
        QTest::newRow("angle sensor reminder") << Codes{} << Codes{203} << 660 << "Reminder"
                                               << "Remind ServiceReset"
                                               << "Dismiss|Confirm" << true << "qr-manual-angle-cal" << false;
        QTest::newRow("registration reminder: OK, no code") << Codes{} << Codes{202} << 660 << "Reminder"
                                                            << "Remind"
                                                            << "OK" << false << "qr-register" << false;
        QTest::newRow("rinse reminder") << Codes{} << Codes{200} << 660 << "Reminder"
                                        << "Remind"
                                        << "OK" << false << "qr-rinse" << false;
        QTest::newRow("alarms first, then reminders") << Codes{7, 137} << Codes{200} << 660 << "Alarm 1/3"
                                                      << "Reset Next"
                                                      << "RESET ALARM" << true << map << false;
    }
    void page() {
        QFETCH(Codes, alarms);
        QFETCH(Codes, reminders);
        QFETCH(int, width);
        QFETCH(QString, title);
        QFETCH(QString, buttons);
        QFETCH(QString, buttonTexts);
        QFETCH(bool, codeShown);
        QFETCH(QString, picture);
        QFETCH(bool, power);
        ControllerFixture f;
        startWith(f, alarms, reminders);

        QVERIFY(f.controller->getAlarmPopup()->isPopupVisible());
        QCOMPARE(f.controller->getVisibleAlarmCount(), alarms.size() + reminders.size());
        QCOMPARE(part(f, "Background")->geometry(), QRect(70, 40, width, 370));
        QCOMPARE(part(f, "Next")->geometry().topLeft(), QPoint(70 + width - 100, 42));
        QCOMPARE(text(f, "Title"), title);
        QCOMPARE(visibleButtons(f), buttons);
        QStringList texts;
        for (const char* name : {"Reset", "ClearLatch", "Remind", "ServiceReset"})
            if (shown(button(f, name)))
                texts << button(f, name)->text();
        QCOMPARE(texts.join('|'), buttonTexts);
        QCOMPARE(shown(part(f, "Code")), codeShown);
        if (codeShown)
            QCOMPARE(text(f, "Code"), QString::number(alarms.isEmpty() ? reminders.first() : alarms.first()));
        // The name wraps before the right-aligned code caption's text, or runs on when there is none.
        const QRect description = part(f, "Description")->geometry();
        if (codeShown) {
            QFont captionFont = part(f, "CodeCaption")->font();
            captionFont.setPixelSize(21);
            const int captionTextLeft = part(f, "CodeCaption")->geometry().right() -
                                        QFontMetrics(captionFont).horizontalAdvance(text(f, "CodeCaption"));
            QVERIFY2(description.right() < captionTextLeft,
                     qPrintable(QStringLiteral("%1 %2").arg(description.right()).arg(captionTextLeft)));
        } else {
            QCOMPARE(description.right(), 70 + width - 1 - 50);
        }
        QVERIFY(!shown(part(f, "Service"))); // no code of the table has a service code
        QVERIFY(qobject_cast<QTextEdit*>(part(f, "Help"))->toHtml().contains(picture + ".png"));
        bool powerAvailable = !power;
        f.db()->getPowerAvailable(powerAvailable);
        QCOMPARE(powerAvailable, power);
        QCOMPARE(f.buttonBar()->buttonsShown(), power);
    }

    void pagingAndItsClamp() {
        ControllerFixture f;
        startWith(f, {7, 137}, {200});
        QCOMPARE(text(f, "Title"), QStringLiteral("Alarm 1/3"));
        button(f, "Next")->click();
        QCOMPARE(text(f, "Title"), QStringLiteral("Warning 2/3"));
        QCOMPARE(visibleButtons(f), QStringLiteral("Reset Next Back"));
        button(f, "Next")->click();
        QCOMPARE(text(f, "Title"), QStringLiteral("Reminder 3/3"));
        QCOMPARE(visibleButtons(f), QStringLiteral("Back Remind"));
        QCOMPARE(text(f, "Description"), QStringLiteral("RINSE REMINDER"));

        // The list shrinks under the last page: the page falls to the new last entry.
        f.db()->setActiveReminders({});
        QCoreApplication::processEvents();
        QCOMPARE(text(f, "Title"), QStringLiteral("Warning 2/2"));
        QCOMPARE(visibleButtons(f), QStringLiteral("Reset Back"));
        button(f, "Back")->click();
        QCOMPARE(text(f, "Title"), QStringLiteral("Alarm 1/2"));

        // Hidden and shown again, it starts on the first page.
        f.db()->setActiveAlarms(0, 0, 0, 0, 0, 0);
        QCoreApplication::processEvents();
        QVERIFY(!f.controller->getAlarmPopup()->isPopupVisible());
        QVERIFY(!shown(part(f, "Background")));
        setEntries(f, {137, 7}, {});
        QCOMPARE(text(f, "Title"), QStringLiteral("Warning 1/2"));
    }

    void fromAnotherScreenToTheGauge() {
        ControllerFixture f;
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_INFO));
        f.db()->setAppCurrentMenuTab(MenuWidgetV2::Info);
        setEntries(f, {7}, {});
        QCoreApplication::processEvents();
        QCOMPARE(f.controller->getScreen(), int(AppController::SCREENID_V2_GAUGE));
        unsigned int tab = 0;
        f.db()->getAppCurrentMenuTab(tab);
        QCOMPARE(tab, unsigned(MenuWidgetV2::Home));
        QVERIFY(f.controller->getAlarmPopup()->isPopupVisible());
    }

    // A list change that the controller does not show (the gyro is not marked compatible) leaves every
    // part of the pop-up hidden: nothing is filled, no button shows on its own.
    void hiddenPopupStaysHidden() {
        ControllerFixture f;
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        f.db()->setAppIsGyroCompatible(false);
        setEntries(f, {7}, {});
        QCoreApplication::processEvents();
        QVERIFY(!f.controller->getAlarmPopup()->isPopupVisible());
        for (QWidget* widget :
             f.controller->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^alarm"))))
            QVERIFY2(!shown(widget), qPrintable(widget->objectName()));
    }

    void requestsGuardedFor2s_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("call");
        QTest::newRow("reset alarm") << 7 << "Reset"
                                     << "opmode 1 open";
        QTest::newRow("clear latch") << 133 << "ClearLatch"
                                     << "clearlatch";
    }
    void requestsGuardedFor2s() {
        QFETCH(int, code);
        QFETCH(QString, buttonName);
        QFETCH(QString, call);
        ControllerFixture f;
        startWith(f, {code});
        QPushButton* request = button(f, qPrintable(buttonName));
        request->click();
        request->click();
        QCOMPARE(callCount(f, call), 1);
        QTest::qWait(AlarmPopupWidgetV2::GUARD_MS + 200);
        request->click();
        QCOMPARE(callCount(f, call), 2);
    }

    void remindDismissesEveryReminder() {
        ControllerFixture f;
        startWith(f, {}, {200, 201});
        QCOMPARE(button(f, "Remind")->text(), QStringLiteral("OK"));
        button(f, "Remind")->click();
        QCoreApplication::processEvents();
        QVERIFY(f.db()->getRinseDismissed());
        QVERIFY(f.db()->getMaintenanceDismissed());
        QVERIFY(!f.db()->getRegistrationDismissed());
        unsigned int left = 1;
        f.db()->getActiveRemindersCount(left);
        QCOMPARE(left, 0u);
        QVERIFY(!f.controller->getAlarmPopup()->isPopupVisible()); // the controller hid it
    }

    void serviceReset_data() {
        QTest::addColumn<int>("reminder");
        QTest::addColumn<QString>("answer"); // in the confirmation dialog; "" when none opens
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("calls");
        QTest::newRow("maintenance confirmed") << 201 << "confirm"
                                               << "maintenance" << 1;
        QTest::newRow("maintenance cancelled") << 201 << "cancel"
                                               << "maintenance" << 0;
        QTest::newRow("angle sensor calibrated") << 203 << ""
                                                 << "angle 1" << 1;
    }
    void serviceReset() {
        QFETCH(int, reminder);
        QFETCH(QString, answer);
        QFETCH(QString, call);
        QFETCH(int, calls);
        ControllerFixture f;
        startWith(f, {}, {reminder});
        bool dialogOpened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ConfirmationDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogOpened = true;
            dialog->findChild<QDialogButtonBox*>()
                ->button(answer == "confirm" ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                ->click();
        });
        button(f, "ServiceReset")->click();
        QCoreApplication::processEvents();
        QCOMPARE(dialogOpened, !answer.isEmpty());
        QCOMPARE(callCount(f, call), calls);
    }
};

QTEST_MAIN(tst_AlarmPopupWidgetV2)
#include "tst_AlarmPopupWidgetV2.moc"
