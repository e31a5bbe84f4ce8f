#pragma once
// Screen 2, the settings: language, chart plotter (MFD), display brightness and, for a gyro with LEDs,
// the LED brightness and whether the two move together, the backlight time-out, temperature unit, side
// of the roll dial, day or night, and the flywheel's quiet or maximum speed.
//
// The screen keeps no settings of its own: every control writes through the data model or asks the
// controller, and the screen redraws from the store when shown and when a key it shows changes. Showing
// state never acts (widgets are set with their signals blocked); requests hang on the user's own signals.
// A confirmed change of MFD reconfigures the network in the controller's command thread and reboots: the
// screen shows the reboot notice at once and keeps nothing else on screen.

#include "AppDatabase.h"
#include "DatabaseService.h"

#include <QBasicTimer>
#include <QLabel>
#include <QMetaObject>

#include <memory>

class AppController;
class ISyncBrightnessUIController;
namespace Ui {
class ScreenSettingsV2;
}

class ScreenSettingsV2 : public QLabel {
    Q_OBJECT

public:
    explicit ScreenSettingsV2(AppController* controller);
    ~ScreenSettingsV2() override;

    /// Everything from the store: texts, looks, layout, brightness and its synchronisation controls.
    void updateScreen();
    /// The two flywheel speed buttons.
    void updateScreen_GyroSpeed();

    /// The time-out slider's position for stored minutes: 1, 15, 30 and 60 at their marks, anything
    /// else (0, never, included) at the end.
    static int timeoutPosition(unsigned int minutes);
    /// Where a released time-out slider settles: the stored minutes and the slider's position.
    struct TimeoutStop {
        int lastPosition; ///< positions up to here settle on this stop
        unsigned int minutes;
        int position;
    };
    static TimeoutStop timeoutStop(int releasedPosition);

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    void onDayNightEvent();
    void onTemperatureEvent();
    void onLanguageEvent(int index);
    void onRPM1Event();
    void onRPM2Event();
    void onDialEvent();
    void onMfdSelectionEvent(int index);
    void onSynchBrightnessChanged();
    void onBrightnessSliderMoved(int value);
    void onBrightnessSliderReleased();
    void onBrightnessSliderPressed();
    void onQxLedBrightnessSliderMoved(int value);
    void onQxLedBrightnessSliderReleased();
    void onQxLedBrightnessSliderPressed();
    void onTimerSliderMoved(int value);
    void onTimerValueChanged(int value);
    void onTimerSliderReleased();
    void SetSyncController(ISyncBrightnessUIController* controller);
    void onUpdateBrightnessSlider(int value);
    void onUpdateLedBrightnessSlider(int value);

private:
    /// Fills the language and MFD lists (once).
    void drawLabels();
    /// The language list's entry for the language in force.
    int shownLanguage() const;
    void updateLayout(bool withLedSlider);
    void showSynchBrightnessControls();
    void hideSynchBrightnessControls();
    void hideAllControls();
    void showAllControls();
    /// Applies a confirmed MFD choice: stores the addressing mode, rewrites the network file for it and
    /// reboots, or, when the file could not be written, puts the stored MFD and mode back, says so and
    /// comes back.
    void onMfdSelectionConfirmed(AppDatabase::DHCP_MODE_T mode);
    void onNetworkReconfigured(bool ok);
    void showNotice(const QString& html);
    void setTimeoutPosition(int position);

    AppController* m_controller;
    AppDatabase* m_database;
    std::unique_ptr<Ui::ScreenSettingsV2> m_ui;
    bool m_nightMode = true;
    int m_timerSliderPosition = 0; ///< the time-out slider's position the user last dragged to
    int m_mfdIndex = -1;           ///< the MFD list's entry for the stored MFD, restored on a cancel
    /// What a confirmed MFD change replaced, put back when the network file could not be written.
    struct MfdChoice {
        QString name;
        int index = -1;
        unsigned char mode = 0;
    };
    MfdChoice m_beforeMfdChange;
    QBasicTimer m_rebootTimer;
    bool m_applyingMfdChange = false; ///< from the confirmation on: only the notice shows
    ISyncBrightnessUIController* m_syncController = nullptr;
    QMetaObject::Connection m_brightnessConfirmed;
    QMetaObject::Connection m_ledBrightnessConfirmed;
};
