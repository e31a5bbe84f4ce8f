// The confirmation dialog: its layout in the pop-up's rectangle, its place over the panel wherever the
// panel's window lies, the fixed texts at every showing in the language of that moment, and what exec()
// returns for Confirm, Cancel and Escape.
#include "ConfirmationDialog.h"
#include "ControllerFixture.h"
#include "HelmPanelResources.h"
#include "ScreenProbes.h"
#include "Theme.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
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

    // Each caller's dialog lies on the pop-up's rectangle of the panel, also where the panel's window is
    // not at the screen's origin (a window manager's placing; the offscreen platform keeps a frame's
    // margin): a dialog placed in screen coordinates lay beside the pop-up's border, which showed twice.
    void overThePanel_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("button");
        QTest::newRow("alarm pop-up, service reminder")
            << int(AppController::SCREENID_V2_GAUGE) << "alarmServiceReset";
        QTest::newRow("service page, service reminder")
            << int(AppController::SCREENID_V2_SERVICE_MAIN) << "m_resetRunHours";
        QTest::newRow("service advanced, remote-start question")
            << int(AppController::SCREENID_V2_SERVICE_ADVANCED) << "m_remoteStartTest";
    }
    void overThePanel() {
        QFETCH(int, screen);
        QFETCH(QString, button);
        ControllerFixture f;
        f.start();
        f.afterIntro();
        f.controller->move(100, 60);
        QVERIFY(f.switchTo(screen));
        if (button == QLatin1String("alarmServiceReset")) {
            f.db()->setActiveReminders({AppDatabase::ACTIVE_ALARMS_T{201}}); // the maintenance reminder
            QCoreApplication::processEvents();
        }
        QRect onPanel;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ConfirmationDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            onPanel = dialog->geometry().translated(-f.controller->geometry().topLeft());
            dialog->reject();
        });
        f.controller->findChild<QPushButton*>(button)->click();
        QCOMPARE(onPanel, theme::kPopupRect);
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
