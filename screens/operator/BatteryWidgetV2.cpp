#include "BatteryWidgetV2.h"

#include "AppController.h"
#include "ScreenFonts.h"
#include "StyleStrings.h"
#include "SvgPixmap.h"
#include "Theme.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QTimerEvent>

namespace {

const QString BUTTON_STYLE =
    QStringLiteral("QPushButton {border-width: 0px; border-radius: 0px; background: transparent;}");
// In the order of BatteryWidgetV2::Icon.
constexpr std::array<const char*, 5> ICON_PICTURES{
    ":/overlays/battery_1bar.svg", ":/overlays/battery_2bar.svg", ":/overlays/battery_3bar.svg",
    ":/overlays/battery_full.svg", ":/overlays/battery_empty.svg"};
constexpr std::array<const char*, 5> ICON_NAMES{"batteryIcon_1Bar", "batteryIcon_2Bar", "batteryIcon_3Bar",
                                                "batteryIcon_Full", "batteryIcon_Empty"};
constexpr QRect INDICATOR_RECT{0, 0, 172, 62}; // the button and its left margin on either side
constexpr QRect BUTTON_RECT{10, 0, 152, 62};
constexpr QRect ICON_RECT{10, 0, 51, 62};
constexpr QRect VALUE_RECT{50, 17, 100, 30};
constexpr int HOLD_MS = 2000;
constexpr int SOC_CHECK_MS = 1000;

QString valueText(const QString& value) {
    return ui::centred(ui::richText(value.toHtmlEscaped(), theme::text::kIndicator, theme::kDay.text));
}

} // namespace

BatteryWidgetV2::BatteryWidgetV2(QWidget* parent, AppController* controller)
    : QWidget(parent), m_controller(controller), m_database(controller->getDatabase()),
      m_button(new QPushButton(this)) {
    setGeometry(INDICATOR_RECT);
    m_button->setObjectName(QStringLiteral("batteryButton"));
    m_button->setStyleSheet(BUTTON_STYLE);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setGeometry(BUTTON_RECT);
    for (int i = 0; i < ICON_COUNT; ++i) {
        auto* icon = new QLabel(m_button);
        icon->setObjectName(QLatin1String(ICON_NAMES[static_cast<size_t>(i)]));
        icon->setGeometry(ICON_RECT);
        icon->setPixmap(
            ui::svgPixmap(QLatin1String(ICON_PICTURES[static_cast<size_t>(i)]), ICON_RECT.size()));
        icon->setAttribute(Qt::WA_TransparentForMouseEvents); // the button takes the touch
        m_icons[static_cast<size_t>(i)] = icon;
    }
    m_ecup = new QLabel(m_button);
    m_ecup->setObjectName(QStringLiteral("ecup"));
    m_ecup->setGeometry(VALUE_RECT);
    m_ecup->setFont(QFont(ui::fontFamily(theme::Face::Light)));
    m_ecup->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (Icon lowered : {OneBar, TwoBars, ThreeBars, Empty})
        m_icons[lowered]->lower();
    m_icons[Full]->raise();

    connect(m_database, &AppDatabase::onNotify, this, &BatteryWidgetV2::onDatabaseNotify);
    connect(m_button, &QPushButton::pressed, this, &BatteryWidgetV2::onBatteryIconPressed);
    connect(m_button, &QPushButton::released, this, &BatteryWidgetV2::onBatteryIconReleased);
    refresh();
    hideIndicator();
}

BatteryWidgetV2::~BatteryWidgetV2() = default;

void BatteryWidgetV2::displayUpdate(AppController::SCREENID_T screenId, bool batteryDisplayed) {
    if ((screenId == AppController::SCREENID_V2_GAUGE || screenId == AppController::SCREENID_V2_GRAPH) &&
        batteryDisplayed)
        showIndicator();
    else
        hideIndicator();
}

void BatteryWidgetV2::showIndicator() {
    raise();
    refresh();
}

void BatteryWidgetV2::hideIndicator() {
    lower();
}

void BatteryWidgetV2::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    if (id == AppDatabase::gyroBatteryIconSegments || id == AppDatabase::gyroECUP ||
        id == AppDatabase::batterySoc || id == AppDatabase::gyroModelString)
        refresh();
}

void BatteryWidgetV2::refresh() {
    bool compatible = false;
    m_database->getAppIsGyroCompatible(compatible);
    if (!compatible) {
        m_socCheck.stop();
        hideIndicator();
        return;
    }
    unsigned char source = AppDatabase::BATTERY_NONE_CHOSEN;
    m_database->getBatterySourceAddress(source);
    if (source > AppDatabase::BATTERY_LAST_ADDRESS)
        updateAsVoltage();
    else
        updateAsSoC();
}

void BatteryWidgetV2::updateBatteryIcon(unsigned char mask) {
    Icon shown = Full;
    switch (mask) {
    case 0:
        shown = Empty;
        break;
    case 1:
        shown = OneBar;
        break;
    case 3:
        shown = TwoBars;
        break;
    case 7:
        shown = ThreeBars;
        break;
    default:
        break;
    }
    for (int i = 0; i < ICON_COUNT; ++i)
        m_icons[static_cast<size_t>(i)]->setVisible(i == shown);
}

void BatteryWidgetV2::updateAsSoC() {
    unsigned int segments = 0;
    m_database->getNMEABatteryIconSegments(segments);
    updateBatteryIcon(static_cast<unsigned char>(segments));
    AppDatabase::NMEA_BATTERY_SOC soc;
    m_database->getNMEABatterySoc(soc);
    const QString value = soc.soc == AppDatabase::SOC_NOT_AVAILABLE
                              ? QCoreApplication::translate("BatteryMonitorConfig", "N/A")
                              : QString::number(soc.soc);
    m_ecup->setText(valueText(value + QStringLiteral(" %")));
    if (!m_socCheck.isActive())
        m_socCheck.start(SOC_CHECK_MS, this);
}

void BatteryWidgetV2::updateAsVoltage() {
    m_socCheck.stop();
    m_database->getGyroBatteryIconSegments(m_segments);
    m_database->getGyroECUP(m_voltage);
    updateBatteryIcon(static_cast<unsigned char>(m_segments));
    if (m_voltage > 0)
        m_ecup->setText(valueText(QStringLiteral("%1 V").arg(static_cast<double>(m_voltage), 0, 'f', 1)));
}

void BatteryWidgetV2::onBatteryIconPressed() {
    qDebug() << "Battery icon pressed";
    m_holdTimer.start(HOLD_MS, this);
}

void BatteryWidgetV2::onBatteryIconReleased() {
    qDebug() << "Battery icon released";
    m_holdTimer.stop();
}

void BatteryWidgetV2::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_holdTimer.timerId()) {
        qDebug() << "press & hold settings timer expired";
        m_holdTimer.stop();
        m_controller->setScreen(AppController::SCREENID_V2_BATTERY_CONFIG);
    } else if (event->timerId() == m_socCheck.timerId()) {
        refresh();
    }
}
