#include "AlarmPopupWidgetV2.h"

#include "AppController.h"
#include "ErrorText.h"
#include "KineticScroll.h"
#include "MenuWidgetV2.h"
#include "StyleStrings.h"
#include "SvgPixmap.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimerEvent>

#include <algorithm>

namespace {

constexpr const char* CONTEXT = "AlarmPopout";

QString popout(const char* text) {
    return QCoreApplication::translate(CONTEXT, text);
}

/// What an alarm type shows: its kind word and which of the two request buttons.
struct Kind {
    unsigned int type;
    const char* word;
    bool reset;
    bool clearLatch;
};
constexpr Kind KINDS[] = {
    {ErrorText::ALARM_TYPE_GENERAL, QT_TRANSLATE_NOOP("AlarmPopout", "Alarm"), true, false},
    {ErrorText::ALARM_TYPE_CRITICAL, QT_TRANSLATE_NOOP("AlarmPopout", "Alarm"), false, false},
    {ErrorText::ALARM_TYPE_REMINDER, QT_TRANSLATE_NOOP("AlarmPopout", "Reminder"), false, false},
    {ErrorText::ALARM_TYPE_POWER, QT_TRANSLATE_NOOP("AlarmPopout", "Notice"), false, false},
    {ErrorText::ALARM_TYPE_INFO, QT_TRANSLATE_NOOP("AlarmPopout", "Notice"), false, false},
    {ErrorText::ALARM_TYPE_WARNING, QT_TRANSLATE_NOOP("AlarmPopout", "Warning"), true, false},
    {ErrorText::ALARM_TYPE_LATCH_WARNING, QT_TRANSLATE_NOOP("AlarmPopout", "Warning"), false, true},
};
/// A type outside the table (a code missing from the alarm table among them).
constexpr Kind OTHER_KIND{ErrorText::ALARM_TYPE_UNKNOWN, QT_TRANSLATE_NOOP("AlarmPopout", "Alarm"), true,
                          false};

const Kind& kindOf(unsigned int type) {
    const auto it =
        std::find_if(std::begin(KINDS), std::end(KINDS), [type](const Kind& k) { return k.type == type; });
    return it != std::end(KINDS) ? *it : OTHER_KIND;
}

/// The picture under an entry's help text: the reminders' QR codes, else the dealer map.
struct HelpPicture {
    unsigned int code;
    const char* resource;
};
constexpr HelpPicture HELP_PICTURES[] = {
    {ErrorText::CODE_RINSE_REMINDER, ":/overlays/qr-rinse.png"},
    {ErrorText::CODE_MAINTENANCE_REMINDER, ":/overlays/qr-maintenance.png"},
    {ErrorText::CODE_REGISTRATION_REMINDER, ":/overlays/qr-register.png"},
    {ErrorText::CODE_ANGLE_SENSOR_CALIBRATE_REMINDER, ":/overlays/qr-manual-angle-cal.png"},
};
constexpr const char* DEALER_MAP = ":/overlays/dealer_network_map_100.png";

const QString LABEL_START_NAME =
    QStringLiteral("<html><head/><body><p align=\"left\"><span style=\" font-size:21px; color:#ffffff;\">");
const QString LABEL_START_CODE =
    QStringLiteral("<html><head/><body><p align=\"right\"><span style=\" font-size:21px; color:#aaaaaa;\">");
const QString LABEL_START_TITLE =
    QStringLiteral("<html><head/><body><p align=\"left\"><span style=\" font-size:26px; color:#ffffff;\">");
const QString LABEL_END = QStringLiteral("</span></p></body></html>");
const QString ALARM_INFO_START =
    QStringLiteral("<html><body><p align='left'><span style='font-size:21px; color:#f0f0f0;'>");
const QString ALARM_INFO_PICTURE = QStringLiteral(
    "<br><img src='%1' width='100' height='100' style='float:left;'></span></p></body></html>");

const QString BACKGROUND = QStringLiteral(":/V2/dark/background_Alarms.svg");
const QString RESET_BUTTON_STYLE = QStringLiteral(
    "QPushButton {qproperty-icon: url(:/V2/dark/buttons/reset_off.png); qproperty-iconSize: 36px "
    "36px;border-width: 0px; border-radius: 0px;} QPushButton { font-size: 18px; font-weight: "
    "bold; color: #06a7e2; text-align:left;}");

QString textButtonStyle(const char* alignment) {
    return QStringLiteral("QPushButton { border-image: none; qproperty-icon: none; border-width: 0px; "
                          "border-radius: 0px; font-size: 18px; font-weight: bold; color: #06a7e2; %1 }")
        .arg(QLatin1String(alignment));
}

// The pop-up's places, from its rectangle (left L, top T, right R, width W; the products are absolute x).
constexpr int WIDE_WIDTH = 660;
constexpr int NARROW_WIDTH = 485;
constexpr QSize BUTTON_SIZE{300, 100};
constexpr QSize PAGE_BUTTON_SIZE{100, 70};
constexpr int BUTTON_ROW_FROM_BOTTOM = 89;
constexpr int HELP_HEIGHT[] = {175, 180};    // wide, narrow
constexpr int DESCRIPTION_RIGHT_MARGIN = 50; // from the pop-up's right edge
constexpr int CAPTION_GAP = 10;              // between an alarm's name and the code caption

void setStyleOnce(QWidget* widget, const QString& style) {
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

} // namespace

AlarmPopupWidgetV2::AlarmPopupWidgetV2(QWidget* parent, AppController* controller, const QRect& rect)
    : QWidget(parent), m_controller(controller), m_database(controller->getDatabase()),
      m_dialog(QCoreApplication::translate("ScreenSettingsV2", "CONFIRMATION"),
               QCoreApplication::translate(
                   "ScreenSettingsV2", "Are you sure you want to reset your 1000 Run Hour Service Reminder?"),
               rect),
      m_rect(rect), m_background(new QLabel(parent)), m_title(new QLabel(parent)),
      m_description(new QLabel(parent)), m_help(new QTextEdit(parent)), m_codeCaption(new QLabel(parent)),
      m_codeValue(new QLabel(parent)), m_serviceCaption(new QLabel(parent)),
      m_serviceValue(new QLabel(parent)), m_reset(new QPushButton(parent)), m_remind(new QPushButton(parent)),
      m_serviceReset(new QPushButton(parent)), m_clearLatch(new QPushButton(parent)),
      m_next(new QPushButton(parent)), m_back(new QPushButton(parent)) {
    // The container shows nothing and takes no touches; its parts lie in the main window.
    setGeometry(rect.x(), rect.y(), 0, 0);
    const std::pair<QWidget*, const char*> names[] = {{m_background, "alarmBackground"},
                                                      {m_title, "alarmTitle"},
                                                      {m_description, "alarmDescription"},
                                                      {m_help, "alarmHelp"},
                                                      {m_codeCaption, "alarmCodeCaption"},
                                                      {m_codeValue, "alarmCode"},
                                                      {m_serviceCaption, "alarmServiceCaption"},
                                                      {m_serviceValue, "alarmService"},
                                                      {m_reset, "alarmReset"},
                                                      {m_remind, "alarmRemind"},
                                                      {m_serviceReset, "alarmServiceReset"},
                                                      {m_clearLatch, "alarmClearLatch"},
                                                      {m_next, "alarmNext"},
                                                      {m_back, "alarmBack"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    for (QLabel* label :
         {m_title, m_description, m_codeCaption, m_codeValue, m_serviceCaption, m_serviceValue})
        label->setTextFormat(Qt::RichText);
    m_description->setWordWrap(true);
    m_help->setStyleSheet(QStringLiteral("QTextEdit {background-color: black;}") + ui::scrollBarStyle());
    m_help->setTextInteractionFlags(Qt::NoTextInteraction);
    m_help->setFrameShape(QFrame::NoFrame);
    ui::grabKineticScrolling(m_help);

    const int left = rect.left();
    const int buttonRow = rect.bottom() - BUTTON_ROW_FROM_BOTTOM;
    m_reset->setGeometry(QRect(QPoint(left + 40, buttonRow), BUTTON_SIZE));
    m_reset->setStyleSheet(RESET_BUTTON_STYLE);
    m_remind->setGeometry(QRect(QPoint(left + 40, buttonRow), BUTTON_SIZE));
    m_remind->setStyleSheet(textButtonStyle("text-align: left;"));
    m_serviceReset->setGeometry(QRect(QPoint(left + 40 + rect.width() / 2 - 55, buttonRow), BUTTON_SIZE));
    m_serviceReset->setStyleSheet(textButtonStyle("text-align: center;"));
    m_clearLatch->setGeometry(QRect(QPoint(left + 40, buttonRow), BUTTON_SIZE));
    m_clearLatch->setStyleSheet(RESET_BUTTON_STYLE);
    m_next->setStyleSheet(ui::pictureButtonStyle(QStringLiteral(":/V2/dark/buttons/nextButton.svg")));
    m_back->setStyleSheet(ui::pictureButtonStyle(QStringLiteral(":/V2/dark/buttons/backButton.svg")));
    for (QPushButton* button : {m_reset, m_remind, m_serviceReset, m_clearLatch, m_next, m_back})
        button->setFocusPolicy(Qt::NoFocus);
    layOut(rect.width() == NARROW_WIDTH ? Narrow : Wide);

    connect(m_database, &AppDatabase::onNotify, this, &AlarmPopupWidgetV2::onDatabaseNotify);
    connect(m_reset, &QPushButton::clicked, this, &AlarmPopupWidgetV2::onPowerEvent);
    connect(m_clearLatch, &QPushButton::clicked, this, &AlarmPopupWidgetV2::onClearLatchButtonClicked);
    connect(m_next, &QPushButton::clicked, this, &AlarmPopupWidgetV2::onNextAlarm);
    connect(m_back, &QPushButton::clicked, this, &AlarmPopupWidgetV2::onPrevAlarm);
    connect(m_remind, &QPushButton::clicked, this, &AlarmPopupWidgetV2::onRemindClicked);
    connect(m_serviceReset, &QPushButton::clicked, this, &AlarmPopupWidgetV2::onResetClicked);
    for (QWidget* part : parts())
        part->hide();
}

AlarmPopupWidgetV2::~AlarmPopupWidgetV2() {
    for (QWidget* part : parts())
        delete part;
}

std::array<QWidget*, 14> AlarmPopupWidgetV2::parts() const {
    return {m_background,   m_title,          m_description,  m_help,  m_codeCaption,
            m_codeValue,    m_serviceCaption, m_serviceValue, m_reset, m_remind,
            m_serviceReset, m_clearLatch,     m_next,         m_back};
}

// ---- Layout
// -------------------------------------------------------------------------------------------------

void AlarmPopupWidgetV2::drawWidePopup() {
    layOut(Wide);
}

void AlarmPopupWidgetV2::drawNarrowPopup() {
    layOut(Narrow);
}

void AlarmPopupWidgetV2::layOut(Layout layout) {
    m_layout = layout;
    m_rect = QRect(m_rect.left(), m_rect.top(), layout == Wide ? WIDE_WIDTH : NARROW_WIDTH, m_rect.height());
    QPixmap& background = m_backgrounds[layout];
    if (background.isNull())
        background = ui::svgPixmap(BACKGROUND, m_rect.size());
    m_background->setPixmap(background);
    m_background->setGeometry(m_rect);

    const int l = m_rect.left();
    const int t = m_rect.top();
    const int r = m_rect.right();
    const int w = m_rect.width();
    auto at = [w](double share) { return static_cast<int>(w * share); };
    m_title->setGeometry(l + 30, t + 10, w / 2, 40);
    m_next->setGeometry(QRect(QPoint(r - 99, t + 2), PAGE_BUTTON_SIZE));
    m_back->setGeometry(QRect(QPoint(r - 199, t + 2), PAGE_BUTTON_SIZE));
    m_description->setGeometry(l + 30, t + 40, w - 30 - DESCRIPTION_RIGHT_MARGIN, 120);
    m_codeCaption->setGeometry(at(0.72), t + 80, at(0.3), 40);
    m_codeValue->setGeometry(at(1.04), t + 40, w - 80, 120);
    m_serviceCaption->setGeometry(at(0.67), t + 80, w - 80, 120);
    m_serviceValue->setGeometry(at(1.01), t + 80, w - 80, 120);
    m_help->setGeometry(l + 40, t + 125, w - 45, HELP_HEIGHT[layout]);
}

// ---- Showing ----------------------------------------------------------------------------------------------

void AlarmPopupWidgetV2::updateVisibleAlarms() {
    QList<AppDatabase::ACTIVE_ALARMS_T> alarms;
    QList<AppDatabase::ACTIVE_ALARMS_T> reminders;
    m_database->getActiveAlarmsAndReminders(alarms, reminders);
    m_controller->setVisibleAlarmCount(alarms.size() + reminders.size());
}

void AlarmPopupWidgetV2::showPopup() {
    updateVisibleAlarms();
    const int count = m_controller->getVisibleAlarmCount();
    if (m_visible || count == 0)
        return;
    if (m_controller->getScreen() > AppController::SCREENID_V2_GRAPH) {
        m_controller->setScreen(AppController::SCREENID_V2_GAUGE);
        m_database->setAppCurrentMenuTab(MenuWidgetV2::Home);
    }
    qInfo() << "Showing the alarm pop-up";
    for (QWidget* part : {static_cast<QWidget*>(m_background), static_cast<QWidget*>(m_title),
                          static_cast<QWidget*>(m_description), static_cast<QWidget*>(m_help),
                          static_cast<QWidget*>(m_codeCaption), static_cast<QWidget*>(m_codeValue),
                          static_cast<QWidget*>(m_serviceCaption), static_cast<QWidget*>(m_serviceValue)})
        part->show();
    m_visible = true;
    updateAlarmStrings();
}

void AlarmPopupWidgetV2::hidePopup() {
    if (!m_visible)
        return;
    for (QWidget* part : parts())
        part->hide();
    m_page = 0;
    m_visible = false;
}

void AlarmPopupWidgetV2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && m_visible)
        updateAlarmStrings();
    QWidget::changeEvent(event);
}

void AlarmPopupWidgetV2::updateAlarmStrings() {
    // One reading of both lists: the page, the title's count and the layout agree with each other.
    QList<AppDatabase::ACTIVE_ALARMS_T> alarms;
    QList<AppDatabase::ACTIVE_ALARMS_T> reminders;
    m_database->getActiveAlarmsAndReminders(alarms, reminders);
    const QList<AppDatabase::ACTIVE_ALARMS_T> entries = alarms + reminders;
    const int count = entries.size();
    if (count == 0)
        return;
    if (static_cast<unsigned int>(m_page) >= static_cast<unsigned int>(count))
        m_page = count - 1;
    m_code = entries[m_page].code;
    const unsigned int type = ErrorText::getAlarmType(m_code);
    const Kind& kind = kindOf(type);

    m_serviceReset->hide();
    m_remind->hide();
    m_codeCaption->show();
    m_codeValue->show();
    m_reset->setText(popout(QT_TRANSLATE_NOOP("AlarmPopout", "RESET ALARM")));
    m_reset->setVisible(kind.reset);
    m_clearLatch->setText(popout(QT_TRANSLATE_NOOP("AlarmPopout", "RESET ALARM")));
    m_clearLatch->setVisible(kind.clearLatch);
    if (type == ErrorText::ALARM_TYPE_REMINDER)
        showReminderButtons(m_code);

    QString title = popout(kind.word);
    if (count == 1) {
        m_next->hide();
        m_back->hide();
    } else {
        m_next->setVisible(m_page < count - 1);
        m_back->setVisible(m_page > 0);
        title += QStringLiteral("    %1/%2").arg(m_page + 1).arg(count);
    }
    m_title->setText(LABEL_START_TITLE + title + LABEL_END);

    const bool power = AppDatabase::isPowerAvailableFor(alarms, reminders);
    if (power) {
        drawNarrowPopup();
        m_controller->showButtonWidget();
    } else {
        drawWidePopup();
        m_controller->hideButtonWidget();
    }
    m_database->setPowerAvailable(power);

    QString description;
    ErrorText::getErrorDescription(m_code, description);
    m_description->setText(LABEL_START_NAME + description + LABEL_END);
    m_codeCaption->setText(LABEL_START_CODE + popout(QT_TRANSLATE_NOOP("AlarmPopout", "CODE: ")) + LABEL_END);
    m_codeValue->setText(LABEL_START_NAME + QString::number(m_code) + LABEL_END);
    fitDescriptionBesideCaption();

    unsigned short serviceCode = ErrorText::SERVICE_CODE_NONE;
    ErrorText::getErrorServiceCode(m_code, serviceCode);
    const bool hasServiceCode = serviceCode != ErrorText::SERVICE_CODE_NONE;
    if (hasServiceCode) {
        m_serviceCaption->setText(LABEL_START_CODE +
                                  popout(QT_TRANSLATE_NOOP("AlarmPopout", "SERVICE INFO: ")) + LABEL_END);
        m_serviceValue->setText(LABEL_START_NAME + QString::number(serviceCode) + LABEL_END);
    }
    m_serviceCaption->setVisible(hasServiceCode);
    m_serviceValue->setVisible(hasServiceCode);
    setHelpText(m_code);
}

// The code caption's text is right-aligned in its label and shares the name's first line: a name longer
// than the room before it wraps there instead of running under it.
void AlarmPopupWidgetV2::fitDescriptionBesideCaption() {
    QRect area = m_description->geometry();
    if (m_codeCaption->isHidden()) {
        area.setRight(m_rect.right() - DESCRIPTION_RIGHT_MARGIN);
    } else {
        const int captionTextLeft = m_codeCaption->geometry().right() + 1 - m_codeCaption->sizeHint().width();
        area.setRight(captionTextLeft - CAPTION_GAP);
    }
    m_description->setGeometry(area);
}

void AlarmPopupWidgetV2::showReminderButtons(unsigned int code) {
    const QString centred = textButtonStyle("text-align: center;");
    if (code == ErrorText::CODE_MAINTENANCE_REMINDER ||
        code == ErrorText::CODE_ANGLE_SENSOR_CALIBRATE_REMINDER) {
        const bool maintenance = code == ErrorText::CODE_MAINTENANCE_REMINDER;
        m_remind->setText(maintenance ? popout(QT_TRANSLATE_NOOP("AlarmPopout", "Remind Me Later"))
                                      : popout(QT_TRANSLATE_NOOP("AlarmPopout", "Dismiss")));
        m_serviceReset->setText(maintenance
                                    ? popout(QT_TRANSLATE_NOOP("AlarmPopout", "Reset Service Reminder"))
                                    : popout(QT_TRANSLATE_NOOP("AlarmPopout", "Confirm")));
        setStyleOnce(m_remind, centred);
        setStyleOnce(m_serviceReset, centred);
        m_remind->show();
        m_serviceReset->show();
        return;
    }
    m_codeCaption->hide();
    m_codeValue->hide();
    m_remind->setText(popout(QT_TRANSLATE_NOOP("AlarmPopout", "OK")));
    setStyleOnce(m_remind, RESET_BUTTON_STYLE);
    m_remind->show();
}

void AlarmPopupWidgetV2::setHelpText(unsigned int code) {
    QString help;
    QString contact;
    ErrorText::getInfoTextForError(code, help);
    ErrorText::getContactInfoForError(code, contact);
    QString body;
    if (!help.isEmpty())
        body = help + QStringLiteral("<br>");
    if (!contact.isEmpty() || help.isEmpty())
        body += contact + QStringLiteral("<br>");
    const auto picture = std::find_if(std::begin(HELP_PICTURES), std::end(HELP_PICTURES),
                                      [code](const HelpPicture& p) { return p.code == code; });
    const char* resource = picture != std::end(HELP_PICTURES) ? picture->resource : DEALER_MAP;
    m_help->setHtml(ALARM_INFO_START + body + ALARM_INFO_PICTURE.arg(QLatin1String(resource)));
}

// ---- Buttons ----------------------------------------------------------------------------------------------

template <typename Request> void AlarmPopupWidgetV2::guarded(Request request) {
    if (m_guard.isActive())
        return;
    request();
    m_guard.start(GUARD_MS, Qt::PreciseTimer, this);
}

void AlarmPopupWidgetV2::onPowerEvent() {
    guarded([this] { m_controller->requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Run); });
}

void AlarmPopupWidgetV2::onClearLatchButtonClicked() {
    guarded([this] { m_controller->requestClearLatchWarning(); });
}

void AlarmPopupWidgetV2::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_guard.timerId())
        m_guard.stop();
}

void AlarmPopupWidgetV2::onNextAlarm() {
    ++m_page;
    updateAlarmStrings();
}

void AlarmPopupWidgetV2::onPrevAlarm() {
    --m_page;
    updateAlarmStrings();
}

void AlarmPopupWidgetV2::onResetClicked() {
    if (m_code == ErrorText::CODE_MAINTENANCE_REMINDER) {
        if (m_dialog.exec() == QDialog::Accepted)
            m_controller->resetMaintenanceHours();
    } else if (m_code == ErrorText::CODE_ANGLE_SENSOR_CALIBRATE_REMINDER) {
        m_controller->confirmAngleSensorCalibrated(true);
    }
}

void AlarmPopupWidgetV2::onRemindClicked() {
    // Every reminder on display is dismissed at once; the list's change reaches the controller, which
    // hides the pop-up when nothing remains.
    QList<AppDatabase::ACTIVE_ALARMS_T> reminders;
    m_database->getActiveReminders(reminders);
    const std::pair<unsigned int, void (AppDatabase::*)(bool)> dismissals[] = {
        {ErrorText::CODE_RINSE_REMINDER, &AppDatabase::setRinseDismissed},
        {ErrorText::CODE_MAINTENANCE_REMINDER, &AppDatabase::setMaintenanceDismissed},
        {ErrorText::CODE_REGISTRATION_REMINDER, &AppDatabase::setRegistrationDismissed},
        {ErrorText::CODE_ANGLE_SENSOR_CALIBRATE_REMINDER, &AppDatabase::setAngleSensorCalibrateDismissed}};
    for (const auto& [code, dismiss] : dismissals) {
        if (reminders.isEmpty())
            break;
        if (reminders.removeAll(AppDatabase::ACTIVE_ALARMS_T{static_cast<quint16>(code)}) > 0)
            (m_database->*dismiss)(true);
    }
    m_database->setActiveReminders(reminders);
}

void AlarmPopupWidgetV2::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    // While hidden there is nothing to fill: showing fills the page.
    if (!m_visible || id != AppDatabase::gyroActiveFaultCode)
        return;
    const int screen = m_controller->getScreen();
    if (screen == AppController::SCREENID_V2_GAUGE || screen == AppController::SCREENID_V2_GRAPH)
        updateAlarmStrings();
}
