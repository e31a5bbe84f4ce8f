// AppController: display settings, language, backlight and gyro LED brightness.
#include "AppController.h"

#include "BacklightDriver.h"
#include "BacklightLevels.h"
#include "GyroLink.h"
#include "LedBrightnessThrottle.h"
#include "LimitedLog.h"
#include "SettingsFile.h"
#include "SettingsSaver.h"
#include "SyncBrightnessControllerBase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int MS_PER_MINUTE = 60000;

// Translation files of languages 1 to 6, in ":/translations".
constexpr std::array<const char*, 6> TRANSLATION_FILES{"QuellmarkGyroApp_fr.qm", "QuellmarkGyroApp_es.qm",
                                                       "QuellmarkGyroApp_it.qm", "QuellmarkGyroApp_pt.qm",
                                                       "QuellmarkGyroApp_ja.qm", "QuellmarkGyroApp_zh.qm"};

BacklightLevels::Row rowOf(bool night) {
    return night ? BacklightLevels::Row::Night : BacklightLevels::Row::Day;
}

} // namespace

// ---- Settings -------------------------------------------------------------------------------------

void AppController::readSettings() {
    qDebug() << "Reading settings.Quellmark";
    const SettingValues values = SettingsFile().read();
    for (const SettingRow& row : settings::kRows)
        if (values[row.setting].isValid() && row.save != SettingSave::Network)
            applySetting(row, values[row.setting]);
    m_settingsSaver->setSaved(values);
    // The display always starts in day mode.
    m_database->setAppIsNightMode(false);
    backlightLevelRefresh();
}

void AppController::applySetting(const SettingRow& row, const QVariant& value) {
    switch (row.setting) {
    case Setting::Language:
        m_language = value.toUInt();
        return;
    case Setting::DayBacklightIndex:
    case Setting::NightBacklightIndex: {
        const size_t r = row.setting == Setting::NightBacklightIndex ? 1 : 0;
        m_backlightIndex[r] = value.toInt();
        m_sliderValue[r] = BacklightLevels::percentFromLevel(value.toUInt());
        return;
    }
    case Setting::DeferEnclosureTimeoutSecs:
        m_deferEnclosureTimeoutSecs = value.toInt();
        return;
    case Setting::DhcpMode:
        qDebug() << "Read IP mode " << value.toInt() << " from settings";
        break;
    case Setting::MfdName:
        qDebug() << "Read '" << loggedText(value.toString());
        break;
    default:
        break;
    }
    if (row.storeKey)
        m_database->setItemFromVariant(*row.storeKey, value);
}

SettingValues AppController::currentSettingValues() const {
    SettingValues values;
    for (const SettingRow& row : settings::kRows)
        if (row.save == SettingSave::Display)
            values[row.setting] = settingValue(row);
    return values;
}

QVariant AppController::settingValue(const SettingRow& row) const {
    switch (row.setting) {
    case Setting::Language:
        return m_language;
    case Setting::BacklightTimeoutMins:
        return m_backlightTimeoutMins;
    case Setting::DayBacklightIndex:
        return m_backlightIndex[0];
    case Setting::NightBacklightIndex:
        return m_backlightIndex[1];
    case Setting::StaticIpAddress:
        return m_staticIpAddress;
    case Setting::SubnetMask:
        return m_subnetMask;
    default:
        break;
    }
    QVariant value;
    if (row.storeKey)
        m_database->getItemAsVariant(*row.storeKey, value);
    return value;
}

void AppController::writeSettings() {
    if (!m_settingsHeld)
        m_settingsSaver->save(currentSettingValues());
}

void AppController::flushSettings() {
    m_settingsSaver->flush();
}

void AppController::sliderUpdatedTimerTimeout() {
    writeSettings();
}

// ---- Language ---------------------------------------------------------------------------------------

void AppController::setLanguageNoSave(LANGUAGE_T language) {
    QCoreApplication::removeTranslator(&m_translator);
    m_language = language;
    if (language < LANGUAGE_FRENCH || language > LANGUAGE_CHINESE)
        return; // English: the program's own texts
    const QString file = QString::fromLatin1(TRANSLATION_FILES[static_cast<size_t>(language) - 1]);
    if (m_translator.load(file, QStringLiteral(":/translations"), QString(), QString()))
        QCoreApplication::installTranslator(&m_translator);
    else
        qWarning().noquote() << "Failed to load " + file;
}

void AppController::setLanguage(unsigned int language) {
    setLanguageNoSave(static_cast<LANGUAGE_T>(language));
    writeSettings();
    // Screens translate their texts when shown: show the current one again. While the intro still runs
    // there is none; a switch now would end the intro before it hands over and leave the display blank.
    // The remote-start test redraws its page itself (QEvent::LanguageChange): showing it again would
    // start the test afresh. Overlays and open dialogs redraw on that event too.
    if (!m_screens[SCREENID_V2_INTRO] && m_screenId != SCREENID_V2_REMOTE_START)
        setScreen(m_screenId);
}

// ---- Backlight --------------------------------------------------------------------------------------

void AppController::setBacklightScreenLevel(unsigned int percent) {
    const int row = m_nightRow ? 1 : 0;
    const int level = BacklightLevels::levelFromPercent(percent);
    m_sliderValue[row] = percent;
    // The file holds the level: a linked gyro's report of every LED brightness it sends leaves it alone.
    if (level != m_backlightIndex[row])
        m_sliderUpdatedTimer.start(); // one save for a whole drag
    m_backlightIndex[row] = level;
    backlightLevelRefresh();
    m_currentSyncController->BrightnessChangeConfirmation(static_cast<int>(percent));
}

int AppController::getBacklightScreenLevel() const {
    return m_backlightIndex[m_nightRow ? 1 : 0];
}

int AppController::getBacklightScreenLevelMax() const {
    return BacklightLevels::LEVEL_INDEX_MAX;
}

unsigned int AppController::getValueOfLcdSlider() const {
    return m_sliderValue[m_nightRow ? 1 : 0];
}

void AppController::setValueOfLcdSlider(unsigned int percent) {
    m_sliderValue[m_nightRow ? 1 : 0] = percent;
}

unsigned int AppController::getLcdSliderPercentageFromLevel(unsigned int level) const {
    return BacklightLevels::percentFromLevel(level);
}

unsigned int AppController::getLcdLevelFromPercentage(unsigned int percent) const {
    return static_cast<unsigned int>(BacklightLevels::levelFromPercent(percent));
}

unsigned int AppController::mapSliderToBackLight(unsigned int percent) const {
    return static_cast<unsigned int>(BacklightLevels::levelFromPercent(percent));
}

void AppController::backlightLevelRefresh() {
    const int level = m_backlightOff ? 0
                                     : BacklightLevels::driverLevel(rowOf(m_nightRow),
                                                                    m_backlightIndex[m_nightRow ? 1 : 0]);
    if (m_backlight)
        m_backlight->setDisplayLevel(level);
}

void AppController::backlightTimerRefresh() {
    m_backlightOff = false;
    backlightLevelRefresh();
    if (m_backlightTimeoutMins != 0)
        // Past what the timer can hold (24.8 days) the time-out is as good as never.
        m_backlightTimer.start(
            static_cast<int>(std::min<qint64>(static_cast<qint64>(m_backlightTimeoutMins) * MS_PER_MINUTE,
                                              std::numeric_limits<int>::max())),
            this);
    else
        m_backlightTimer.stop();
}

void AppController::backlightTimerTimeout() {
    m_backlightOff = true;
    m_backlightTimer.stop();
    backlightLevelRefresh();
}

void AppController::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_backlightTimer.timerId())
        backlightTimerTimeout();
}

bool AppController::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (m_backlightOff) {
            // The touch that wakes the screen is not handed to the screen under it.
            hide();
            backlightTimerRefresh();
            show();
        }
        backlightTimerRefresh();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// ---- Gyro LED brightness and the slider strategies ---------------------------------------------------

void AppController::setQxLedBrightness(int percent) {
    qDebug() << "Requesting LED Brighness Change to Gryo " << percent;
    m_gyroLink->requestGyroLedUpdate(static_cast<quint8>(percent));
    requestGyroInfo(); // the reply carries the LED brightness back
}

void AppController::SendThrottledLedBrightnessRequest(int percent) {
    m_ledThrottle->request(percent);
}

void AppController::ThrottleTimerTimeout() {
    m_ledThrottle->onTimeout();
}

int AppController::getQxLedBrightness() const {
    return m_confirmedLedBrightness;
}

void AppController::confirmQxLEDBrightnessPct(int percent) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, percent] { confirmQxLEDBrightnessPct(percent); }, Qt::QueuedConnection);
        return;
    }
    m_confirmedLedBrightness = percent;
    m_currentSyncController->QxLedBrightnessChangeConfirmation(percent);
}

void AppController::confirmSynchronizeBrightnessStateChange(bool on) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, on] { confirmSynchronizeBrightnessStateChange(on); }, Qt::QueuedConnection);
        return;
    }
    m_currentSyncController = on ? m_syncController.get() : m_unsyncController.get();
    emit onSyncBrightnessUIControllerChanged(m_currentSyncController);
}

void AppController::externalRequestLocalBacklightChange(unsigned int percent) {
    if (percent > 100) {
        qWarning() << "Display brightness request of" << percent << "% ignored (0 to 100)";
        return;
    }
    m_currentSyncController->ExternalBrightnessChangeRequest(static_cast<int>(percent));
}

void AppController::externalRequestQxLedChange(unsigned int percent) {
    // 255 would tell the gyro "no change", anything else above 100 a wrong level.
    if (percent > 100) {
        qWarning() << "LED brightness request of" << percent << "% ignored (0 to 100)";
        return;
    }
    m_currentSyncController->ExternalQxLedBrightnessChangeRequest(static_cast<int>(percent));
}

bool AppController::doesGyroHaveLEDs() {
    AppDatabase::GYROMODEL_T model{};
    return m_database && m_database->getGyroModel(model) && model == AppDatabase::GYROMODEL_T::ModelWithLeds;
}
