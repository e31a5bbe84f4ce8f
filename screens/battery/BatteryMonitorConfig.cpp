#include "BatteryMonitorConfig.h"

#include "AppController.h"
#include "ScreenFonts.h"
#include "StyleStrings.h"
#include "SvgPixmap.h"
#include "Theme.h"
#include "ui_BatteryMonitorConfig.h"

#include <QDebug>
#include <QSignalBlocker>

namespace {

const QString BACKGROUND = QStringLiteral(":/V2/dark/background_menu.svg");
constexpr int CUT_OFF_GROOVE_WIDTH = 675;

const QString COMBO_BOX_STYLE = ui::comboBoxStyle(26, 0, 12); // 26 px text, 12 px above each item

QString percentText(unsigned int percent) {
    return QStringLiteral("%1%").arg(percent);
}

} // namespace

BatteryMonitorConfig::BatteryMonitorConfig(AppController* controller)
    : QLabel(controller), m_controller(controller), m_database(controller->getDatabase()),
      m_ui(std::make_unique<Ui::BatteryMonitorConfig>()) {
    m_ui->setupUi(this);
    const QFont light = ui::font(theme::Face::Light, theme::text::kApplication);
    for (QLabel* label : {m_ui->m_cutOffSliderLabel, m_ui->m_infoText, m_ui->m_title})
        label->setFont(light);
    connect(m_ui->m_cutOffSlider, &QSlider::sliderMoved, this, &BatteryMonitorConfig::onCutOffSliderMoved);
    connect(m_ui->m_batterySourceCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BatteryMonitorConfig::onBatterySelectionChanged);
    connect(m_ui->m_continueButton, &QPushButton::clicked, this, &BatteryMonitorConfig::onContinueEvent);
}

BatteryMonitorConfig::~BatteryMonitorConfig() = default;

void BatteryMonitorConfig::showEvent(QShowEvent* event) {
    qDebug() << "showEvent";
    updateScreen();
    QLabel::showEvent(event);
}

void BatteryMonitorConfig::updateScreen() {
    setPixmap(ui::svgPixmap(BACKGROUND, theme::kPanelSize));
    m_ui->m_cutOffSlider->setStyleSheet(ui::sliderStyle(QStringLiteral(":/V2/dark/slider1.png"),
                                                        CUT_OFF_GROOVE_WIDTH,
                                                        QStringLiteral(":/V2/dark/slider1Disabled.png")));
    m_ui->m_batterySourceCombo->setStyleSheet(COMBO_BOX_STYLE);
    m_ui->m_continueButton->setStyleSheet(ui::resetButtonStyle());

    m_ui->m_cutOffSliderLabel->setText(tr("Cut-off Threshold"));
    m_ui->m_title->setText(tr("Battery Monitoring Configuration"));
    m_ui->m_infoText->setText(
        tr("State of charge (SoC) signal required for operating Quellmark with lithium batteries"));
    m_ui->m_measuredSocLabel->setText(tr("Measured Value:"));
    m_ui->m_continueButton->setText(tr("Continue"));

    // A stored threshold outside the slider's range (an edited settings file) is taken as the nearest
    // one the slider can show, so that Continue never writes back a value the crew did not see.
    unsigned char stored = AppDatabase::BATTERY_CUT_OFF_DEFAULT;
    m_database->getBatteryCutOff(stored);
    m_cutOff = static_cast<quint8>(
        qBound(m_ui->m_cutOffSlider->minimum(), static_cast<int>(stored), m_ui->m_cutOffSlider->maximum()));
    showCutOff();
    {
        const QSignalBlocker blocker(m_ui->m_cutOffSlider);
        m_ui->m_cutOffSlider->setValue(m_cutOff);
    }

    m_batteries.clear();
    m_database->getDiscoveredBatteries(m_batteries);
    unsigned char chosen = AppDatabase::BATTERY_NONE_CHOSEN;
    m_database->getBatterySourceAddress(chosen);
    qDebug() << "Current configured SA is " << chosen;
    QComboBox* combo = m_ui->m_batterySourceCombo;
    {
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (const AppDatabase::DISCOVERED_BATTERIES_T& battery : m_batteries)
            combo->addItem(tr("Battery SOC from 0x%1").arg(battery.sourceAddress, 0, 16),
                           battery.sourceAddress);
        combo->addItem(tr("No Selection"), AppDatabase::BATTERY_NONE_CHOSEN);
        combo->addItem(tr("Use voltage monitoring"), AppDatabase::BATTERY_VOLTAGE_MONITORING);
        int index = combo->findData(chosen);
        if (index < 0)
            index = combo->findData(AppDatabase::BATTERY_NONE_CHOSEN);
        combo->setCurrentIndex(qMax(index, 0));
    }
    updateSelectedSocValue();
}

void BatteryMonitorConfig::showCutOff() {
    m_ui->m_cutOffValue->setText(percentText(m_cutOff));
}

void BatteryMonitorConfig::updateSelectedSocValue() {
    m_sourceAddress = static_cast<quint8>(m_ui->m_batterySourceCombo->currentData().toUInt());
    qDebug() << "Current seletion has SA" << m_sourceAddress;
    const quint8 soc = getCurrentSoC(m_sourceAddress);
    m_ui->m_measuredSocValue->setText(soc == AppDatabase::SOC_NOT_AVAILABLE ? tr("N/A") + QLatin1Char('%')
                                                                            : percentText(soc));
}

quint8 BatteryMonitorConfig::getCurrentSoC(quint8 sourceAddress) const {
    quint8 soc = AppDatabase::SOC_NOT_AVAILABLE;
    for (const AppDatabase::DISCOVERED_BATTERIES_T& battery : m_batteries) {
        if (battery.sourceAddress == sourceAddress) {
            soc = battery.soc;
            break;
        }
    }
    qDebug() << "Battery SoC for SA " << sourceAddress << " is " << soc;
    return soc;
}

void BatteryMonitorConfig::onBatterySelectionChanged(int) {
    qDebug() << "Battery Source Selection changed to " << m_ui->m_batterySourceCombo->currentText();
    updateSelectedSocValue();
}

void BatteryMonitorConfig::onCutOffSliderMoved(int value) {
    qDebug() << "Cut Off Brightness Slider Moved by user" << value;
    m_cutOff = static_cast<quint8>(value);
    showCutOff();
}

void BatteryMonitorConfig::onContinueEvent() {
    m_database->setBatteryCutOff(m_cutOff);
    m_database->setBatterySourceAddress(m_sourceAddress);
    m_database->setBatteryAlertStatus(AppDatabase::BATTERY_ALERT_NONE);
    qDebug() << "Continue event..."
             << "SA " << m_sourceAddress << " CutOff " << m_cutOff;
    m_controller->setScreen(AppController::SCREENID_V2_GAUGE);
}
