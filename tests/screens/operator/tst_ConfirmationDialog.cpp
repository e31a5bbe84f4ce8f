// The confirmation dialog: its layout in the pop-up's rectangle, its place over the panel wherever the
// panel's window lies (with the network screen's warnings'), the fixed texts at every showing in the
// language of that moment, and what exec() returns for Confirm, Cancel and Escape.
#include "ConfirmationDialog.h"
#include "ControllerFixture.h"
#include "DialogAnswers.h"
#include "HelmPanelResources.h"
#include "ScreenProbes.h"
#include "Theme.h"
#include "Waits.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

const QString QUESTION =
    QStringLiteral("Are you sure you want to reset your 1000 Run Hour Service Reminder?");

QList<QLabel*> labels(ConfirmationDialog& dialog) {
    return dialog.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

QPushButton* button(ConfirmationDialog& dialog, QDialogButtonBox::StandardButton which) {
    return dialog.findChild<QDialogButtonBox*>()->button(which);
}

/// The crew picks `index` in the combo box `name`.
void choose(ControllerFixture& f, const char* name, int index) {
    auto* combo = f.controller->findChild<QComboBox*>(QLatin1String(name));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QCoreApplication::processEvents();
}

} // namespace

class tst_ConfirmationDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initHelmPanelResources(); }

    void layoutInThePopupRectangle() {
        ConfirmationDialog dialog(QStringLiteral("title"), QStringLiteral("text"), theme::kPopupRect);
        QCOMPARE(dialog.geometry(), theme::kPopupRect);
        QVERIFY(!dialog.parent());
        const QList<QLabel*> texts = labels(dialog);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0]->geometry(), QRect(15, 15, 630, 30));
        QCOMPARE(texts[1]->geometry(), QRect(15, 75, 630, 90)); // three lines, below the title
        QVERIFY(texts[1]->wordWrap());
        // The buttons sit in a box as wide as the dialog, pushed apart by a padding of 660 / 3.5.
        QCOMPARE(dialog.findChild<QDialogButtonBox*>()->geometry(), QRect(0, 155, 660, 370));
        QVERIFY(button(dialog, QDialogButtonBox::Ok)->styleSheet().contains("padding-right: 188px"));
        QVERIFY(button(dialog, QDialogButtonBox::Cancel)->styleSheet().contains("padding-left: 188px"));
    }

    // Each dialog opens over the panel, also where the panel's window is not at the screen's origin (a
    // window manager's placing; the offscreen platform keeps a frame's margin): each caller's confirmation
    // on the pop-up's rectangle (one placed in screen coordinates lay beside the pop-up's border, which
    // showed twice), and the network screen's warnings in every language in the panel's middle, placed
    // once they have their final size (a message box fits itself to its texts only as it shows).
    void overThePanel_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("button"); // what the crew taps: a button, or the dynamic addressing mode
        QTest::addColumn<QStringList>("typed"); // the network screen's static address and mask, typed first
        QTest::addColumn<QString>("blocked");   // a device file that cannot be written
        QTest::addColumn<int>("language");
        QTest::addColumn<QRect>("onPanel"); // null: the panel's middle
        const QStringList none;
        QTest::newRow("alarm pop-up, service reminder")
            << int(AppController::SCREENID_V2_GAUGE) << "alarmServiceReset" << none << QString()
            << int(AppController::LANGUAGE_ENGLISH) << theme::kPopupRect;
        QTest::newRow("service page, service reminder")
            << int(AppController::SCREENID_V2_SERVICE_MAIN) << "m_resetRunHours" << none << QString()
            << int(AppController::LANGUAGE_ENGLISH) << theme::kPopupRect;
        QTest::newRow("service advanced, remote-start question")
            << int(AppController::SCREENID_V2_SERVICE_ADVANCED) << "m_remoteStartTest" << none << QString()
            << int(AppController::LANGUAGE_ENGLISH) << theme::kPopupRect;

        const int network = AppController::SCREENID_V2_SERVICE_HIDDEN;
        const QString settings =
            QStringLiteral("/app/data/config/settings.") + QCoreApplication::applicationName();
        const char* languages[] = {"en", "fr", "es", "it", "pt", "ja", "zh"};
        for (int language = AppController::LANGUAGE_ENGLISH; language <= AppController::LANGUAGE_CHINESE;
             ++language) {
            const auto row = [&](const char* warning) -> QTestData& {
                return QTest::addRow("network screen, %s, %s", warning, languages[language]);
            };
            row("invalid address") << network << "m_confirm" << QStringList{"172.16.102", "255.255.0.0"}
                                   << QString() << language << QRect();
            row("invalid mask") << network << "m_confirm" << QStringList{"172.16.102.7", "255.255.0"}
                                << QString() << language << QRect();
            row("not saved") << network << "m_confirm" << QStringList{"172.16.102.7", "255.255.0.0"}
                             << settings << language << QRect();
            row("not written") << network << "m_dhcpMode" << none << "/app/bin/netsettings.sh" << language
                               << QRect();
        }
    }
    void overThePanel() {
        QFETCH(int, screen);
        QFETCH(QString, button);
        QFETCH(QStringList, typed);
        QFETCH(QString, blocked);
        QFETCH(int, language);
        QFETCH(QRect, onPanel);
        ControllerFixture f;
        f.start();
        f.afterIntro();
        f.controller->setLanguageNoSave(static_cast<AppController::LANGUAGE_T>(language));
        f.controller->move(100, 60);
        QVERIFY(f.switchTo(screen));
        if (button == QLatin1String("alarmServiceReset")) {
            f.db()->setActiveReminders({AppDatabase::ACTIVE_ALARMS_T{201}}); // the maintenance reminder
            QCoreApplication::processEvents();
        }
        const QString blockedPath = f.root.devicePath(blocked);
        const auto unblock = qScopeGuard([&] {
            if (!blocked.isEmpty())
                QDir(blockedPath).removeRecursively();
        });
        if (!blocked.isEmpty()) {
            QFile::remove(blockedPath);
            QVERIFY(QDir().mkpath(blockedPath + QStringLiteral("/in-the-way")));
        }
        if (!typed.isEmpty()) {
            choose(f, "m_dhcpMode", int(AppDatabase::DHCP_MODE_T::StaticAddress));
            f.controller->findChild<QLineEdit*>(QStringLiteral("m_staticIpAddress"))->setText(typed[0]);
            f.controller->findChild<QLineEdit*>(QStringLiteral("m_subnetMask"))->setText(typed[1]);
        }

        // A warning follows an accepted change confirmation; the service questions are declined.
        const bool warning = onPanel.isNull();
        QList<QRect> placed;
        DialogAnswers answers(
            {}, warning ? DialogAnswers::Accept : DialogAnswers::Reject, [&](QDialog* dialog) {
                if (warning == (qobject_cast<QMessageBox*>(dialog) != nullptr))
                    placed << dialog->geometry().translated(-f.controller->geometry().topLeft());
            });
        if (button == QLatin1String("m_dhcpMode"))
            choose(f, "m_dhcpMode", int(AppDatabase::DHCP_MODE_T::DhcpClient));
        else
            f.controller->findChild<QPushButton*>(button)->click();
        QTRY_COMPARE_WITH_TIMEOUT(placed.size(), 1, testsupport::ANSWER_WAIT_MS);
        if (!warning) {
            QCOMPARE(placed[0], onPanel);
            return;
        }
        QCOMPARE(placed[0].center(), theme::kPanelRect.center());
        QVERIFY2(theme::kPanelRect.contains(placed[0]), qPrintable(answers.seen.join(QStringLiteral(", "))));
    }

    void fixedTextsAtEveryShowing() {
        ConfirmationDialog dialog(QStringLiteral("Other title"), QStringLiteral("Other text"),
                                  theme::kPopupRect);
        dialog.show();
        QCOMPARE(labels(dialog)[0]->text(), QStringLiteral("CONFIRMATION"));
        QCOMPARE(labels(dialog)[1]->text(), QUESTION);
        QCOMPARE(button(dialog, QDialogButtonBox::Ok)->text(), QStringLiteral("Confirm"));
        QCOMPARE(button(dialog, QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        dialog.hide();

        QTranslator french;
        QVERIFY(french.load(QStringLiteral("QuellmarkGyroApp_fr"), QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&french);
        QCOMPARE(labels(dialog)[0]->text(), QStringLiteral("CONFIRMATION")); // until the next showing
        dialog.show();
        QCOMPARE(button(dialog, QDialogButtonBox::Ok)->text(), QStringLiteral("Confirmer"));
        QCOMPARE(button(dialog, QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
        QVERIFY(labels(dialog)[1]->text().startsWith(QStringLiteral("Voulez-vous")));
        QCoreApplication::removeTranslator(&french);
    }

    void result_data() {
        QTest::addColumn<int>("button"); // QDialogButtonBox::NoButton: Escape
        QTest::addColumn<int>("result");
        QTest::newRow("confirm") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
        QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
        QTest::newRow("escape") << int(QDialogButtonBox::NoButton) << int(QDialog::Rejected);
    }
    void result() {
        QFETCH(int, button);
        QFETCH(int, result);
        ConfirmationDialog dialog(QString(), QString(), theme::kPopupRect);
        QTimer::singleShot(0, &dialog, [&] {
            probes::answer(&dialog, static_cast<QDialogButtonBox::StandardButton>(button));
        });
        QCOMPARE(dialog.exec(), result);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(tst_ConfirmationDialog)
#include "tst_ConfirmationDialog.moc"
