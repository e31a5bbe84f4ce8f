#pragma once
// A controller as on the panel, offscreen at 800 x 480: built on a sandbox device root (whose device
// scripts only record their calls) with a gyro link that sends nothing, in one language and in day or
// night mode, after the intro with the overlays in place, and with the store as a running gyro leaves
// it: a few degrees of roll, stabilising, batteries. What it draws depends neither on the time a shot
// takes (the data model's clock stands still, so a battery's state of charge never grows stale), nor on
// when an X server shows the window (the rig waits for it), nor on what an earlier rig drew (every rig
// starts with fresh font engines, whose glyph caches keep what they drew first). The screenshot tool and
// the screens' benchmark build their pictures and timings on it; what a picture needs beyond that it sets
// through db().

#include "AppController.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace testsupport {
class SandboxRoot;
}
namespace VUZO {
class BacklightDriver;
class DatabaseService;
} // namespace VUZO

class ScreenshotRig {
public:
    enum class Mode { Day, Night };
    /// A language the display can show: its code ("en", "fr", ...) and the controller's number.
    struct Language {
        QString code;
        AppController::LANGUAGE_T id;
    };
    /// English and every language with a translation file in the resources.
    static QList<Language> languages();

    ScreenshotRig(Mode mode, const Language& language);
    ~ScreenshotRig();
    ScreenshotRig(const ScreenshotRig&) = delete;
    ScreenshotRig& operator=(const ScreenshotRig&) = delete;

    AppController* controller() const { return m_controller.get(); }
    AppDatabase* db() const { return m_controller->getDatabase(); }

    /// Switches to screen `id` as the menu would and returns the panel as the crew sees it.
    QImage screen(AppController::SCREENID_T id);
    /// The panel as it is now, once queued switches, repaints and running animations are done.
    QImage panel();
    /// `widget` (the panel, or a dialog over it) as it is now; the inspector sees it first. Shots grab
    /// through here, so that the text-fit check measures every picture's texts.
    QImage grab(QWidget* widget);
    /// Called with each widget the rig grabs, before it is grabbed.
    void setInspector(std::function<void(QWidget*)> inspector) { m_inspector = std::move(inspector); }
    /// What the grabs found wrong with the windows over the panel: a corner where a dialog's window shows
    /// its own light background (the wedges a rounded picture leaves bare), one line each.
    QStringList faults() const { return m_faults; }
    /// Runs queued events and brings every running animation of the controller to its end.
    void settle();
    /// The display as it comes back from a reboot: a new controller on the same store, reading the settings
    /// file the old one left, after the intro as at the start.
    void restart();

    /// The operational mode and the flywheel's speed as the gyro reports them.
    void setGyro(AppDatabase::GYROOPMODE_T mode, unsigned int speedPercent);
    void setRoll(double degrees);
    /// Battery by the gyro's voltage (segments as the gyro reports them).
    void showVoltage(float volts, unsigned int segments);
    /// Battery by an NMEA 2000 battery's state of charge (255: none heard).
    void showStateOfCharge(quint8 percent);
    void raiseAlarm(quint16 code);
    /// The gyro's fault history as it reports it: {code, run hours}, the oldest first.
    void fillAlarmHistory(const QList<QPair<quint16, quint16>>& faults);
    /// Feeds the roll graph's history `points` stored points of a boat in a swell, as the gyro link does
    /// (six roll samples each): a large roll while not stabilising, a small one where `stabilising(point)`.
    void feedRollGraph(int points, const std::function<bool(int)>& stabilising);
    /// A folder in the way of the file at `path` (in the sandbox root) until the rig ends: writing the file
    /// fails, as on a broken disk. The file is put back as it was.
    void blockFile(const QString& path);

private:
    static testsupport::SandboxRoot& sandbox();
    void start();
    Mode m_mode;
    Language m_language;
    std::unique_ptr<VUZO::DatabaseService> m_store;
    std::unique_ptr<VUZO::BacklightDriver> m_backlight;
    std::unique_ptr<AppController> m_controller;
    std::function<void(QWidget*)> m_inspector;
    QStringList m_faults;
    struct Blocked {
        QString path;
        std::optional<QByteArray> content; ///< the file that stood there, if any
    };
    std::vector<Blocked> m_blocked;
};
