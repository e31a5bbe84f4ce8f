// The alarm history on the real controller: the rows rebuilt from the data model's history (highest slot
// first, empty slots skipped, one row per stored fault), the kind words and captions, the message when no
// row is there, notifications only while shown, and the clear confirmation with and without rows.
#include "ControllerFixture.h"
#include "ListDelegate.h"
#include "MenuWidgetV2.h"
#include "ScreenAlarmsV2.h"
#include "ScreenProbes.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using Slots = QList<int>; // codes by slot, 255 for an empty one
constexpr int EMPTY = 255;

struct History {
    ScreenAlarmsV2* screen;
    QListWidget* list;
    QLabel* message;
};

History historyOf(ControllerFixture& f) {
    auto* screen =
        qobject_cast<ScreenAlarmsV2*>(f.controller->getScreenWidget(AppController::SCREENID_V2_ALARMS));
    return {screen, screen->findChild<QListWidget*>(QStringLiteral("m_alarmListWidget")),
            screen->findChild<QLabel*>(QStringLiteral("noStoredFaultsMessage"))};
}

/// The gyro's report: `count` in use, slot i holding codes[i] with 100 + i run hours.
void report(ControllerFixture& f, unsigned int count, const Slots& codes) {
    for (int slot = 0; slot < codes.size(); ++slot)
        f.db()->addAlarmToHistory(count, codes[slot], slot, 100 + slot);
    if (codes.isEmpty())
        f.db()->addAlarmToHistory(count, 0, 0, 0);
}

QStringList rowCodes(const History& h) {
    QStringList codes;
    for (int row = 0; row < h.list->count(); ++row)
        codes << h.list->item(row)->data(ListDelegate::CodeRole).toString();
    return codes;
}

QList<QWidget*> confirmationParts(const History& h) {
    QList<QWidget*> parts;
    for (const char* name :
         {"m_clearBackground", "m_clearTitle", "m_clearMessage", "m_clearYes", "m_clearNo"})
        parts << h.screen->findChild<QWidget*>(QLatin1String(name));
    return parts;
}

bool confirmationShown(const History& h) {
    for (QWidget* part : confirmationParts(h))
        if (!part->isVisibleTo(h.screen))
            return false;
    return true;
}

} // namespace

class tst_ScreenAlarmsV2 : public QObject {
    Q_OBJECT

private slots:
    void rebuild_data() {
        QTest::addColumn<unsigned int>("count");
        QTest::addColumn<Slots>("codes");
        QTest::addColumn<QStringList>("rows"); // codes, top to bottom
        QTest::newRow("no history") << 0u << Slots{} << QStringList{};
        QTest::newRow("highest slot first") << 3u << Slots{7, 133, 201} << QStringList{"201", "133", "7"};
        QTest::newRow("empty slot skipped") << 3u << Slots{7, EMPTY, 97} << QStringList{"97", "7"};
        QTest::newRow("slots beyond the count unread") << 2u << Slots{7, 133, 201} << QStringList{"133", "7"};
        QTest::newRow("every slot in use empty") << 2u << Slots{EMPTY, EMPTY} << QStringList{};
    }
    void rebuild() {
        QFETCH(unsigned int, count);
        QFETCH(Slots, codes);
        QFETCH(QStringList, rows);
        ControllerFixture f;
        f.start();
        f.afterIntro();
        const History h = historyOf(f);
        // A longer history first: the rebuild replaces every row of it.
        report(f, 5, {105, 105, 105, 105, 105});
        QVERIFY(f.switchTo(AppController::SCREENID_V2_ALARMS));
        QCOMPARE(h.list->count(), 5);
        QVERIFY(!h.message->isVisibleTo(h.screen));

        for (int slot = 0; slot < 5; ++slot)
            f.db()->addAlarmToHistory(count, slot < codes.size() ? codes[slot] : EMPTY, slot, 100 + slot);
        QCOMPARE(rowCodes(h), rows);
        QCOMPARE(h.message->isVisibleTo(h.screen), rows.isEmpty()); // also when every slot was empty
        if (rows.isEmpty())
            QCOMPARE(probes::plainText(h.message), QStringLiteral("No Alarm History"));
    }

    void rowRoles_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("description");
        QTest::newRow("general alarm") << 7 << " Alarm"
                                       << "SEAWATER PUMP FAULT";
        QTest::newRow("critical alarm") << 19 << " Alarm"
                                        << "ANGLE SENSOR FAULT";
        QTest::newRow("reminder") << 201 << " Reminder"
                                  << "MAINTENANCE REMINDER";
        QTest::newRow("power notice") << 97 << " Notice"
                                      << "AC POWER LOW";
        QTest::newRow("info notice") << 105 << " Notice"
                                     << "HEATER ON";
        QTest::newRow("warning") << 137 << " Warning"
                                 << "VACUUM SENSOR FAULT";
        QTest::newRow("latch warning") << 133 << " Warning"
                                       << "LATCH MECH WARNING";
        QTest::newRow("unknown code") << 999 << " Alarm"
                                      << "Fault";
        QTest::newRow("line break painted as one") << 117 << " Alarm"
                                                   << "ENCLOSURE PRESSURE RANGE HIGH\nALWAYS ENABLED";
    }
    void rowRoles() {
        QFETCH(int, code);
        QFETCH(QString, kind);
        QFETCH(QString, description);
        ControllerFixture f;
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_ALARMS));
        f.db()->addAlarmToHistory(1, code, 0, 1234);
        const QListWidgetItem* row = historyOf(f).list->item(0);
        QVERIFY(row);
        QCOMPARE(row->data(Qt::DisplayRole).toString(), kind);
        QCOMPARE(row->data(ListDelegate::CodeCaptionRole).toString(), QStringLiteral("Code: "));
        QCOMPARE(row->data(ListDelegate::CodeRole).toString(), QString::number(code));
        QCOMPARE(row->data(ListDelegate::RunHoursCaptionRole).toString(), QStringLiteral("Run Hours: "));
        QCOMPARE(row->data(ListDelegate::RunHoursRole).toString(), QStringLiteral("1234"));
        QCOMPARE(row->data(ListDelegate::DescriptionRole).toString(), description);
        QVERIFY(!row->data(ListDelegate::ServiceCodeRole).isValid()); // no code of the table has one
        QCOMPARE(historyOf(f).list->sizeHintForRow(0), ListDelegate::ROW_SIZE.height());
    }

    void onlyWhileShown() {
        ControllerFixture f;
        f.start();
        f.afterIntro();
        const History h = historyOf(f);
        QVERIFY(f.switchTo(AppController::SCREENID_V2_SETTINGS));
        report(f, 2, {7, 133});
        QCOMPARE(h.list->count(), 0);
        QVERIFY(f.switchTo(AppController::SCREENID_V2_ALARMS));
        QCOMPARE(rowCodes(h), (QStringList{"133", "7"}));
    }

    void clearConfirmation_data() {
        QTest::addColumn<unsigned int>("count");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("requests");
        QTest::newRow("no rows: nothing to ask") << 0u << "" << false << 0;
        QTest::newRow("yes") << 2u << "m_clearYes" << true << 1;
        QTest::newRow("no") << 2u << "m_clearNo" << true << 0;
    }
    void clearConfirmation() {
        QFETCH(unsigned int, count);
        QFETCH(QString, answer);
        QFETCH(bool, shown);
        QFETCH(int, requests);
        ControllerFixture f;
        f.start();
        f.afterIntro();
        const History h = historyOf(f);
        report(f, count, count ? Slots{7, 133} : Slots{});
        QVERIFY(f.switchTo(AppController::SCREENID_V2_ALARMS));
        emit qobject_cast<MenuWidgetV2*>(f.controller->getMenuBar()->widget())->clearAlarms();
        QCOMPARE(confirmationShown(h), shown);
        if (!shown)
            return;
        QTest::mouseClick(h.screen->findChild<QPushButton*>(answer), Qt::LeftButton);
        for (QWidget* part : confirmationParts(h))
            QVERIFY(!part->isVisibleTo(h.screen));
        QCOMPARE(f.link->calls().count(QStringLiteral("historyclear")), requests);
        QCOMPARE(h.list->count(), 2); // the rows go when the gyro's answer empties the history
    }
};

QTEST_MAIN(tst_ScreenAlarmsV2)
#include "tst_ScreenAlarmsV2.moc"
