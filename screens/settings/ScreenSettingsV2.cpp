/*
 * Connects the settings page's widgets to the stored settings and to the controller. Values travel
 * from the database to the widgets in updateScreen and updateScreen_GyroSpeed, while the user's
 * signals travel back as database writes or controller requests, so a button's new face usually
 * appears only when the store reports the change. Brightness sliders talk to an exchangeable
 * strategy object, which may confirm a position in return. A confirmed plotter change takes over
 * the page: m_applyingMfdChange holds back redraws until the device reboots or the old settings
 * are put back.
 */
#include "ScreenSettingsV2.h"

#include "AppController.h"
#include "ConfirmDialog.h"
#include "MfdPreferences.h"
#include "ScreenFonts.h"
#include "StyleStrings.h"
#include "SvgPixmap.h"
#include "SyncBrightnessControllerBase.h"
#include "Theme.h"
#include "ui_ScreenSettingsV2.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>
#include <QTimerEvent>

#include <array>
#include <utility>

namespace {

const QString BACKGROUND = QStringLiteral(":/V2/dark/background_menu.svg");
const QString TIMER_TICKS = QStringLiteral(":/V2/dark/timer_ticks.png");
const QString SLIDER_HANDLE = QStringLiteral(":/V2/dark/slider1.png");
const QString SLIDER_HANDLE_DISABLED = QStringLiteral(":/V2/dark/slider1Disabled.png");
const QString TIMER_HANDLE = QStringLiteral(":/V2/dark/slider2.png");
constexpr int SLIDER_GROOVE_WIDTH = 324;
constexpr int REBOOT_PERIOD_MS = 3000;
// How long the failure text stands before showAllControls brings the page back.
constexpr int FAILURE_NOTICE_MS = 5000;
constexpr int REBOOT_NOTICE_PX = 56;

// Where a released time-out slider settles (positions 0 to 19).
constexpr std::array<ScreenSettingsV2::TimeoutStop, 5> TIMEOUT_STOPS{{
    {3, 1, 0},    // 1 minute
    {7, 15, 5},   // 15 minutes
    {13, 30, 10}, // 30 minutes
    {16, 60, 15}, // 60 minutes
    {19, 0, 19},  // never
}};

// Built during static initialisation, so comboBoxStyle may depend neither on a running
// QApplication nor on another source file's dynamically initialised constants.
const QString COMBO_BOX_STYLE = ui::comboBoxStyle(28, 0, 12); // 28 px text, 12 px above each item

// The flywheel speed buttons' documents: the current mode large, the other smaller.
const QString RPM_ON = QStringLiteral("p {text-align:center; }.digit {font-size: 32px; color:#ffffff;}"
                                      ".rpm   {font-size:22px; color:#ffffff; }");
const QString RPM_OFF = QStringLiteral("p {text-align:center; }.digit {font-size: 28px; color:#ffffff;}"
                                       ".rpm   {font-size:18px; color:#ffffff; }");
const QString SPEED_BUTTON_ON = QStringLiteral("background-color: #0BA6E0; border-radius: 4px;");
const QString SPEED_BUTTON_OFF = QStringLiteral("background-color: #808184; border-radius: 4px;");
constexpr unsigned int SPEED_MODE_UNKNOWN_MAXIMUM = 15; // the gyro's "not reported": shown as maximum

// A 150 x 100 button whose face is a picture of that size.
QString faceButtonStyle(const QString& picture) {
    // The argument is a bare file name inside the dark/buttons resource folder, not a full path.
    // The picture is a border image, so any button text would be drawn on top of it.
    return QStringLiteral(
               "QPushButton {border-image: url(:/V2/dark/buttons/%1); width: 150px; height: 100px; "
               "border-width: 0px; border-radius: 0px;}")
        .arg(picture);
}

QString linkMarkStyle(bool on) {
    return QStringLiteral("QLabel {border-image: url(:/overlays/%1);}")
        .arg(on ? QStringLiteral("brightnessLinkOn.svg") : QStringLiteral("brightnessLinkOff.svg"));
}

// Escapes the text before wrapping it in rich text, so a translation containing & or < is shown
// literally instead of being read as markup. Callers therefore pass plain text, never HTML.
QString frame(const QString& text, int pixelSize) {
    return ui::richText(text.toHtmlEscaped(), pixelSize, theme::kDay.text);
}

// A flywheel speed with its unit, drawn as the button's icon.
QPixmap speedIcon(unsigned int rpm, const QString* style) {
    // A null style leaves the document's default look. updateScreen_GyroSpeed passes null when the
    // speed mode is neither quiet, maximum nor 15.
    QTextDocument document;
    if (style)
        document.setDefaultStyleSheet(*style);
    document.setHtml(
        QStringLiteral("<p><span class=\"digit\">%1</span> <br/>  <span class=\"rpm\">%2</span></p>")
            .arg(rpm)
            .arg(QCoreApplication::translate("ScreenSettingsV2", "RPM").toHtmlEscaped()));
    // The centred paragraph needs a line width to be centred in. The ideal width provides one and
    // keeps the picture no wider than its text, and document.size() below depends on it.
    document.setTextWidth(document.idealWidth());
    QPixmap pixmap(document.size().toSize());
    // A new pixmap's contents are undefined until filled. Transparent lets the button's blue or
    // grey background show around the digits.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    document.drawContents(&painter);
    return pixmap;
}

} // namespace

// Builds the page in a fixed order: the form, the lists and slider positions from stored state,
// and the brightness strategy. The page first draws itself fully in showEvent, so looks and layout
// are not set here.
ScreenSettingsV2::ScreenSettingsV2(AppController* controller)
    : QLabel(controller), m_controller(controller), m_database(controller->getDatabase()),
      m_ui(std::make_unique<Ui::ScreenSettingsV2>()) {
    // Creates the child widgets, so it has to come before any other use of m_ui's members.
    m_ui->setupUi(this);
    m_ui->m_rebootLabel->hide();
    // The form's notice reaches past the panel's right edge: a notice too long for a line wraps on the
    // panel instead of running off it.
    m_ui->m_rebootLabel->setGeometry(m_ui->m_rebootLabel->geometry() & theme::kPanelRect);
    m_ui->m_rebootLabel->setWordWrap(true);
    const QFont light = ui::font(theme::Face::Light, theme::text::kApplication);
    m_ui->m_brightnessLabel->setFont(light);
    m_ui->m_turnOffLabel->setFont(light);
    drawLabels();

    // Store changes arrive here for as long as the page exists, shown or not; onDatabaseNotify
    // drops those that come while another screen is current.
    connect(m_database, &AppDatabase::onNotify, this, &ScreenSettingsV2::onDatabaseNotify);
    connect(m_ui->m_dayNightBtn, &QPushButton::clicked, this, &ScreenSettingsV2::onDayNightEvent);
    connect(m_ui->m_unitsBtn, &QPushButton::clicked, this, &ScreenSettingsV2::onTemperatureEvent);
    connect(m_ui->m_rpm1Btn, &QPushButton::clicked, this, &ScreenSettingsV2::onRPM1Event);
    connect(m_ui->m_rpm2Btn, &QPushButton::clicked, this, &ScreenSettingsV2::onRPM2Event);
    connect(m_ui->m_dialButton, &QPushButton::clicked, this, &ScreenSettingsV2::onDialEvent);
    connect(m_ui->m_synchBrightnessBtn, &QPushButton::clicked, this,
            &ScreenSettingsV2::onSynchBrightnessChanged);
    // The lists act on the user's choice only, never on an index set to show the stored one.
    connect(m_ui->m_languageCombo, qOverload<int>(&QComboBox::activated), this,
            &ScreenSettingsV2::onLanguageEvent);
    connect(m_ui->m_protocolCombobox, qOverload<int>(&QComboBox::activated), this,
            &ScreenSettingsV2::onMfdSelectionEvent);

    // The controller holds a backlight level while the slider works in percent, hence the
    // conversion before the value is set.
    m_ui->m_brightnessSlider->setValue(static_cast<int>(m_controller->getLcdSliderPercentageFromLevel(
        static_cast<unsigned int>(m_controller->getBacklightScreenLevel()))));
    m_ui->m_qxLedBrightnessSlider->setValue(m_controller->getQxLedBrightness());
    // Qt emits sliderMoved only while the handle is held down, so a value set by code on an
    // untouched slider does not reach the strategy through this connection.
    connect(m_ui->m_brightnessSlider, &QSlider::sliderMoved, this,
            &ScreenSettingsV2::onBrightnessSliderMoved);
    connect(m_ui->m_brightnessSlider, &QSlider::sliderReleased, this,
            &ScreenSettingsV2::onBrightnessSliderReleased);
    connect(m_ui->m_brightnessSlider, &QSlider::sliderPressed, this,
            &ScreenSettingsV2::onBrightnessSliderPressed);
    connect(m_ui->m_qxLedBrightnessSlider, &QSlider::sliderMoved, this,
            &ScreenSettingsV2::onQxLedBrightnessSliderMoved);
    connect(m_ui->m_qxLedBrightnessSlider, &QSlider::sliderReleased, this,
            &ScreenSettingsV2::onQxLedBrightnessSliderReleased);
    connect(m_ui->m_qxLedBrightnessSlider, &QSlider::sliderPressed, this,
            &ScreenSettingsV2::onQxLedBrightnessSliderPressed);
    connect(m_controller, &AppController::onSyncBrightnessUIControllerChanged, this,
            &ScreenSettingsV2::SetSyncController);
    // The signal connected above reports only later changes, so the strategy now in force is
    // fetched by hand. Without this call m_syncController would stay null, and the slider handlers
    // use it without a test.
    SetSyncController(m_controller->getSyncBrightnessUIController());

    unsigned int minutes = 0;
    m_database->getAppBacklightTimeoutMins(minutes);
    // Sets m_timerSliderPosition before valueChanged is connected. onTimerValueChanged puts the
    // slider back to that member, so it must already hold the stored stop: 30 minutes, for
    // example, gives position 10.
    setTimeoutPosition(timeoutPosition(minutes));
    connect(m_ui->m_timerSlider, &QSlider::sliderMoved, this, &ScreenSettingsV2::onTimerSliderMoved);
    // During a drag Qt emits sliderMoved before valueChanged, so the new position is already
    // remembered when onTimerValueChanged restores it and the drag stands. A tap on the groove
    // emits valueChanged alone and is therefore reversed.
    connect(m_ui->m_timerSlider, &QSlider::valueChanged, this, &ScreenSettingsV2::onTimerValueChanged);
    connect(m_ui->m_timerSlider, &QSlider::sliderReleased, this, &ScreenSettingsV2::onTimerSliderReleased);

    m_controller->requestGyroModelString();
    m_controller->requestGyroInfo();

    // A styled delegate lets the style sheet reach the list's items; each list owns its own.
    m_ui->m_languageCombo->setItemDelegate(new QStyledItemDelegate(m_ui->m_languageCombo));
    // The language entries come with the form, so they are centred here once. The MFD entries are
    // added in code and drawLabels centres each as it adds it.
    for (int i = 0; i < m_ui->m_languageCombo->count(); ++i)
        m_ui->m_languageCombo->setItemData(i, Qt::AlignCenter, Qt::TextAlignmentRole);
    m_ui->m_protocolCombobox->setItemDelegate(new QStyledItemDelegate(m_ui->m_protocolCombobox));
}

// Defined here and not in the header because unique_ptr needs the complete Ui::ScreenSettingsV2
// type to delete it, and the header only declares that type.
ScreenSettingsV2::~ScreenSettingsV2() = default;

// ---- Drawing --------------------------------------------------------------------------------------------

int ScreenSettingsV2::shownLanguage() const {
    // Before a language was ever chosen the texts are English, and so is the list's entry.
    const auto index = static_cast<int>(m_controller->getLanguageIndex());
    // Valid entries run from 0 to count() - 1, so with 8 entries an index of 8 or more falls back
    // to English instead of selecting nothing.
    return index < m_ui->m_languageCombo->count() ? index : AppController::LANGUAGE_ENGLISH;
}

// Depends on the form's language entries being present, since shownLanguage compares against their
// count. The MFD list is rebuilt from the controller's names, and m_mfdIndex is set to the entry
// it shows.
void ScreenSettingsV2::drawLabels() {
    QComboBox* language = m_ui->m_languageCombo;
    language->setStyleSheet(COMBO_BOX_STYLE);
    language->setCurrentIndex(shownLanguage());

    QComboBox* mfd = m_ui->m_protocolCombobox;
    mfd->setStyleSheet(COMBO_BOX_STYLE);
    // Empties the list first, so that filling it again could not leave duplicate names.
    mfd->clear();
    for (const QString& name : m_controller->readMFDNames()) {
        mfd->addItem(name);
        mfd->setItemData(mfd->count() - 1, Qt::AlignCenter, Qt::TextAlignmentRole);
    }
    QString stored;
    m_database->getMFDName(stored);
    // A stored name that is not listed shows the first entry; the stored name stays as it is.
    m_mfdIndex = mfd->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An empty list has no first entry, so the index stays -1, which setCurrentIndex takes as no
    // selection.
    if (m_mfdIndex < 0)
        m_mfdIndex = mfd->count() > 0 ? 0 : -1;
    mfd->setCurrentIndex(m_mfdIndex);
}

// Reads the store afresh on each call and may be called repeatedly. It also sets the visibility of
// several controls, so it must not run while only the reboot notice should show; showEvent and
// onDatabaseNotify check m_applyingMfdChange for that reason.
void ScreenSettingsV2::updateScreen() {
    bool celsius = false;
    bool dialLeft = true;
    m_database->getAppIsNightMode(m_nightMode);
    m_database->getIsTemperatureCelsius(celsius);
    m_database->getIsDialLeft(dialLeft);

    setPixmap(ui::svgPixmap(BACKGROUND, theme::kPanelSize));
    m_ui->m_tickLabel->setPixmap(QPixmap(TIMER_TICKS));
    // The tick marks overlap the time-out slider: without LEDs the slider covers y 310 to 350 and
    // the ticks start at 340. Lowering the label keeps the slider drawn on top and reachable by
    // touch.
    m_ui->m_tickLabel->lower();

    const QString brightness = ui::sliderStyle(SLIDER_HANDLE, SLIDER_GROOVE_WIDTH, SLIDER_HANDLE_DISABLED);
    m_ui->m_brightnessSlider->setStyleSheet(brightness);
    m_ui->m_qxLedBrightnessSlider->setStyleSheet(brightness);
    m_ui->m_qxLedBrightnessLabel->setStyleSheet(
        QStringLiteral("QLabel {%1}").arg(ui::labelStyle(theme::text::kTitle, theme::kDay.text)));
    m_ui->m_timerSlider->setStyleSheet(ui::sliderStyle(TIMER_HANDLE, SLIDER_GROOVE_WIDTH));

    bool syncAvailable = false;
    m_database->getAppSyncLEDsAvailable(syncAvailable);
    if (syncAvailable) {
        bool synchronised = false;
        m_database->getAppSyncLEDsEnabled(synchronised);
        m_ui->m_synchBrightnessBtn->setStyleSheet(faceButtonStyle(
            synchronised ? QStringLiteral("brightnessSyncOn.svg") : QStringLiteral("brightnessSyncOff.svg")));
        m_ui->m_brightnessSynchedIndicator->setStyleSheet(linkMarkStyle(synchronised));
    }
    m_ui->m_synchBrightnessBtn->setVisible(syncAvailable);
    m_ui->m_brightnessSynchedIndicator->setVisible(syncAvailable);

    // Spanish has its own size for the two headings built with frame(). The LED heading takes its
    // size from the style sheet set above, so this choice does not affect it.
    const int heading = m_controller->getLanguageIndex() == AppController::LANGUAGE_SPANISH
                            ? theme::text::kLabel
                            : theme::text::kTitle;
    // The tr() calls run again on each redraw, which is how a new language reaches these texts
    // after onLanguageEvent calls updateScreen.
    m_ui->m_brightnessLabel->setText(frame(tr("Controller Brightness"), heading));
    m_ui->m_turnOffLabel->setText(frame(tr("Turn display off after"), heading));
    m_ui->m_qxLedBrightnessLabel->setText(tr("Quellmark Brightness"));
    m_ui->m_timerLabel1->setText(frame(tr("1 min"), theme::text::kCaption));
    m_ui->m_timerLabel3->setText(frame(tr("15 min"), theme::text::kCaption));
    m_ui->m_timerLabel6->setText(frame(tr("30 min"), theme::text::kCaption));
    m_ui->m_timerLabel4->setText(frame(tr("60 min"), theme::text::kCaption));
    {
        const QSignalBlocker blocker(m_ui->m_languageCombo);
        m_ui->m_languageCombo->setStyleSheet(COMBO_BOX_STYLE);
        m_ui->m_languageCombo->setCurrentIndex(shownLanguage());
    }

    m_ui->m_dayNightBtn->setStyleSheet(
        faceButtonStyle(m_nightMode ? QStringLiteral("button_night.svg") : QStringLiteral("button_day.svg")));
    m_ui->m_unitsBtn->setStyleSheet(
        faceButtonStyle(celsius ? QStringLiteral("button_celsius.svg") : QStringLiteral("button_fahr.svg")));
    m_ui->m_dialButton->setStyleSheet(
        faceButtonStyle(dialLeft ? QStringLiteral("dialLeft.svg") : QStringLiteral("dialRight.svg")));
    // These buttons show their state as a picture, so text from the form is cleared or it would be
    // drawn over the face.
    for (QPushButton* button : {m_ui->m_unitsBtn, m_ui->m_dayNightBtn, m_ui->m_dialButton})
        button->setText(QString());

    // The display slider shows the brightness of the day or night row now in force. Only shown: moving
    // it here would hand the value to the brightness strategy, which may send it to the gyro's LEDs.
    onUpdateBrightnessSlider(static_cast<int>(m_controller->getValueOfLcdSlider()));

    const bool leds = m_controller->doesGyroHaveLEDs();
    // Layout and LED controls come last because their visibility calls have the final word:
    // without LEDs, the synchronisation button shown above is hidden again.
    updateLayout(leds);
    if (leds)
        showSynchBrightnessControls();
    else
        hideSynchBrightnessControls();
}

// Places the left column from a table with two fixed arrangements. With LEDs the rows above move
// up and those below move down to make room: the display slider goes from y 190 to 175 and the
// time-out heading from 280 to 295, leaving 215 to 290 for the LED heading and slider. A new row
// needs a rectangle in both columns.
void ScreenSettingsV2::updateLayout(bool withLedSlider) {
    struct Place {
        QWidget* widget;
        QRect without; ///< a null rectangle leaves the widget where it is
        QRect with;
    };
    // clang-format off
    const Place places[] = {
        {m_ui->m_languageCombo,         {50, 20, 370, 60},  {50, 10, 370, 60}},
        {m_ui->m_protocolCombobox,      {50, 90, 370, 60},  {50, 80, 370, 60}},
        {m_ui->m_brightnessLabel,       {70, 165, 370, 40}, {70, 140, 370, 40}},
        {m_ui->m_brightnessSlider,      {50, 190, 367, 40}, {50, 175, 367, 40}},
        {m_ui->m_qxLedBrightnessLabel,  {},                 {70, 215, 370, 40}},
        {m_ui->m_qxLedBrightnessSlider, {},                 {50, 250, 367, 40}},
        {m_ui->m_turnOffLabel,          {70, 280, 341, 41}, {70, 295, 341, 41}},
        {m_ui->m_timerSlider,           {50, 310, 367, 41}, {50, 330, 367, 41}},
        {m_ui->m_tickLabel,             {70, 340, 365, 21}, {70, 360, 365, 21}},
        {m_ui->m_timerLabel1,           {60, 360, 57, 27},  {60, 375, 57, 27}},
        {m_ui->m_timerLabel3,           {130, 360, 81, 27}, {130, 375, 81, 27}},
        {m_ui->m_timerLabel6,           {220, 360, 81, 27}, {220, 375, 81, 27}},
        {m_ui->m_timerLabel4,           {310, 360, 81, 27}, {310, 375, 81, 27}},
        {m_ui->m_timerLabel5,           {390, 355, 61, 31}, {390, 370, 61, 31}},
    };
    // clang-format on
    m_ui->m_qxLedBrightnessLabel->setVisible(withLedSlider);
    m_ui->m_qxLedBrightnessSlider->setVisible(withLedSlider);
    for (const Place& place : places) {
        const QRect& rect = withLedSlider ? place.with : place.without;
        // Only the two LED widgets lack a place, and only in the arrangement that hides them.
        // Applying their null rectangle would shrink them to nothing in the corner.
        if (!rect.isNull())
            place.widget->setGeometry(rect);
    }
}

void ScreenSettingsV2::showSynchBrightnessControls() {
    // The list mixes widget classes, and a braced list in a range-for needs a single element type,
    // hence the casts to QWidget*.
    for (QWidget* widget : {static_cast<QWidget*>(m_ui->m_synchBrightnessBtn),
                            static_cast<QWidget*>(m_ui->m_brightnessSynchedIndicator),
                            static_cast<QWidget*>(m_ui->m_qxLedBrightnessLabel),
                            static_cast<QWidget*>(m_ui->m_qxLedBrightnessSlider)})
        widget->show();
}

// Hides what belongs to the gyro's LEDs but explicitly shows the display's own brightness row,
// which applies with or without them.
void ScreenSettingsV2::hideSynchBrightnessControls() {
    m_ui->m_synchBrightnessBtn->hide();
    m_ui->m_brightnessSynchedIndicator->hide();
    m_ui->m_brightnessLabel->show();
    m_ui->m_brightnessSlider->show();
    m_ui->m_qxLedBrightnessLabel->hide();
    m_ui->m_qxLedBrightnessSlider->hide();
}

// Hides direct children only. Their inner widgets, such as the parts of a combo box, disappear
// with them; hiding those one by one would leave them hidden after the parent is shown again.
void ScreenSettingsV2::hideAllControls() {
    for (QWidget* widget : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (widget != m_ui->m_rebootLabel)
            widget->hide();
}

// Ends a failed MFD change, called by the timer started in onNetworkReconfigured. Lowering the
// flag lets notifications redraw the page again, and updateScreen rereads the store for changes
// ignored in the meantime.
void ScreenSettingsV2::showAllControls() {
    m_applyingMfdChange = false;
    m_ui->m_rebootLabel->hide();
    for (QWidget* widget : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (widget != m_ui->m_rebootLabel)
            widget->show();
    updateScreen(); // hides again what this gyro does not have
}

// Redraws both buttons together, because a change of mode alters the size and colour of each. The
// icons are repainted on each call, so new speeds and a new translation of the unit are picked up
// too.
void ScreenSettingsV2::updateScreen_GyroSpeed() {
    unsigned int quiet = 0;
    unsigned int maximum = 0;
    AppDatabase::GYROSPEEDMODE_T mode = AppDatabase::GYROSPEEDMODE_T::MaximumSpeed;
    m_database->getGyroQuietSpeed(quiet);
    m_database->getGyroMaximumSpeed(maximum);
    m_database->getGyroSpeedMode(mode);

    // Both pointers stay null for a mode matching neither branch below. The buttons then keep
    // their previous background and the speeds are drawn in the default document style.
    const QString* quietStyle = nullptr;
    const QString* maximumStyle = nullptr;
    // The \"not reported\" value is compared as a plain number, separately from the MaximumSpeed
    // enumerator.
    const auto modeNumber = static_cast<unsigned int>(mode);
    if (mode == AppDatabase::GYROSPEEDMODE_T::QuietSpeed) {
        m_ui->m_rpm1Btn->setStyleSheet(SPEED_BUTTON_ON);
        m_ui->m_rpm2Btn->setStyleSheet(SPEED_BUTTON_OFF);
        quietStyle = &RPM_ON;
        maximumStyle = &RPM_OFF;
    } else if (mode == AppDatabase::GYROSPEEDMODE_T::MaximumSpeed ||
               modeNumber == SPEED_MODE_UNKNOWN_MAXIMUM) {
        m_ui->m_rpm1Btn->setStyleSheet(SPEED_BUTTON_OFF);
        m_ui->m_rpm2Btn->setStyleSheet(SPEED_BUTTON_ON);
        quietStyle = &RPM_OFF;
        maximumStyle = &RPM_ON;
    }
    for (const auto& [button, icon] : {std::pair{m_ui->m_rpm1Btn, speedIcon(quiet, quietStyle)},
                                       std::pair{m_ui->m_rpm2Btn, speedIcon(maximum, maximumStyle)}}) {
        button->setText(QString());
        // Without this the icon would be scaled down to the style's default icon size and the
        // speed would be hard to read.
        button->setIconSize(icon.size());
        button->setIcon(icon);
    }
}

// ---- Store ------------------------------------------------------------------------------------------------

void ScreenSettingsV2::showEvent(QShowEvent* event) {
    qDebug() << "showEvent";
    // A show event during an MFD change must not redraw, since updateScreen would make controls
    // visible beside the notice.
    if (!m_applyingMfdChange) {
        updateScreen();
        updateScreen_GyroSpeed();
    }
    QLabel::showEvent(event);
}

void ScreenSettingsV2::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    // Skipping changes while another screen is current loses nothing, because showEvent rereads
    // the store when the page returns.
    if (m_controller->getScreen() != AppController::SCREENID_V2_SETTINGS || m_applyingMfdChange)
        return;
    // Only the keys named here cause a redraw. A control that shows a further key needs that key
    // added to the group whose method draws it.
    if (id == AppDatabase::appIsNightMode || id == AppDatabase::isTemperatureCelsius ||
        id == AppDatabase::isDialLeft || id == AppDatabase::appSyncLEDsEnabled ||
        id == AppDatabase::appSyncLEDsAvailable || id == AppDatabase::gyroModel)
        updateScreen();
    else if (id == AppDatabase::gyroSpeedMode || id == AppDatabase::gyroQuietSpeed ||
             id == AppDatabase::gyroMaximumSpeed || id == AppDatabase::gyroTransitSpeed)
        updateScreen_GyroSpeed();
}

// ---- The user's actions
// ------------------------------------------------------------------------------------

void ScreenSettingsV2::onDayNightEvent() {
    qDebug() << "Day/Night button clicked on display";
    bool night = false;
    // The toggle starts from the stored value, not from m_nightMode, which is only as fresh as the
    // last redraw.
    m_database->getAppIsNightMode(night);
    m_controller->requestNightModeChange(!night);
}

void ScreenSettingsV2::onTemperatureEvent() {
    bool celsius = false;
    m_database->getIsTemperatureCelsius(celsius);
    // The button's face is not touched here: the change of isTemperatureCelsius comes back through
    // onDatabaseNotify, which redraws the page.
    m_database->setIsTemperatureCelsius(!celsius);
}

void ScreenSettingsV2::onDialEvent() {
    bool left = true;
    m_database->getIsDialLeft(left);
    // As with the unit, the new face follows from the store's notification for isDialLeft.
    m_database->setIsDialLeft(!left);
}

void ScreenSettingsV2::onLanguageEvent(int index) {
    // The negative test must come first, as -1 cast to unsigned would become a huge language
    // index. Choosing the language already in force does nothing.
    if (index < 0 || static_cast<unsigned int>(index) == m_controller->getLanguageIndex())
        return;
    m_controller->setLanguage(static_cast<unsigned int>(index));
    // No language key is among those onDatabaseNotify handles, so the page redraws itself. The
    // speed buttons need their own call because their translated unit is painted into the icons.
    updateScreen();
    updateScreen_GyroSpeed();
}

void ScreenSettingsV2::onRPM1Event() {
    // Only a request: the highlighted button changes when the store's gyroSpeedMode does, so the
    // page shows the stored mode and not the wish.
    m_controller->requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T::QuietSpeed);
}

void ScreenSettingsV2::onRPM2Event() {
    m_controller->requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T::MaximumSpeed);
}

void ScreenSettingsV2::onSynchBrightnessChanged() {
    bool synchronised = false;
    m_database->getAppSyncLEDsEnabled(synchronised);
    // The controller decides on the change; the button and link mark follow when
    // appSyncLEDsEnabled changes in the store.
    m_controller->requestSynchronizeBrightnessStateChange(!synchronised);
}

// ---- Brightness
// ---------------------------------------------------------------------------------------------

void ScreenSettingsV2::onBrightnessSliderMoved(int value) {
    qDebug() << "User moved the brightness slider to" << value;
    m_syncController->BrightnessSliderMoved(value);
}

void ScreenSettingsV2::onBrightnessSliderReleased() {
    m_syncController->BrightnessSliderReleased();
}

void ScreenSettingsV2::onBrightnessSliderPressed() {
    // A tap that does not move the handle applies again what the slider shows, whatever moved it there.
    m_syncController->BrightnessSliderShows(m_ui->m_brightnessSlider->sliderPosition());
    // The shown position is handed over before the press is announced, so the strategy already
    // knows what to apply if no move follows.
    m_syncController->BrightnessSliderPressed();
}

void ScreenSettingsV2::onQxLedBrightnessSliderMoved(int value) {
    qDebug() << "User moved the LED brightness slider to" << value;
    m_syncController->LedBrightnessSliderMoved(value);
}

void ScreenSettingsV2::onQxLedBrightnessSliderReleased() {
    m_syncController->LedBrightnessSliderReleased();
}

void ScreenSettingsV2::onQxLedBrightnessSliderPressed() {
    // Same order as for the display slider: first the position shown, then the press.
    m_syncController->LedBrightnessSliderShows(m_ui->m_qxLedBrightnessSlider->sliderPosition());
    m_syncController->LedBrightnessSliderPressed();
}

// Switches the page to another brightness strategy. The handlers call m_syncController without a
// null test, so the controller passed must be valid and must outlive its use here.
void ScreenSettingsV2::SetSyncController(ISyncBrightnessUIController* controller) {
    // Drops the previous strategy's links so that it can no longer move the sliders. On the first
    // call both connections are empty and disconnecting them has no effect.
    disconnect(m_brightnessConfirmed);
    disconnect(m_ledBrightnessConfirmed);
    m_syncController = controller;
    // Confirmed positions come only from strategies derived from SyncBrightnessControllerBase. For
    // any other one the cast gives null: it still receives the user's input but moves no slider.
    if (auto* strategy = qobject_cast<SyncBrightnessControllerBase*>(controller)) {
        m_brightnessConfirmed =
            connect(strategy, &SyncBrightnessControllerBase::NewBrightnessSliderPositionConfirmed, this,
                    &ScreenSettingsV2::onUpdateBrightnessSlider);
        m_ledBrightnessConfirmed =
            connect(strategy, &SyncBrightnessControllerBase::NewQxBrightnessSliderPositionConfirmed, this,
                    &ScreenSettingsV2::onUpdateLedBrightnessSlider);
    }
}

void ScreenSettingsV2::onUpdateBrightnessSlider(int value) {
    // While the handle is held, setValue emits sliderMoved as well. Unblocked, a position
    // confirmed during a drag would return to the strategy as if the user had moved there.
    const QSignalBlocker blocker(m_ui->m_brightnessSlider);
    m_ui->m_brightnessSlider->setValue(value);
}

void ScreenSettingsV2::onUpdateLedBrightnessSlider(int value) {
    // Blocked for the same reason as the display slider: a confirmed value must not come back as a
    // user's move.
    const QSignalBlocker blocker(m_ui->m_qxLedBrightnessSlider);
    m_ui->m_qxLedBrightnessSlider->setValue(value);
}

// ---- Time-out
// -----------------------------------------------------------------------------------------------

int ScreenSettingsV2::timeoutPosition(unsigned int minutes) {
    // Matches exact minutes only: 15 gives position 5 and 60 gives 15. A value such as 45 matches
    // no row and drops through to the last stop's position, 19, where 0 also lands.
    for (const TimeoutStop& stop : TIMEOUT_STOPS)
        if (stop.minutes == minutes)
            return stop.position;
    return TIMEOUT_STOPS.back().position;
}

// Takes the first row whose lastPosition is not below the released position, so the table must
// stay sorted by lastPosition. Releasing at 5 fails the first row (3) and matches the second (7),
// giving 15 minutes; 8 gives 30 minutes and settles at 10; 17 gives never and settles at 19.
ScreenSettingsV2::TimeoutStop ScreenSettingsV2::timeoutStop(int releasedPosition) {
    for (const TimeoutStop& stop : TIMEOUT_STOPS)
        if (releasedPosition <= stop.lastPosition)
            return stop;
    return TIMEOUT_STOPS.back();
}

void ScreenSettingsV2::setTimeoutPosition(int position) {
    // The remembered position and the slider change together, as onTimerValueChanged restores the
    // slider from this member. The blocker below keeps setValue from calling that slot again.
    m_timerSliderPosition = position;
    const QSignalBlocker blocker(m_ui->m_timerSlider);
    m_ui->m_timerSlider->setValue(position);
    m_ui->m_timerSlider->setSliderPosition(position);
}

void ScreenSettingsV2::onTimerSliderMoved(int value) {
    // Remembers the drag only. Nothing is stored until the handle is released, so passing over
    // other stops does not change the time-out.
    m_timerSliderPosition = value;
}

void ScreenSettingsV2::onTimerValueChanged(int) {
    // Only dragging moves the slider: a tap on the groove is undone.
    setTimeoutPosition(m_timerSliderPosition);
}

void ScreenSettingsV2::onTimerSliderReleased() {
    // Each stop's own position lies within its range (0, 5, 10, 15 and 19), so releasing an
    // undragged handle that rests on a stop settles on that same stop.
    const TimeoutStop stop = timeoutStop(m_timerSliderPosition);
    setTimeoutPosition(stop.position);
    m_database->setAppBacklightTimeoutMins(stop.minutes);
}

// ---- Chart plotter ----------------------------------------------------------------------------------------

void ScreenSettingsV2::onMfdSelectionEvent(int index) {
    qDebug() << "MFD Selection changed " << index;
    QComboBox* mfd = m_ui->m_protocolCombobox;
    const QString chosen = mfd->itemText(index);
    // By the time activated arrives the list already shows the new choice, so a refused or
    // cancelled one has to be put back by hand.
    auto restore = [this, mfd] {
        const QSignalBlocker blocker(mfd);
        mfd->setCurrentIndex(m_mfdIndex);
    };
    if (index < 0 || chosen.isEmpty()) {
        restore(); // nothing that could be stored
        return;
    }
    QString stored;
    m_database->getMFDName(stored);
    // Compares with the stored name and not with m_mfdIndex. When the stored name is not listed
    // and the first entry merely stands in for it, picking that entry still counts as a change.
    if (chosen == stored) {
        m_mfdIndex = index;
        return;
    }
    ConfirmDialog dialog;
    // Nothing has been written yet, so cancelling only needs to restore the list's entry.
    if (!dialog.exec()) {
        restore();
        return;
    }
    unsigned char storedMode = 0;
    m_database->getDHCPMode(storedMode);
    // The old name, entry and mode are saved before the first write below; onNetworkReconfigured
    // has no other source for putting them back.
    m_beforeMfdChange = {stored, m_mfdIndex, storedMode};
    m_database->setMFDName(chosen);
    m_mfdIndex = index;
    // The group's "ip_mode" as it stands ("Static" is not "static"); anything else makes a DHCP server.
    const auto group = MfdPreferences().group(chosen);
    // A name without a group, or a group without an ipMode, matches neither test below and so
    // keeps DhcpServer.
    const QString ipMode = group && group->ipMode ? *group->ipMode : QString();
    auto mode = AppDatabase::DHCP_MODE_T::DhcpServer;
    if (ipMode == QLatin1String("static"))
        mode = AppDatabase::DHCP_MODE_T::StaticAddress;
    else if (ipMode == QLatin1String("dynamic"))
        mode = AppDatabase::DHCP_MODE_T::DhcpClient;
    onMfdSelectionConfirmed(mode);
}

void ScreenSettingsV2::onMfdSelectionConfirmed(AppDatabase::DHCP_MODE_T mode) {
    // Raised before the first write, so that no store notification or show event can bring
    // controls back beside the notice.
    m_applyingMfdChange = true;
    m_database->setDHCPMode(static_cast<unsigned char>(mode));
    hideAllControls();
    unsigned char id = 0;
    m_database->getGyroscopeId(id);
    // Must stay between storing the mode and reading it back below, so that a mode changed by this
    // call is also the one the file is written for.
    m_controller->updateIpModeBasedOnQuellmarkId(id);
    // The file is written for the mode the store now holds, so what runs after the reboot and what was
    // stored are the same.
    unsigned char stored = static_cast<unsigned char>(mode);
    m_database->getDHCPMode(stored);
    // The texts are looked up in the ScreenServicesHidden context, where tr() would search this
    // class's own. Passing both to one arg() call fills the places in a single pass, so a percent
    // sign in the first cannot be taken for a place marker.
    showNotice(
        QStringLiteral("<html><head/><body><p>%1</p><p>%2</p></body></html>")
            .arg(ui::richText(
                     QCoreApplication::translate("ScreenServicesHidden", "Rebooting...").toHtmlEscaped(),
                     REBOOT_NOTICE_PX, theme::kDay.text),
                 ui::richText(
                     QCoreApplication::translate("ScreenServicesHidden", "Please Wait...").toHtmlEscaped(),
                     REBOOT_NOTICE_PX, theme::kDay.text)));
    // The file, the network restart and the reboot run in the controller's device-command thread.
    if (!m_controller->reconfigureNetworkSettings(static_cast<AppDatabase::DHCP_MODE_T>(stored), this,
                                                  [this](bool ok) { onNetworkReconfigured(ok); }))
        onNetworkReconfigured(false);
}

// Reached from the controller's completion callback, or directly when the reconfiguration could
// not be started, so both failures take the same way back. It touches widgets and starts timers,
// so it has to run in the GUI thread.
void ScreenSettingsV2::onNetworkReconfigured(bool ok) {
    if (ok) {
        // The first tick comes after 3 seconds, which leaves the notice readable before the
        // reboot. m_applyingMfdChange stays set, so the controls do not return.
        m_rebootTimer.start(REBOOT_PERIOD_MS, this);
        return;
    }
    // The old network file is in place and the network untouched: no reboot, and the settings go back to
    // what the file still says. The crew is told, then gets the screen back.
    qWarning() << "The network settings could not be changed: no reboot";
    // Name and mode are put back before the static settings are read again, so that the read finds
    // the old choice in the store.
    m_database->setMFDName(m_beforeMfdChange.name);
    m_database->setDHCPMode(m_beforeMfdChange.mode);
    m_controller->readStaticNetworkSettings(); // the chosen MFD's default static address is dropped
    m_mfdIndex = m_beforeMfdChange.index;
    {
        const QSignalBlocker blocker(m_ui->m_protocolCombobox);
        m_ui->m_protocolCombobox->setCurrentIndex(m_mfdIndex);
    }
    showNotice(QStringLiteral("<html><head/><body><p>%1</p></body></html>")
                   .arg(frame(tr("The network settings could not be changed."), theme::text::kTitle)));
    // The change flag stays up for these 5 seconds, so nothing redraws under the notice. With this
    // object as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(FAILURE_NOTICE_MS, this, &ScreenSettingsV2::showAllControls);
}

// Shared by the reboot and failure notices, each replacing the other's text. The text is taken as
// HTML, so callers escape what they insert; raise() puts the label above its sibling controls.
void ScreenSettingsV2::showNotice(const QString& html) {
    m_ui->m_rebootLabel->setText(html);
    m_ui->m_rebootLabel->show();
    m_ui->m_rebootLabel->raise();
}

void ScreenSettingsV2::timerEvent(QTimerEvent* event) {
    // The object's timer events all arrive here, so the id picks out the reboot timer's ticks.
    if (event->timerId() != m_rebootTimer.timerId())
        return;
    // Again every 3 s until the device goes down.
    qDebug() << "Rebooting now";
    m_controller->rebootDevice();
}
