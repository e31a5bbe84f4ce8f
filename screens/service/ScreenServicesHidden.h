#pragma once
// Screen 6, the network service screen, reached only by holding the menu bar's settings button on the
// settings screen. A service engineer sets the display's gyro id (shown 1 to 10), switches the Modbus
// server where the MFD preferences allow it, and chooses how the display gets its address: it runs the
// DHCP server, it is a DHCP client, or it takes a static address and mask typed on the on-screen
// keyboard. Every change is confirmed first; a confirmed change of addressing or gyro id reboots the
// device 3 s after the network file has been written.
//
// Whether or not it is shown, the screen rewrites the network variable file for the stored mode when it
// is built (every start), and its status line watches for an address once a second (NoAddressWatchdog).
// The file is written by the controller's one writer from the stored settings, as for every other
// change; the network commands and the reboot run in the controller's device-command thread.
//
// The mode stored, the mode written and the mode shown come from one derivation: the mode the engineer
// confirmed, unless the MFD preferences make this gyro id the DHCP server or a client.

#include "AppDatabase.h"
#include "NoAddressWatchdog.h"

#include <QBasicTimer>
#include <QLabel>
#include <QRegularExpression>

#include <functional>
#include <memory>

class AppController;
class QComboBox;
namespace Ui {
class ScreenServicesHidden;
}

class ScreenServicesHidden : public QLabel {
    Q_OBJECT

public:
    explicit ScreenServicesHidden(AppController* controller);
    ~ScreenServicesHidden() override;

    /// Stores the typed static address and mask (both checked as IPv4 text before); "0.0.0.0" removes its
    /// key, so the MFD's default applies. The fields then show what is in effect. False when the settings
    /// file could not be written.
    bool writeNetworkSettings();
    /// Rewrites the network variable file for `mode` from the stored settings (what the two fields show
    /// once stored) and restarts the network, in the device-command thread; `done` then runs here with
    /// whether the file was written. False at once when a value the mode writes is not IPv4 text.
    bool reconfigureNetworkSettings(AppDatabase::DHCP_MODE_T mode, std::function<void(bool)> done = {});
    /// The examples shown with the two validation messages: the MFD's defaults, else the screen's own.
    QString getDefaultExampleIpAddressForMFD() const;
    QString getDefaultExampleSubnetMaskForMFD() const;
    /// Enables or disables the addressing-mode choice as the MFD's "modifiable" says; without the key it
    /// stays as it is.
    void updateIpComboFromMfdSettings();

public slots:
    /// Opens the on-screen keyboard for the focused field (asked for through Actions).
    void keyboard();

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onDHCPMode(int index);
    void onGyroIdChanged(int index);
    void onStaticIpConfirmEvent();
    void onModbusChanged(int index);

private:
    static const QRegularExpression& ipAddressRegularExpression();
    /// The mode the MFD preferences give gyro id `id` ("quellmark_id_as_server"), else `chosen`.
    AppDatabase::DHCP_MODE_T modeInEffect(AppDatabase::DHCP_MODE_T chosen, quint8 id) const;
    void drawLabels();
    /// The explanation of `mode`, or the static address controls.
    void showModeControls(AppDatabase::DHCP_MODE_T mode);
    void showStaticIpControls(bool show);
    void hideAllControls();
    void onDHCPModeConfirmed(AppDatabase::DHCP_MODE_T chosen);
    /// The notice that replaces the controls after a confirmed change: "Please Wait..." until the file is
    /// written, then "Rebooting..." too; both with `mode`, the addressing mode in effect after the reboot.
    void showRebootNotice(AppDatabase::DHCP_MODE_T mode, bool rebooting);
    /// A change that could not be made: says so and brings the controls back.
    void showFailure(const QString& text);
    QString modeName(AppDatabase::DHCP_MODE_T mode) const;
    bool confirmChange() const;
    bool fieldIsValid(const QString& text, const QString& title, const QString& help,
                      const QString& example) const;
    /// A modal warning with `text` (and `informative` below it) and an OK button.
    void warn(const QString& text, const QString& informative = QString()) const;
    void setModeChoice(AppDatabase::DHCP_MODE_T mode);
    quint8 storedGyroId() const;
    AppDatabase::DHCP_MODE_T storedMode() const;

    std::unique_ptr<Ui::ScreenServicesHidden> m_ui;
    AppController* m_controller;
    AppDatabase* m_database;
    AppDatabase::DHCP_MODE_T m_dhcpMode = AppDatabase::DHCP_MODE_T::DhcpServer;
    quint8 m_modbus = 0;
    bool m_changeApplied = false; ///< a confirmed change awaits its reboot: only the notice shows
    QBasicTimer m_statusTimer;
    QBasicTimer m_rebootTimer;
    NoAddressWatchdog m_watchdog;
};
