#include "ScreenshotRig.h"

#include "Animations.h"
#include "BacklightDriver.h"
#include "BatteryDiscovery.h"
#include "DatabaseService.h"
#include "RecordingGyroLink.h"
#include "SandboxRoot.h"
#include "ScreenCatalog.h"
#include "ScreenFonts.h"
#include "SettingsFile.h"
#include "Theme.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QPixmap>
#include <QWindow>

#include <cmath>

namespace {

constexpr int EXPOSE_WAIT_MS = 30000; // an X server shows the window at once, a busy one within seconds
constexpr unsigned short COMPATIBLE_VERSION = 0x0A09; // 10.9
constexpr quint8 CHOSEN_BATTERY = 3;                  // an NMEA 2000 battery's source address
constexpr double SWELL_PERIOD_SAMPLES = 80;           // 8 s at the gyro's 10 Hz roll
constexpr double FREE_ROLL_DEGREES = 11;
constexpr double STABILISED_ROLL_DEGREES = 3;
const QColor STABILISING_COLOUR(6, 167, 226);

// The languages by code, in the controller's order; English needs no translation file.
const std::pair<const char*, AppController::LANGUAGE_T> LANGUAGE_CODES[] = {
    {"en", AppController::LANGUAGE_ENGLISH},    {"fr", AppController::LANGUAGE_FRENCH},
    {"es", AppController::LANGUAGE_SPANISH},    {"it", AppController::LANGUAGE_ITALIAN},
    {"pt", AppController::LANGUAGE_PORTUGUESE}, {"ja", AppController::LANGUAGE_JAPANESE},
    {"zh", AppController::LANGUAGE_CHINESE}};

/// The corners of a window's picture where the window's own background shows: the application palette's
/// light window colour, which nothing on the dark display draws, so it shows only where a dialog's
/// rounded picture leaves the window bare. A corner where the window is transparent shows the panel.
QStringList bareCorners(const QWidget* window, const QImage& image) {
    const QRgb bare = QApplication::palette(window).color(QPalette::Window).rgb();
    const QPoint corners[] = {
        {0, 0}, {image.width() - 1, 0}, {0, image.height() - 1}, {image.width() - 1, image.height() - 1}};
    QStringList found;
    for (const QPoint& corner : corners) {
        const QRgb pixel = image.pixel(corner);
        if (qAlpha(pixel) == 255 && qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == bare)
            found << QStringLiteral("%1 shows its bare window background at its corner (%2, %3)")
                         .arg(QString::fromLatin1(window->metaObject()->className()))
                         .arg(corner.x())
                         .arg(corner.y());
    }
    return found;
}

/// Forgets every font engine and the glyphs it cached. A glyph cache settles how finely it places glyphs
/// by the first glyph it draws, so a text's pixels would depend on what earlier shots drew, and on whether
/// Qt had let go of an engine nobody used meanwhile. Taking a font out of the font database empties Qt's
/// font cache.
void forgetFontEngines() {
    const int handle = QFontDatabase::addApplicationFont(
        QString::fromLatin1(theme::kFaceResources[static_cast<std::size_t>(theme::Face::Regular)]));
    QFontDatabase::removeApplicationFont(handle);
}

} // namespace

testsupport::SandboxRoot& ScreenshotRig::sandbox() {
    static testsupport::SandboxRoot root;
    return root;
}

QList<ScreenshotRig::Language> ScreenshotRig::languages() {
    QList<Language> found;
    for (const auto& [code, id] : LANGUAGE_CODES) {
        const QString name = QString::fromLatin1(code);
        if (id == AppController::LANGUAGE_ENGLISH ||
            QFile::exists(QStringLiteral(":/translations/QuellmarkGyroApp_%1.qm").arg(name)))
            found.append({name, id});
    }
    return found;
}

ScreenshotRig::ScreenshotRig(Mode mode, const Language& language)
    : m_mode(mode), m_language(language), m_store(std::make_unique<VUZO::DatabaseService>()) {
    forgetFontEngines();
    QApplication::setFont(ui::font(theme::Face::Regular, theme::text::kApplication)); // as the program does
    testsupport::SandboxRoot& root = sandbox();
    root.installQuietStandIns();
    QFile::remove(SettingsFile::defaultPath()); // each shot starts from the defaults
    root.writeFile("/sys/class/pwm/pwmchip2/pwm0/duty_cycle", "");
    m_backlight = std::make_unique<VUZO::BacklightDriver>();
    start();
}

void ScreenshotRig::restart() {
    settle(); // what the old controller still has to write reaches the settings file
    m_controller.reset();
    start();
}

void ScreenshotRig::start() {
    AppController::Dependencies deps;
    deps.store = m_store.get();
    // The data model's clock stands still: a battery's state of charge stays fresh however long a shot
    // takes (the service page waits 5 s for the enclosure's row, as long as a state of charge stays fresh).
    deps.clock = [] { return qint64(0); };
    deps.backlight = m_backlight.get();
    deps.screens = std::make_shared<ScreenCatalog>();
    deps.networkStepPauseMs = 0;
    deps.networkedAddress = [] { return QStringLiteral("172.16.102.1"); }; // the DHCP server's own
    deps.gyroLink = [](GyroLinkHost* host) {
        return std::make_unique<testsupport::RecordingGyroLink>(host->getDatabase());
    };
    m_controller = std::make_unique<AppController>(std::move(deps));
    m_controller->resize(theme::kPanelSize);
    m_controller->setLanguageNoSave(m_language.id);

    AppDatabase* model = db();
    model->setAppIsNightMode(m_mode == Mode::Night);
    model->setGyroVersion(COMPATIBLE_VERSION);
    model->setGyroModelString(QStringLiteral("QXX40"));
    setGyro(AppDatabase::GYROOPMODE_T::StabiliseOn, 100);
    model->setBatteryDisplayed(1);
    showStateOfCharge(87);

    // On screen before anything is drawn: the roll value keeps pictures of its texts, taken only while
    // its window is on screen, which an X server reports when it gets round to it.
    m_controller->show();
    QElapsedTimer waited;
    waited.start();
    while (!m_controller->windowHandle()->isExposed() && waited.elapsed() < EXPOSE_WAIT_MS)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    // The end of the intro, done at once: the gauge with the menu bar, the battery and the buttons.
    m_controller->AnimateGotoMainScreen();
    settle();
    setRoll(4.3); // the gauge shows the roll that arrives while it is the current screen
}

ScreenshotRig::~ScreenshotRig() {
    m_controller.reset();
    m_backlight.reset();
    m_store.reset();
    for (const Blocked& blocked : m_blocked) {
        QDir(blocked.path).removeRecursively();
        QFile file(blocked.path);
        if (blocked.content && file.open(QIODevice::WriteOnly))
            file.write(*blocked.content);
    }
}

void ScreenshotRig::blockFile(const QString& path) {
    Blocked blocked{path, std::nullopt};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        blocked.content = file.readAll();
    file.close();
    QFile::remove(path);
    QDir().mkpath(path + QStringLiteral("/in-the-way"));
    m_blocked.push_back(blocked);
}

void ScreenshotRig::settle() {
    QCoreApplication::processEvents();
    testsupport::finishRunningAnimations(m_controller.get());
    QCoreApplication::processEvents();
}

QImage ScreenshotRig::screen(AppController::SCREENID_T id) {
    m_controller->setScreen(id);
    return panel();
}

QImage ScreenshotRig::panel() {
    settle();
    return grab(m_controller.get());
}

QImage ScreenshotRig::grab(QWidget* widget) {
    if (m_inspector)
        m_inspector(widget);
    const QImage image = widget->grab().toImage();
    if (widget->isWindow() && widget != m_controller.get())
        m_faults += bareCorners(widget, image);
    return image;
}

void ScreenshotRig::setGyro(AppDatabase::GYROOPMODE_T mode, unsigned int speedPercent) {
    db()->setGyroOperationalMode(mode);
    db()->setGyroMotorSpeedPercent(speedPercent);
}

void ScreenshotRig::setRoll(double degrees) {
    db()->setBoatRollAngle(degrees);
}

void ScreenshotRig::showVoltage(float volts, unsigned int segments) {
    db()->setBatterySourceAddress(AppDatabase::BATTERY_VOLTAGE_MONITORING);
    db()->setGyroBatteryIconSegments(segments);
    db()->setGyroECUP(volts);
}

void ScreenshotRig::showStateOfCharge(quint8 percent) {
    db()->setBatterySourceAddress(CHOSEN_BATTERY);
    AppDatabase::NMEA_BATTERY_SOC soc;
    soc.soc = percent;
    db()->setNMEABatterySoc(soc);
    db()->setNMEABatteryIconSegments(BatteryDiscovery::getBatterySegments(percent));
    db()->setBatterySoc(percent);
}

void ScreenshotRig::raiseAlarm(quint16 code) {
    db()->setActiveAlarms(1, code, 0, 0, 0, 0);
}

void ScreenshotRig::fillAlarmHistory(const QList<QPair<quint16, quint16>>& faults) {
    for (int slot = 0; slot < faults.size(); ++slot)
        db()->addAlarmToHistory(faults.size(), faults[slot].first, slot, faults[slot].second);
}

void ScreenshotRig::feedRollGraph(int points, const std::function<bool(int)>& stabilising) {
    RollGraphHistory& history = m_controller->rollGraphHistory();
    int sample = 0;
    for (int point = 0; point < points; ++point) {
        const bool on = stabilising(point);
        const double amplitude = on ? STABILISED_ROLL_DEGREES : FREE_ROLL_DEGREES;
        for (int i = 0; i < RollGraphHistory::kDecimation; ++i, ++sample) {
            const double roll =
                amplitude * std::sin(sample * 2 * M_PI / SWELL_PERIOD_SAMPLES) + 0.4 * std::sin(sample * 1.3);
            history.UpdateGraphData(roll, on ? STABILISING_COLOUR : QColor(Qt::white));
        }
    }
}
