// The battery alert dialogs as the controller runs them when the store says so: the texts of the three
// alerts and what accepting each leads to, a status that changes while the dialog is open, and a status
// without an alert, which never leaves a modal loop waiting.
#include "BatteryAlertDialogsV2.h"
#include "BatterySocLowDialog.h"
#include "BatteryStatusDialog.h"
#include "ControllerFixture.h"
#include "DialogAnswers.h"
#include "ScreenProbes.h"
#include "SettingsProbes.h"
#include "Waits.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The label is found by object name and used without a null check, so each name passed here must
// exist in the dialog.
QString text(QDialog* dialog, const char* name) {
    return dialog->findChild<QLabel*>(QLatin1String(name))->text();
}

// Reads the standard Ok button whatever its caption is: RESET and Continue in the rows below are
// both captions of that one button.
QString buttonText(QDialog* dialog) {
    return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
}

/// A controller with the program's battery dialogs, after the intro.
struct DialogFixture : ControllerFixture {
    // The flag is set before start(), so the controller starts with the choice of dialogs already
    // made.
    DialogFixture() {
        catalog->realBatteryDialogs = true;
        start();
        afterIntro();
    }
    BatteryStatusDialog* statusDialog() const { return controller->findChild<BatteryStatusDialog*>(); }
};

} // namespace

// Each test, and each row of alert(), builds its own DialogFixture, so no test relies on a
// controller that another one used.
class tst_BatteryAlertDialogs : public QObject {
    Q_OBJECT

private slots:
    void alert_data() {
        QTest::addColumn<QString>("statusKey");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("secondLine");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("lowStatusAfter"); // -1: not this dialog's
        QTest::addColumn<int>("screenAfter");
        QTest::newRow("low charge") << "Battery.SocLowStatus" << 1 << "WARNING"
                                    << "BATTERY STATE OF CHARGE LOW - Code 123" << false << "RESET" << 3
                                    << int(AppController::SCREENID_V2_GAUGE);
        QTest::newRow("new source") << "Battery.AlertStatus" << 1 << "ALERT"
                                    << "New NMEA signal(s) for Battery State-of-charge detected" << false
                                    << "Continue" << -1 << int(AppController::SCREENID_V2_BATTERY_CONFIG);
        QTest::newRow("source lost") << "Battery.AlertStatus" << 2 << "ALARM"
                                     << "BATTERY SoC SIGNAL LOST - From source 0x23" << true << "RESET" << -1
                                     << int(AppController::SCREENID_V2_BATTERY_CONFIG);
    }
    void alert() {
        QFETCH(QString, statusKey);
        QFETCH(int, status);
        QFETCH(int, lowStatusAfter);
        DialogFixture f;
        // 35 is 0x23, the source named in the "source lost" message. It is set before the status,
        // so the address is in place when that alert is raised.
        f.db()->setBatterySourceAddress(35);
        QString title, message, button;
        bool secondLine = false;
        // The texts are copied while the dialog is open and compared after it. The locals are
        // captured by reference, so they are declared ahead of the answerer.
        DialogAnswers answerer({}, DialogAnswers::Accept, [&](QDialog* dialog) {
            title = text(dialog, "m_title");
            message = text(dialog, "m_messageLabel");
            button = buttonText(dialog);
            const auto* second = dialog->findChild<QLabel*>(QStringLiteral("m_infoLabel_2"));
            // isVisible() is true only while the dialog itself is shown, so it has to be read
            // here. A dialog without this label counts as having no second line.
            secondLine = second && second->isVisible();
        });
        f.db()->setItemFromVariant(statusKey, status);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, testsupport::ANSWER_WAIT_MS);
        QTEST(title, "title");
        QTEST(message, "message");
        QTEST(secondLine, "secondLine");
        QTEST(button, "button");
        QTRY_COMPARE_WITH_TIMEOUT(
            f.controller->getScreen(),
            [] {
                // QFETCH declares a variable, which an expression cannot hold; the lambda gives it
                // a scope inside the macro's argument.
                QFETCH(int, screenAfter);
                return screenAfter;
            }(),
            testsupport::ANSWER_WAIT_MS);
        // Only the low charge row gets here: its status goes in as 1 and must read 3 once the
        // dialog is accepted. The -1 rows skip the check.
        if (lowStatusAfter >= 0) {
            unsigned char low = 0;
            f.db()->getBatterySocLowStatus(low);
            QCOMPARE(int(low), lowStatusAfter);
        }
        // Counted again after the screen change, to show that accepting did not bring up another
        // dialog.
        QCOMPARE(answerer.seen.size(), 1);
    }

    void lostWhileNewSourceIsOpen() {
        DialogFixture f;
        BatteryStatusDialog* dialog = f.statusDialog();
        QStringList titles;
        // A timer still fires inside a dialog's modal loop, so it can watch and change things
        // while the dialog is open.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (!dialog->isVisible())
                return;
            const QString title = text(dialog, "m_title");
            // Lets each title through once: "ALERT" makes the list one long and raises the second
            // alert, later ticks return here until "ALARM" makes it two.
            if (!titles.isEmpty() && titles.last() == title)
                return;
            titles << title;
            if (titles.size() == 1) {
                // The chosen battery falls silent while the crew reads the first alert.
                f.db()->setBatterySourceAddress(35);
                f.db()->setBatteryAlertStatus(AppDatabase::BATTERY_ALERT_SOURCE_LOST);
            } else {
                QCOMPARE(text(dialog, "m_messageLabel"),
                         QStringLiteral("BATTERY SoC SIGNAL LOST - From source 0x23"));
                dialog->accept();
            }
        });
        // Started before the status is set, so it is already ticking when the dialog opens.
        poll.start(10);
        f.db()->setBatteryAlertStatus(AppDatabase::BATTERY_ALERT_NEW_SOURCE);
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->getScreen(), int(AppController::SCREENID_V2_BATTERY_CONFIG),
                                  testsupport::ANSWER_WAIT_MS);
        QCOMPARE(titles, (QStringList{"ALERT", "ALARM"})); // one dialog, drawn anew
    }

    void clearedWhileOpen() {
        DialogFixture f;
        BatteryStatusDialog* dialog = f.statusDialog();
        bool cleared = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            // The flag makes this happen once, however many ticks find the dialog still visible.
            if (dialog->isVisible() && !cleared) {
                cleared = true;
                f.db()->setBatteryAlertStatus(AppDatabase::BATTERY_ALERT_NONE);
            }
        });
        poll.start(10);
        f.db()->setBatteryAlertStatus(AppDatabase::BATTERY_ALERT_NEW_SOURCE);
        QTRY_VERIFY_WITH_TIMEOUT(cleared, testsupport::ANSWER_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), testsupport::ANSWER_WAIT_MS);
        // The screen must stay as it is, which gives nothing to wait for, so pending events are
        // delivered before the check.
        QCoreApplication::processEvents();
        QCOMPARE(f.controller->getScreen(), int(AppController::SCREENID_V2_GAUGE));
    }

    void noAlertNoModalLoop() {
        DialogFixture f;
        auto* dialogs = f.controller->findChild<BatteryAlertDialogsV2*>();
        QVERIFY(!dialogs->runStatusDialog()); // decided before it runs
        QVERIFY(!f.statusDialog()->isVisible());

        // Run all the same, the dialog closes itself once its loop runs.
        BatteryStatusDialog dialog(nullptr, f.controller.get());
        // The dialog is the timer's context, so the call is dropped if the dialog is destroyed
        // first. 42 is neither Accepted nor Rejected, so a stuck loop ends and fails the
        // comparison.
        QTimer::singleShot(3000, &dialog, [&dialog] { dialog.done(42); }); // only were it stuck
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
};

// Creates the QApplication that the dialogs need as widgets, then runs the tests.
QTEST_MAIN(tst_BatteryAlertDialogs)
#include "tst_BatteryAlertDialogs.moc"
