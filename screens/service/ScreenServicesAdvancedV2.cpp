#include "ScreenServicesAdvancedV2.h"

#include "AppController.h"
#include "ConfirmationDialog.h"
#include "ServiceTexts.h"
#include "SvgPixmap.h"
#include "Theme.h"
#include "ui_ScreenServicesAdvancedV2.h"

#include <QDebug>
#include <QSignalBlocker>
#include <QTimerEvent>

#include <array>
#include <initializer_list>

namespace {

const QString MENU_BACKGROUND = QStringLiteral(":/V2/dark/background_menu.svg");
constexpr int LATCH_LOCK_MS = 1000;
constexpr int LOGGER_RESULT_MS = 5000;
constexpr int ENGAGE_LATCH_REFRESH_MS = 1000;
constexpr int LABEL_PX = 20;
constexpr quint8 LOGGER_READY = 0;
constexpr quint8 LOGGER_IN_PROGRESS = 1;
constexpr quint8 LOGGER_FAILED = 2;
constexpr quint8 NO_CONTROL_BOX = 3;
constexpr unsigned char HIGHEST_LATCH_STATE = 2; // above: the latch is not reported
constexpr unsigned char WRITE_DATA_LOG = 1;
constexpr auto MODEL_WITH_LATCH_COUNTERS = AppDatabase::GYROMODEL_T::ModelWithLeds;

const QString CHECK_BOX_ON =
    QStringLiteral("QCheckBox::indicator {width: 50px;height: 50px;}"
                   "QCheckBox::indicator:unchecked {image: url(:/overlays/checkbox_unchecked.png);}"
                   "QCheckBox::indicator:checked {image: url(:/overlays/checkbox_checked.png);}");
const QString CHECK_BOX_OFF =
    QStringLiteral("QCheckBox::indicator {width: 50px;height: 50px;}"
                   "QCheckBox::indicator:unchecked {image: url(:/overlays/checkbox_unchecked_disabled.png);}"
                   "QCheckBox::indicator:checked {image: url(:/overlays/checkbox_checked_disabled.png);}");

QString logButtonStyle(const char* picture) {
    return QStringLiteral(
               "QPushButton {image: url(:/overlays/%1); width: 25px; height: 25px; border-width: 0px; "
               "border-radius: 0px;}")
        .arg(QLatin1String(picture));
}
const QString LOG_BUTTON_READY = logButtonStyle("checkbox_unchecked.png");
const QString LOG_BUTTON_IN_PROGRESS = logButtonStyle("checkbox_checked_disabled.png");
const QString LOG_BUTTON_CREATED = logButtonStyle("checkbox_checked.png");
const QString LOG_BUTTON_FAILED = logButtonStyle("red_cross.png");

const QString TOOL_BUTTON_STYLE = QStringLiteral(
    "QPushButton {background-color: #808184;color: #FFFFFF;font-size: 20px;border-radius: 3px;}");

// A box the engineer may use when the gyro allows overrides, else "N/A" in its place.
void showOverride(QCheckBox* box, QLabel* notAvailable, bool available) {
    box->setStyleSheet(available ? CHECK_BOX_ON : CHECK_BOX_OFF);
    box->setEnabled(available);
    box->setVisible(available);
    notAvailable->setVisible(!available);
}

void reflect(QCheckBox* box, bool checked) {
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

} // namespace

ScreenServicesAdvancedV2::ScreenServicesAdvancedV2(AppController* controller)
    : QLabel(controller), m_ui(std::make_unique<Ui::ScreenServicesAdvancedV2>()), m_controller(controller),
      m_database(controller->getDatabase()) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_ui->setupUi(this);
    m_database->getGyroIsOverrideAvailable(m_overrideAvailable);
    connect(m_database, &AppDatabase::onNotify, this, &ScreenServicesAdvancedV2::onDatabaseNotify);
    m_controller->requestGyroModelString();
    m_controller->requestGyroInfo();

    m_latchTimer.setSingleShot(true);
    m_loggerTimer.setSingleShot(true);
    connect(&m_latchTimer, &QTimer::timeout, this, &ScreenServicesAdvancedV2::uncheckLatchCheckBox);
    connect(&m_loggerTimer, &QTimer::timeout, this, &ScreenServicesAdvancedV2::canLoggerResultTimedout);
    // Taps only: a box set to show the gyro's state sends nothing.
    connect(m_ui->m_brakeOverride, &QCheckBox::clicked, this,
            &ScreenServicesAdvancedV2::onBrakeOverrideClicked);
    connect(m_ui->m_glycolOverride, &QCheckBox::clicked, this,
            &ScreenServicesAdvancedV2::onGlycolOverrideClicked);
    connect(m_ui->m_seawaterOverride, &QCheckBox::clicked, this,
            &ScreenServicesAdvancedV2::onSeawaterOverrideClicked);
    connect(m_ui->m_engageLatch, &QCheckBox::clicked, this, &ScreenServicesAdvancedV2::onEngageLatchClicked);
    connect(m_ui->m_latchIncursionOverride, &QCheckBox::clicked, this,
            &ScreenServicesAdvancedV2::onLatchIncursionOverrideClicked);
    connect(m_ui->m_triggerLogs, &QPushButton::pressed, this,
            &ScreenServicesAdvancedV2::onTriggerLogsBtnPressed);
    connect(m_ui->m_remoteStartTest, &QPushButton::clicked, this,
            &ScreenServicesAdvancedV2::onRemoteStartTestClicked);
    m_ui->m_remoteStartTest->setStyleSheet(TOOL_BUTTON_STYLE);
    m_engageLatchRefresh.start(ENGAGE_LATCH_REFRESH_MS, this);
    setPixmap(ui::svgPixmap(MENU_BACKGROUND, theme::kPanelSize));
}

ScreenServicesAdvancedV2::~ScreenServicesAdvancedV2() = default;

void ScreenServicesAdvancedV2::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_engageLatchRefresh.timerId())
        updateEngageLatch();
}

void ScreenServicesAdvancedV2::showEvent(QShowEvent* event) {
    drawLabels();
    redraw();
    QLabel::showEvent(event);
}

void ScreenServicesAdvancedV2::drawLabels() {
    const std::pair<QLabel*, const char*> labels[] = {
        {m_ui->labelAngleCalibComp, QT_TRANSLATE_NOOP("ScreenSettingsV2", "Angle Calibration Complete")},
        {m_ui->infoLabel, QT_TRANSLATE_NOOP("ScreenSettingsV2", "Brake Override")},
        {m_ui->engageLatchLabel, QT_TRANSLATE_NOOP("ScreenSettingsV2", "Engage Latch")},
        {m_ui->infoLabel_2, QT_TRANSLATE_NOOP("ScreenSettingsV2", "Glycol Override")},
        {m_ui->infoLabel_3, QT_TRANSLATE_NOOP("ScreenSettingsV2", "Seawater Override")},
        {m_ui->infoLabel_4, QT_TRANSLATE_NOOP("ScreenSettingsV2", "Reset Latch Incursion Counts")},
        {m_ui->infoLabel_1_NA, QT_TRANSLATE_NOOP("ScreenSettingsV2", "N/A")},
        {m_ui->infoLabel_2_NA, QT_TRANSLATE_NOOP("ScreenSettingsV2", "N/A")},
        {m_ui->infoLabel_3_NA, QT_TRANSLATE_NOOP("ScreenSettingsV2", "N/A")},
        {m_ui->infoLabel_4_NA, QT_TRANSLATE_NOOP("ScreenSettingsV2", "N/A")},
    };
    for (const auto& [label, text] : labels)
        label->setText(service::caption(service::settingsText(text), LABEL_PX));
    m_ui->m_remoteStartTest->setText(tr("Remote start test"));
}

void ScreenServicesAdvancedV2::redraw() {
    bool compatible = true;
    m_database->getAppIsGyroCompatible(compatible);
    if (!compatible) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 m_ui->labelAngleCalibComp, m_ui->m_angleCalibComp, m_ui->m_brakeOverride,
                 m_ui->m_glycolOverride, m_ui->m_seawaterOverride, m_ui->m_latchIncursionOverride,
                 m_ui->engageLatchLabel, m_ui->m_engageLatch})
            w->hide();
        for (QWidget* w : {m_ui->infoLabel_1_NA, m_ui->infoLabel_2_NA, m_ui->infoLabel_3_NA})
            w->show();
        return;
    }
    m_database->getGyroIsOverrideAvailable(m_overrideAvailable);
    m_database->getGyroAngleCalibrationComplete(m_angleCalibrationComplete);

    m_ui->m_angleCalibComp->setStyleSheet(CHECK_BOX_OFF);
    reflect(m_ui->m_angleCalibComp, m_angleCalibrationComplete);
    m_ui->m_angleCalibComp->setEnabled(false);

    showOverride(m_ui->m_brakeOverride, m_ui->infoLabel_1_NA, m_overrideAvailable);
    showOverride(m_ui->m_glycolOverride, m_ui->infoLabel_2_NA, m_overrideAvailable);
    showOverride(m_ui->m_seawaterOverride, m_ui->infoLabel_3_NA, m_overrideAvailable);

    AppDatabase::GYROMODEL_T model{};
    m_database->getGyroModel(model);
    const bool incursionRow = model == MODEL_WITH_LATCH_COUNTERS;
    m_ui->infoLabel_4->setVisible(incursionRow);
    if (incursionRow) {
        showOverride(m_ui->m_latchIncursionOverride, m_ui->infoLabel_4_NA, m_overrideAvailable);
    } else {
        m_ui->m_latchIncursionOverride->hide();
        m_ui->infoLabel_4_NA->hide();
    }

    AppDatabase::GYROBRAKESERVICE_T brake{};
    AppDatabase::GYROGLYCOLPUMPSERVICE_T glycol{};
    AppDatabase::GYROSEAWATERPUMPSERVICE_T seawater{};
    m_database->getGyroBrakeServiceStatus(brake);
    m_database->getGyroGlycolPumpServiceStatus(glycol);
    m_database->getGyroSeawaterPumpServiceStatus(seawater);
    const bool braked = brake != AppDatabase::GYROBRAKESERVICE_T::Normal;
    reflect(m_ui->m_brakeOverride, braked);
    const bool calibrationShown = braked && m_overrideAvailable && m_angleCalibrationComplete;
    m_ui->labelAngleCalibComp->setVisible(calibrationShown);
    m_ui->m_angleCalibComp->setVisible(calibrationShown);
    reflect(m_ui->m_glycolOverride, glycol != AppDatabase::GYROGLYCOLPUMPSERVICE_T::Normal);
    reflect(m_ui->m_seawaterOverride, seawater != AppDatabase::GYROSEAWATERPUMPSERVICE_T::Normal);
    if (m_latchTimer.isActive())
        m_ui->m_latchIncursionOverride->setEnabled(false); // still locked after its reset
    else
        reflect(m_ui->m_latchIncursionOverride, false);

    m_controller->hideButtonWidget();
    updateEngageLatch();
    updateCanLoggerStatus();
}

void ScreenServicesAdvancedV2::updateEngageLatch() {
    bool compatible = true;
    m_database->getAppIsGyroCompatible(compatible);
    unsigned char latch = 0;
    m_database->getGyroLatchServiceStatus(latch);
    const bool shown = compatible && m_ui->m_brakeOverride->isChecked() && m_overrideAvailable &&
                       latch <= HIGHEST_LATCH_STATE;
    m_ui->engageLatchLabel->setVisible(shown);
    m_ui->m_engageLatch->setVisible(shown);
    if (!shown)
        return;
    m_ui->m_engageLatch->setStyleSheet(CHECK_BOX_ON);
    reflect(m_ui->m_engageLatch, latch != 0);
}

// ---- Control box data log ------------------------------------------------------------------------------

void ScreenServicesAdvancedV2::showLogger(const QString& text, const QString& buttonStyle) {
    m_ui->loggingLabel->setText(service::caption(text, LABEL_PX));
    m_ui->m_triggerLogs->setStyleSheet(buttonStyle);
    m_ui->loggingLabel->show();
    m_ui->m_triggerLogs->show();
}

void ScreenServicesAdvancedV2::showHideCanLogCheckbox() {
    QString version;
    m_database->getFx1Version(version);
    if (version.isEmpty()) {
        m_ui->loggingLabel->hide();
        m_ui->m_triggerLogs->hide();
        return;
    }
    showLogger(service::settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "Request Data Logging")),
               LOG_BUTTON_READY);
}

void ScreenServicesAdvancedV2::updateCanLoggerStatus() {
    unsigned char status = NO_CONTROL_BOX;
    if (!m_database->getCanLoggerStatus(status))
        status = NO_CONTROL_BOX;
    if (m_lastLoggerStatus == LOGGER_IN_PROGRESS && status == LOGGER_READY) {
        m_lastLoggerStatus = status;
        showLogger(service::settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "Data Log Created")),
                   LOG_BUTTON_CREATED);
        m_loggerTimer.start(LOGGER_RESULT_MS);
        return;
    }
    m_lastLoggerStatus = status;
    switch (status) {
    case LOGGER_READY:
        showLogger(service::settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "Request Data Logging")),
                   LOG_BUTTON_READY);
        break;
    case LOGGER_IN_PROGRESS:
        showLogger(service::settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "Data Logging in Progress")),
                   LOG_BUTTON_IN_PROGRESS);
        break;
    case LOGGER_FAILED:
        showLogger(service::settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "Data Logging Failed")),
                   LOG_BUTTON_FAILED);
        break;
    default:
        m_ui->loggingLabel->hide();
        m_ui->m_triggerLogs->hide();
        break;
    }
}

void ScreenServicesAdvancedV2::canLoggerResultTimedout() {
    m_loggerTimer.stop();
    showLogger(service::settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "Request Data Logging")),
               LOG_BUTTON_READY);
}

// ---- Store and taps ------------------------------------------------------------------------------------

void ScreenServicesAdvancedV2::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    if (m_controller->getScreen() != AppController::SCREENID_V2_SERVICE_ADVANCED)
        return;
    static const std::array<const QString*, 14> redrawKeys{&AppDatabase::gyroMotorSpeedPercent,
                                                           &AppDatabase::appIsNightMode,
                                                           &AppDatabase::gyroOperationalMode,
                                                           &AppDatabase::gyroMotorSpeed,
                                                           &AppDatabase::gyroIsOverrideAvailable,
                                                           &AppDatabase::gyroSpeedMode,
                                                           &AppDatabase::gyroBrakeServiceStatus,
                                                           &AppDatabase::gyroGlycolPumpServiceStatus,
                                                           &AppDatabase::gyroSeawaterPumpServiceStatus,
                                                           &AppDatabase::gyroAngleCalibrationComplete,
                                                           &AppDatabase::gyroLEDBrightness,
                                                           &AppDatabase::gyroModel,
                                                           &AppDatabase::gyroLatchServiceStatus,
                                                           &AppDatabase::appGyroIsCompatible};
    for (const QString* key : redrawKeys) {
        if (id == *key) {
            redraw();
            return;
        }
    }
    if (id == AppDatabase::fx1Version) {
        showHideCanLogCheckbox();
        updateCanLoggerStatus();
    } else if (id == AppDatabase::fx1CanLoggerStatus) {
        updateCanLoggerStatus();
    }
}

void ScreenServicesAdvancedV2::onBrakeOverrideClicked(bool checked) {
    m_controller->requestGyroBrakeService(checked ? AppDatabase::GYROBRAKESERVICE_T::Override
                                                  : AppDatabase::GYROBRAKESERVICE_T::Normal);
}

void ScreenServicesAdvancedV2::onGlycolOverrideClicked(bool checked) {
    qDebug() << "onGlycolOverrideValueChanged " << checked;
    m_controller->requestGyroGlycolPumpService(checked ? AppDatabase::GYROGLYCOLPUMPSERVICE_T::Override
                                                       : AppDatabase::GYROGLYCOLPUMPSERVICE_T::Normal);
}

void ScreenServicesAdvancedV2::onSeawaterOverrideClicked(bool checked) {
    qDebug() << "onSeawaterOverrideChanged " << checked;
    m_controller->requestGyroSeawaterPumpService(checked ? AppDatabase::GYROSEAWATERPUMPSERVICE_T::Override
                                                         : AppDatabase::GYROSEAWATERPUMPSERVICE_T::Normal);
}

void ScreenServicesAdvancedV2::onEngageLatchClicked(bool checked) {
    m_controller->requestGyroEngageLatch(checked);
}

void ScreenServicesAdvancedV2::onLatchIncursionOverrideClicked(bool checked) {
    if (!checked)
        return;
    // One reset per touch: the box stays checked and locked for a second.
    m_ui->m_latchIncursionOverride->setEnabled(false);
    m_latchTimer.start(LATCH_LOCK_MS);
    m_controller->requestResetIncursionCounts();
}

void ScreenServicesAdvancedV2::uncheckLatchCheckBox() {
    m_latchTimer.stop();
    reflect(m_ui->m_latchIncursionOverride, false);
    m_ui->m_latchIncursionOverride->setEnabled(m_overrideAvailable);
}

void ScreenServicesAdvancedV2::onTriggerLogsBtnPressed() {
    qDebug() << "Button pressed";
    m_controller->triggerFerroboxLogging(WRITE_DATA_LOG);
}

void ScreenServicesAdvancedV2::onRemoteStartTestClicked() {
    // Asked as the tap comes, so the question is in the language of that moment.
    ConfirmationDialog dialog(tr("CONFIRMATION"),
                              tr("The remote start test switches the gyro off and restarts the display's "
                                 "NMEA 2000 node. Open the test?"),
                              theme::kPopupRect, ConfirmationDialog::Texts::AsGiven);
    if (dialog.exec() != 0)
        m_controller->setScreen(AppController::SCREENID_V2_REMOTE_START);
}
