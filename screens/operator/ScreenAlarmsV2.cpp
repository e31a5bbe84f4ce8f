#include "ScreenAlarmsV2.h"

#include "AppController.h"
#include "ErrorText.h"
#include "KineticScroll.h"
#include "ListDelegate.h"
#include "MenuWidgetV2.h"
#include "StyleStrings.h"
#include "SvgPixmap.h"
#include "Theme.h"
#include "ui_ScreenAlarmsV2.h"

#include <array>

namespace {

const QString BACKGROUND = QStringLiteral(":/V2/dark/background_menu.svg");
const QString CLEAR_BACKGROUND = QStringLiteral(":/V2/dark/background_Alarms.svg");
const QString LABEL_START =
    QStringLiteral("<html><head/><body><p><span style=\" font-size:36px; color:#ffffff;\">");
const QString LABEL_END = QStringLiteral("</span></p></body></html>");
const QString CLEAR_TEXT_START =
    QStringLiteral("<html><head/><body><p align=\"left\"><span style=\" font-size:%1px; color:#ffffff;\">");
constexpr int CLEAR_TITLE_PX = 20;
constexpr int CLEAR_MESSAGE_PX = 22;
constexpr int SCROLL_BAR_END_MARGIN = 40;
constexpr quint16 EMPTY_SLOT = 255;

/// The kind word of an alarm type, with its leading space.
QString kindWord(unsigned int type) {
    switch (type) {
    case ErrorText::ALARM_TYPE_REMINDER:
        return ScreenAlarmsV2::tr(" Reminder");
    case ErrorText::ALARM_TYPE_POWER:
    case ErrorText::ALARM_TYPE_INFO:
        return ScreenAlarmsV2::tr(" Notice");
    case ErrorText::ALARM_TYPE_WARNING:
    case ErrorText::ALARM_TYPE_LATCH_WARNING:
        return ScreenAlarmsV2::tr(" Warning");
    default:
        return ScreenAlarmsV2::tr(" Alarm");
    }
}

} // namespace

ScreenAlarmsV2::ScreenAlarmsV2(AppController* controller, MenuWidgetV2* menu)
    : QLabel(controller), m_controller(controller), m_database(controller->getDatabase()),
      m_ui(std::make_unique<Ui::ScreenAlarmsV2>()) {
    m_ui->setupUi(this);
    m_ui->m_clearBackground->setPixmap(ui::svgPixmap(CLEAR_BACKGROUND, m_ui->m_clearBackground->size()));
    m_ui->m_clearYes->setStyleSheet(
        ui::pictureButtonStyle(QStringLiteral(":/V2/dark/buttons/button_Y_100.svg")));
    m_ui->m_clearNo->setStyleSheet(
        ui::pictureButtonStyle(QStringLiteral(":/V2/dark/buttons/button_X_100.svg")));

    connect(m_database, &AppDatabase::onNotify, this, &ScreenAlarmsV2::onDatabaseNotify);
    connect(m_ui->m_clearYes, &QPushButton::released, this, &ScreenAlarmsV2::onClearAlarms);
    connect(m_ui->m_clearNo, &QPushButton::released, this, &ScreenAlarmsV2::onCancelClearAlarms);
    if (menu)
        connect(menu, &MenuWidgetV2::clearAlarms, this, &ScreenAlarmsV2::onClearAlarmsReceived);
    m_controller->requestGyroModelString();
    m_controller->requestGyroInfo();
    m_controller->getHistoryAlarms(m_historyFaults);

    QListWidget* list = m_ui->m_alarmListWidget;
    list->viewport()->setAutoFillBackground(false);
    list->setItemDelegate(new ListDelegate(list));
    ui::grabKineticScrolling(list);
    list->setStyleSheet(ui::scrollBarStyle(SCROLL_BAR_END_MARGIN));
}

ScreenAlarmsV2::~ScreenAlarmsV2() = default;

void ScreenAlarmsV2::showEvent(QShowEvent* event) {
    onDatabaseNotify(AppDatabase::appIsNightMode, VUZO::DatabaseService::NOTIFYREASON_CHANGED);
    onDatabaseNotify(AppDatabase::gyroHistoryFaultCount, VUZO::DatabaseService::NOTIFYREASON_CHANGED);
    QLabel::showEvent(event);
}

void ScreenAlarmsV2::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    if (m_controller->getScreen() != AppController::SCREENID_V2_ALARMS)
        return;
    if (id == AppDatabase::appIsNightMode) // day and night share the picture, rendered once
        setPixmap(ui::svgPixmap(BACKGROUND, theme::kPanelSize));
    else if (id == AppDatabase::gyroHistoryFaultCount || id == AppDatabase::gyroHistoryFaultCode)
        updateAlarms();
}

void ScreenAlarmsV2::updateAlarms() {
    m_controller->getHistoryAlarms(m_historyFaults);
    m_database->getGyroHistoryFaultCount(m_historyCount);
    const int count = std::min(static_cast<int>(m_historyCount), m_historyFaults.size());

    QListWidget* list = m_ui->m_alarmListWidget;
    list->clear(); // deletes the rows
    for (int slot = count - 1; slot >= 0; --slot) {
        const AppDatabase::OCCURED_ALARMS_T& fault = m_historyFaults[slot];
        if (fault.code == EMPTY_SLOT)
            continue;
        auto* item = new QListWidgetItem(list);
        item->setData(Qt::DisplayRole, kindWord(ErrorText::getAlarmType(fault.code)));
        item->setData(ListDelegate::CodeCaptionRole, tr("Code: "));
        item->setData(ListDelegate::CodeRole, QString::number(fault.code));
        item->setData(ListDelegate::RunHoursCaptionRole, tr("Run Hours: "));
        item->setData(ListDelegate::RunHoursRole, QString::number(fault.runHours));
        unsigned short serviceCode = ErrorText::SERVICE_CODE_NONE;
        ErrorText::getErrorServiceCode(fault.code, serviceCode);
        if (serviceCode != ErrorText::SERVICE_CODE_NONE) {
            item->setData(ListDelegate::ServiceCodeCaptionRole, tr("Service Code: "));
            item->setData(ListDelegate::ServiceCodeRole, QString::number(serviceCode));
        }
        QString description;
        ErrorText::getErrorDescription(fault.code, description);
        // The row paints plain text: the table's line break becomes one.
        item->setData(ListDelegate::DescriptionRole,
                      description.replace(QStringLiteral("<br>"), QStringLiteral("\n")));
    }
    // Whenever no row was filled, also when every slot in use is empty.
    m_ui->noStoredFaultsMessage->setText(LABEL_START + tr("No Alarm History") + LABEL_END);
    m_ui->noStoredFaultsMessage->setVisible(list->count() == 0);
}

void ScreenAlarmsV2::onClearAlarmsReceived() {
    if (m_historyCount == 0)
        return;
    m_ui->m_clearTitle->setText(CLEAR_TEXT_START.arg(CLEAR_TITLE_PX) + tr("Alarm History") + LABEL_END);
    m_ui->m_clearMessage->setText(CLEAR_TEXT_START.arg(CLEAR_MESSAGE_PX) +
                                  tr("Are you sure you want to clear Alarm History?") + LABEL_END);
    setClearConfirmationVisible(true);
}

void ScreenAlarmsV2::onClearAlarms() {
    m_controller->requestGyroFaultHistoryClear();
    onCancelClearAlarms();
}

void ScreenAlarmsV2::onCancelClearAlarms() {
    setClearConfirmationVisible(false);
}

void ScreenAlarmsV2::setClearConfirmationVisible(bool visible) {
    const std::array<QWidget*, 5> parts{m_ui->m_clearBackground, m_ui->m_clearTitle, m_ui->m_clearMessage,
                                        m_ui->m_clearYes, m_ui->m_clearNo};
    for (QWidget* part : parts)
        part->setVisible(visible);
}
