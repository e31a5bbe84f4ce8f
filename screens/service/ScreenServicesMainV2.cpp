/*
 * Shows the gyro's live readings as rows of caption and value, and resets the service reminder.
 * Values come in two ways: database notifications pass through a table to the method for that key,
 * and a 250 ms tick polls the angle, the encoder temperature and the enclosure deferral. redraw
 * empties the grid and places the rows again through placeRow, with m_nextRow as the shared
 * counter, so the order of its calls is the order on the page. showEvent reads everything afresh,
 * which lets both paths ignore changes while the page is away.
 */
#include "ScreenServicesMainV2.h"

#include "AppController.h"
#include "ServiceTexts.h"
#include "SvgPixmap.h"
#include "Theme.h"
#include "ui_ScreenServicesMainV2.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <array>
#include <utility>

namespace {

const QString MENU_BACKGROUND = QStringLiteral(":/V2/dark/background_menu.svg");
constexpr int UPDATE_MS = 250;
constexpr QRect RESET_DIALOG_RECT{70, 40, 660, 370};
constexpr int CAPTION_PX = 24;
constexpr int VALUE_PX = 28;
constexpr int SHORT_LIST_ROWS = 8; // fewer rows than this fit a shorter grid
constexpr int SHORT_GRID_HEIGHT = 300;
constexpr int FULL_GRID_HEIGHT = 400;
// Names the one model that has the encoder row; redraw and updateEncoderTemperature both test it
// and must agree.
constexpr auto MODEL_WITH_ENCODER = AppDatabase::GYROMODEL_T::ModelWithLeds;

using service::settingsText;

QString caption(const QString& text) {
    return service::caption(text, CAPTION_PX);
}

QString value(const QString& text) {
    return service::caption(text, VALUE_PX);
}

QString oneDecimal(double number) {
    return QString::number(number, 'f', 1);
}

// Width in pixels of the whole grid for the display's language. A language index not listed gets
// 600.
int gridWidth(unsigned int language) {
    switch (language) {
    case AppController::LANGUAGE_FRENCH:
    case AppController::LANGUAGE_SPANISH:
    case AppController::LANGUAGE_ITALIAN:
    case AppController::LANGUAGE_PORTUGUESE:
        return 700;
    case AppController::LANGUAGE_CHINESE:
        return 550;
    default:
        return 600;
    }
}

} // namespace

ScreenServicesMainV2::ScreenServicesMainV2(AppController* controller)
    : QLabel(controller), ui(std::make_unique<Ui::ScreenServicesMainV2>()), m_controller(controller),
      m_database(controller->getDatabase()),
      m_resetDialog(
          settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "CONFIRMATION")),
          settingsText(QT_TRANSLATE_NOOP(
              "ScreenSettingsV2", "Are you sure you want to reset your 1000 Run Hour Service Reminder?")),
          RESET_DIALOG_RECT) {
    ui->setupUi(this);
    connect(m_database, &AppDatabase::onNotify, this, &ScreenServicesMainV2::onDatabaseNotify);
    m_controller->requestGyroModelString();
    m_controller->requestGyroInfo();
    connect(ui->m_resetRunHours, &QPushButton::clicked, this, &ScreenServicesMainV2::onResetClicked);
    m_updateTimer.start(UPDATE_MS, this);
    setPixmap(ui::svgPixmap(MENU_BACKGROUND, theme::kPanelSize));
    // A starting size only: drawLabels later sets the width for the language and redraw sets the
    // height for the number of rows.
    ui->gridLayoutWidget->setGeometry(0, 0, 700, FULL_GRID_HEIGHT);
}

ScreenServicesMainV2::~ScreenServicesMainV2() = default;

void ScreenServicesMainV2::showEvent(QShowEvent* event) {
    // Must come before redraw, since temperatureText picks the unit from m_isCelsius. Speed,
    // current and angle are filled separately below because redraw places their rows without
    // writing their values.
    m_database->getIsTemperatureCelsius(m_isCelsius);
    drawLabels();
    updateMotorSpeed();
    updateMotorCurrent();
    updateGyroAngle();
    redraw();
    QLabel::showEvent(event);
}

void ScreenServicesMainV2::timerEvent(QTimerEvent* event) {
    // The tick runs for the page's life, but a hidden page has nothing to show: showEvent fills every
    // row afresh when it comes back.
    if (event->timerId() != m_updateTimer.timerId() || !isVisible())
        return;
    updateGyroAngle();
    updateEncoderTemperature();
    // Compares the deferral with the state that updateEnclosureVacuum saved in the last redraw.
    // That redraw saves the new state, so each change leads to one redraw and not to one at every
    // tick.
    if (m_controller->getScreen() == AppController::SCREENID_V2_SERVICE_MAIN &&
        m_controller->isDeferEncoderTimerActive() != m_enclosureDeferred)
        redraw();
}

void ScreenServicesMainV2::drawLabels() {
    // QT_TRANSLATE_NOOP only marks the text for translation and leaves it as it is; settingsText
    // is applied in the loop below at each call, so the captions are looked up again whenever the
    // page is shown.
    const std::pair<QLabel*, const char*> captions[] = {
        {ui->infoLabel, QT_TRANSLATE_NOOP("ScreenSettingsV2", "MOTOR SPEED:")},
        {ui->infoLabel_2, QT_TRANSLATE_NOOP("ScreenSettingsV2", "GYRO ANGLE:")},
        {ui->infoLabel_3, QT_TRANSLATE_NOOP("ScreenSettingsV2", "CURRENT:")},
        {ui->infoLabel_4, QT_TRANSLATE_NOOP("ScreenSettingsV2", "DRIVE:")},
        {ui->m_encoderLabel, QT_TRANSLATE_NOOP("ScreenSettingsV2", "ENCODER:")},
        {ui->m_coolantLabel, QT_TRANSLATE_NOOP("ScreenSettingsV2", "COOLANT:")},
        {ui->m_enclosureLabel, QT_TRANSLATE_NOOP("ScreenSettingsV2", "ENCLOSURE:")},
        {ui->m_batteryLabel, QT_TRANSLATE_NOOP("ScreenSettingsV2", "BATTERY:")},
        {ui->infoLabel_7, QT_TRANSLATE_NOOP("ScreenSettingsV2", "Next Service Reminder:")},
        {ui->infoLabel_8, QT_TRANSLATE_NOOP("ScreenSettingsV2", "Reset Service Reminder:")},
        {ui->m_driveCurrentLabel, QT_TRANSLATE_NOOP("ScreenSettingsV2", "DRIVE CURRENT IN:")},
        {ui->m_driveVoltageLabel, QT_TRANSLATE_NOOP("ScreenSettingsV2", "DRIVE VOLTAGE IN:")},
    };
    for (const auto& [label, text] : captions)
        label->setText(caption(settingsText(text)));
    // Only the width is set here. The height is kept because it depends on the row count, which
    // redraw knows.
    const QRect grid = ui->gridLayoutWidget->geometry();
    ui->gridLayoutWidget->setGeometry(0, 0, gridWidth(m_controller->getLanguageIndex()), grid.height());
}

// A row that is not shown is hidden and uses no number, so the next one moves up into its place.
// m_nextRow must have been set to 0 and the grid emptied before the first call of a pass.
void ScreenServicesMainV2::placeRow(bool shown, QLabel* caption, QWidget* value) {
    if (!shown) {
        caption->hide();
        value->hide();
        return;
    }
    ui->m_gridLayout->addWidget(caption, m_nextRow, 0);
    ui->m_gridLayout->addWidget(value, m_nextRow, 1);
    caption->show();
    value->show();
    ++m_nextRow;
}

// Taking an item out of the layout deletes the item but not its widget, which stays a visible
// child at its old position. Every optional row must therefore go through placeRow in each pass,
// if only to be hidden.
void ScreenServicesMainV2::redraw() {
    // Rows taken out first: every row placed below takes the next free grid row, so none leaves a gap.
    while (QLayoutItem* item = ui->m_gridLayout->takeAt(0))
        delete item;
    bool serviceTool = false;
    AppDatabase::GYROMODEL_T model{};
    m_database->getServiceToolSupported(serviceTool);
    m_database->getGyroModel(model);

    m_nextRow = 0;
    placeRow(true, ui->infoLabel, ui->m_motorSpeed);
    placeRow(true, ui->infoLabel_2, ui->m_gyroAngle);
    // The motor current row and the two drive input rows exclude each other: without the service
    // tool this one is placed, with it updateDriveElectrics places the other two.
    placeRow(!serviceTool, ui->infoLabel_3, ui->m_currentA);
    placeRow(true, ui->infoLabel_4, ui->m_drive);
    placeRow(model == MODEL_WITH_ENCODER, ui->m_encoderLabel, ui->m_encoderValue);
    updateEncoderTemperature();
    updateCoolantTemperature();
    updateEnclosureVacuum();
    updateBatteryVoltage();
    updateMaintenanceSupported();

    updateDriveTemperature();
    updateMaintenanceHours();
    updateDriveElectrics();
    m_controller->hideButtonWidget();

    // Measured last, when m_nextRow holds the final count. Four basic rows with coolant, enclosure
    // and battery make 7, below 8, so the grid is 300 high; the two maintenance rows bring it to 9
    // and the height to 400.
    const QRect grid = ui->gridLayoutWidget->geometry();
    ui->gridLayoutWidget->setGeometry(grid.left(), grid.top(), grid.width(),
                                      m_nextRow < SHORT_LIST_ROWS ? SHORT_GRID_HEIGHT : FULL_GRID_HEIGHT);
    update();
}

// ---- Rows ------------------------------------------------------------------------------------------------

QString ScreenServicesMainV2::temperatureText(float celsius) const {
    // The database values are in Celsius and are converted only for display: 20 becomes 20 * 1.8 +
    // 32 and is shown as "68.0° F".
    const float shown = m_isCelsius ? celsius : celsius * 1.8f + 32.0f;
    return oneDecimal(static_cast<double>(shown)) + QStringLiteral("°") +
           (m_isCelsius ? QStringLiteral(" C") : QStringLiteral(" F"));
}

void ScreenServicesMainV2::updateMotorSpeed() {
    unsigned int speed = 0;
    m_database->getGyroMotorSpeed(speed);
    // The unit as the settings screen's speed buttons write it ("tr/min" in French).
    ui->m_motorSpeed->setText(value(QString::number(speed) + QLatin1Char(' ') +
                                    settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "RPM"))));
}

void ScreenServicesMainV2::updateMotorCurrent() {
    float current = 0;
    m_database->getGyroMotorCurrent(current);
    ui->m_currentA->setText(value(oneDecimal(static_cast<double>(current)) + QStringLiteral(" A")));
}

void ScreenServicesMainV2::updateGyroAngle() {
    float angle = 0;
    m_database->getGyroAngle(angle);
    ui->m_gyroAngle->setText(value(oneDecimal(static_cast<double>(angle)) + QStringLiteral("°")));
}

void ScreenServicesMainV2::updateDriveTemperature() {
    int celsius = 0;
    m_database->getGyroDriveTemperature(celsius);
    ui->m_drive->setText(value(temperatureText(static_cast<float>(celsius))));
}

void ScreenServicesMainV2::updateEncoderTemperature() {
    AppDatabase::GYROMODEL_T model{};
    m_database->getGyroModel(model);
    // The tick calls this without a redraw, so the model is checked again here. Hiding the two
    // labels does not renumber the rows; that happens in the next redraw, which a gyroModel
    // notification starts.
    if (model != MODEL_WITH_ENCODER) {
        ui->m_encoderLabel->hide();
        ui->m_encoderValue->hide();
        return;
    }
    signed char celsius = 0;
    m_database->getEncoderTemp(celsius);
    ui->m_encoderValue->setText(value(temperatureText(celsius)));
}

void ScreenServicesMainV2::updateCoolantTemperature() {
    bool present = false;
    m_database->getGlycolTempPresent(present);
    // Places the row, so it may be called only from redraw and in its turn. refreshCoolantTemp
    // writes just the text and can be called at any time, as the temperature notification does.
    placeRow(present, ui->m_coolantLabel, ui->m_coolantValue);
    if (present)
        refreshCoolantTemp();
}

void ScreenServicesMainV2::refreshCoolantTemp() {
    float celsius = 0;
    m_database->getGlycolTemperature(celsius);
    ui->m_coolantValue->setText(value(temperatureText(celsius)));
}

void ScreenServicesMainV2::updateEnclosureVacuum() {
    bool show = false;
    // Starts as "not available", so the row stays hidden if no reading is delivered.
    unsigned int vacuum = AppDatabase::VACUUM_NOT_AVAILABLE;
    m_database->getGyroShowEnclosureVacuum(show);
    m_database->getGyroEnclosureVacuum(vacuum);
    m_enclosureDeferred = m_controller->isDeferEncoderTimerActive();
    // All three conditions must hold: the gyro wants the row shown, the deferral timer is not
    // running, and there is a reading. The deferral is saved just above even when the row stays
    // hidden, because timerEvent compares against it.
    const bool shown = show && !m_enclosureDeferred && vacuum != AppDatabase::VACUUM_NOT_AVAILABLE;
    placeRow(shown, ui->m_enclosureLabel, ui->m_enclosure);
    if (shown)
        ui->m_enclosure->setText(value(QString::number(vacuum) + QStringLiteral(" Torr")));
}

void ScreenServicesMainV2::updateBatteryVoltage() {
    unsigned char displayed = 0;
    m_database->getBatteryDisplayed(displayed);
    placeRow(displayed != 0, ui->m_batteryLabel, ui->m_batteryValue);
    if (displayed == 0)
        return;
    unsigned char source = 0;
    m_database->getBatterySourceAddress(source);
    // A source address above the last battery address means no NMEA battery was chosen, so the row
    // shows volts. Addresses up to and including the last one show the state of charge in percent
    // instead.
    if (source > AppDatabase::BATTERY_LAST_ADDRESS) { // the gyro's own voltage
        float volts = 0;
        m_database->getGyroECUP(volts);
        ui->m_batteryValue->setText(value(oneDecimal(static_cast<double>(volts)) + QStringLiteral("  V")));
        return;
    }
    AppDatabase::NMEA_BATTERY_SOC soc;
    m_database->getNMEABatterySoc(soc);
    const QString percent = soc.soc == AppDatabase::SOC_NOT_AVAILABLE
                                ? QCoreApplication::translate("ScreenSettingsV2", "N/A")
                                : QString::number(soc.soc);
    ui->m_batteryValue->setText(value(percent + QStringLiteral(" %")));
}

void ScreenServicesMainV2::updateMaintenanceSupported() {
    bool supported = false;
    m_database->getMaintenanceSupported(supported);
    // Reminder and reset button come and go together, since both depend on the same flag. The
    // hours are filled in afterwards by updateMaintenanceHours.
    placeRow(supported, ui->infoLabel_7, ui->m_nextServiceReminder);
    placeRow(supported, ui->infoLabel_8, ui->m_resetRunHours);
}

void ScreenServicesMainV2::updateMaintenanceHours() {
    unsigned short hours = 0;
    m_database->getGyroMaintenanceHours(hours);
    ui->m_nextServiceReminder->setText(value(tr("%1 Run Hours").arg(hours)));
}

void ScreenServicesMainV2::updateDriveElectrics() {
    bool serviceTool = false;
    bool dcDrive = false;
    m_database->getServiceToolSupported(serviceTool);
    m_database->getDriveType(dcDrive);
    placeRow(serviceTool, ui->m_driveCurrentLabel, ui->m_driveCurrentValue);
    placeRow(serviceTool, ui->m_driveVoltageLabel, ui->m_driveVoltageValue);
    if (!serviceTool)
        return;
    // drawLabels gives these two captions the DC wording, so this must run after it, as it does in
    // showEvent. For an AC drive the text then becomes "DRIVE AC CURRENT IN:" and the voltage
    // caption changes likewise.
    ui->m_driveCurrentLabel->setText(
        caption(dcDrive ? settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "DRIVE CURRENT IN:"))
                        : settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "DRIVE AC CURRENT IN:"))));
    ui->m_driveVoltageLabel->setText(
        caption(dcDrive ? settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "DRIVE VOLTAGE IN:"))
                        : settingsText(QT_TRANSLATE_NOOP("ScreenSettingsV2", "DRIVE AC VOLTAGE IN:"))));
    refreshDriveElectrics();
}

void ScreenServicesMainV2::refreshDriveElectrics() {
    float current = 0;
    float voltage = 0;
    m_database->getDriveCurrent(current);
    m_database->getDriveVoltage(voltage);
    ui->m_driveCurrentValue->setText(value(oneDecimal(static_cast<double>(current)) + QStringLiteral(" A")));
    ui->m_driveVoltageValue->setText(value(oneDecimal(static_cast<double>(voltage)) + QStringLiteral(" V")));
}

// ---- Notifications and the reset
// ---------------------------------------------------------------------------

void ScreenServicesMainV2::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    // Changes that arrive while another screen is up are dropped without loss, because showEvent
    // reads all values again.
    if (m_controller->getScreen() != AppController::SCREENID_V2_SERVICE_MAIN)
        return;
    using Action = void (ScreenServicesMainV2::*)();
    // Keys whose change only alters a number point to a method that rewrites the text. Keys that
    // can make a row appear, vanish or change its kind point to redraw, which lays out the whole
    // grid. The table holds pointers to the key strings and is built once.
    static const std::array<std::pair<const QString*, Action>, 16> actions{{
        {&AppDatabase::gyroMotorSpeed, &ScreenServicesMainV2::updateMotorSpeed},
        {&AppDatabase::gyroDriveTemperature, &ScreenServicesMainV2::updateDriveTemperature},
        {&AppDatabase::gyroMotorCurrent, &ScreenServicesMainV2::updateMotorCurrent},
        {&AppDatabase::gyroECUP, &ScreenServicesMainV2::redraw},
        {&AppDatabase::batterySoc, &ScreenServicesMainV2::redraw},
        {&AppDatabase::gyroEnclosureVacuum, &ScreenServicesMainV2::redraw},
        {&AppDatabase::batteryVoltageDisplayed, &ScreenServicesMainV2::redraw},
        {&AppDatabase::gyroShowEnclosureVacuum, &ScreenServicesMainV2::redraw},
        {&AppDatabase::gyroModel, &ScreenServicesMainV2::redraw},
        {&AppDatabase::gyroMaintenanceHours, &ScreenServicesMainV2::redraw},
        {&AppDatabase::gyroMaintenanceSupported, &ScreenServicesMainV2::redraw},
        {&AppDatabase::gyroGlycolTempPresent, &ScreenServicesMainV2::redraw},
        {&AppDatabase::gyroServiceToolSupported, &ScreenServicesMainV2::redraw},
        {&AppDatabase::gyroDriveCurrent, &ScreenServicesMainV2::refreshDriveElectrics},
        {&AppDatabase::gyroDriveVoltage, &ScreenServicesMainV2::refreshDriveElectrics},
        {&AppDatabase::gyroGlycolTemperature, &ScreenServicesMainV2::refreshCoolantTemp},
    }};
    for (const auto& [key, action] : actions) {
        // The first match ends the search, and a key not in the table is ignored. The gyro angle
        // is not listed because the tick polls it.
        if (id == *key) {
            (this->*action)();
            return;
        }
    }
}

void ScreenServicesMainV2::onResetClicked() {
    // Nonzero means the user confirmed. The hours on the page are not touched here; they change
    // when a gyroMaintenanceHours notification leads to a redraw.
    if (m_resetDialog.exec() != 0)
        m_controller->resetMaintenanceHours();
}
