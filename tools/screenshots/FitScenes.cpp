#include "FitScenes.h"

#include "ErrorText.h"
#include "RemoteStartShots.h"
#include "ScreenshotRig.h"

#include <QList>
#include <QPair>

namespace {

constexpr quint16 RUN_HOURS = 12345;   // the widest run hours the history shows
constexpr quint16 UNKNOWN_CODE = 9999; // a code the alarm table does not know

/// Each code of the alarm table in the pop-up over the gauge, alone: a reminder among the reminders,
/// any other code as the gyro's only active alarm; then a code the table does not know.
void popupWithEveryCode(ScreenshotRig& rig) {
    for (int row = 0; row < ErrorText::rowCount(); ++row) {
        const unsigned int code = ErrorText::codeAt(row);
        const bool reminder = ErrorText::getAlarmType(code) == ErrorText::ALARM_TYPE_REMINDER;
        AppDatabase::ACTIVE_ALARMS_T entry;
        entry.code = static_cast<quint16>(code);
        rig.db()->setActiveReminders(reminder ? QList<AppDatabase::ACTIVE_ALARMS_T>{entry}
                                              : QList<AppDatabase::ACTIVE_ALARMS_T>{});
        rig.db()->setActiveAlarms(reminder ? 0 : 1, reminder ? 0 : code, 0, 0, 0, 0);
        rig.screen(AppController::SCREENID_V2_GAUGE);
    }
    rig.db()->setActiveReminders({});
    rig.raiseAlarm(UNKNOWN_CODE);
    rig.screen(AppController::SCREENID_V2_GAUGE);
}

/// The alarm history holding every code of the alarm table, a full history at a time.
void historyWithEveryCode(ScreenshotRig& rig) {
    QList<QPair<quint16, quint16>> faults;
    for (int row = 0; row < ErrorText::rowCount(); ++row) {
        faults.append({static_cast<quint16>(ErrorText::codeAt(row)), RUN_HOURS});
        if (faults.size() == AppDatabase::HISTORY_SLOTS || row == ErrorText::rowCount() - 1) {
            rig.fillAlarmHistory(faults);
            rig.screen(AppController::SCREENID_V2_ALARMS);
            faults.clear();
        }
    }
}

} // namespace

const std::vector<FitScene>& fitScenes() {
    static const std::vector<FitScene> table{
        {"alarm-popup-every-code", popupWithEveryCode},
        {"alarm-history-every-code", historyWithEveryCode},
        {"remote-start-every-text", remoteStartEveryText},
    };
    return table;
}
