#pragma once
// Screen 10, the battery monitoring configuration: where the state of charge comes from (one of the
// NMEA 2000 batteries heard, voltage monitoring, or nothing), the cut-off threshold (10 to 30 %) and the
// chosen battery's measured charge. It reads the store at every showing (the list of batteries is the
// one heard then) and writes nothing until Continue, which stores the choice, clears the battery alert
// and returns to the gauge.

#include "AppDatabase.h"

#include <QLabel>
#include <QList>

#include <memory>

class AppController;
namespace Ui {
class BatteryMonitorConfig;
}

class BatteryMonitorConfig : public QLabel {
    Q_OBJECT

public:
    explicit BatteryMonitorConfig(AppController* controller);
    ~BatteryMonitorConfig() override;

    /// Everything from the store: texts, cut-off, the batteries heard and the stored choice.
    void updateScreen();
    /// The measured charge of the battery chosen in the list.
    void updateSelectedSocValue();
    /// The charge of the first battery heard with `sourceAddress`; SOC_NOT_AVAILABLE when none.
    quint8 getCurrentSoC(quint8 sourceAddress) const;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onCutOffSliderMoved(int value);
    void onBatterySelectionChanged(int index);
    void onContinueEvent();

private:
    void showCutOff();

    AppController* m_controller;
    AppDatabase* m_database;
    std::unique_ptr<Ui::BatteryMonitorConfig> m_ui;
    quint8 m_cutOff = AppDatabase::BATTERY_CUT_OFF_DEFAULT; ///< percent, always within the slider's range
    quint8 m_sourceAddress = AppDatabase::BATTERY_NONE_CHOSEN;
    QList<AppDatabase::DISCOVERED_BATTERIES_T> m_batteries; ///< as heard at the last showing
};
