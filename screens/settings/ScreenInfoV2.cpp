/*
 * Shows identification, version, hour and counter values of the gyro and the display as pairs of
 * title and value labels. While the page is visible, a timer keeps asking the controller for gyro
 * data; a database notification for a shown key leads to redraw(), which reads the values again,
 * hides rows that do not apply and closes the gaps. The titles are written by drawLabels() at each
 * showing, which also measures how far a tall title must be raised. Because redraw() moves rows,
 * it finishes by lining the titles up with their values from those stored amounts.
 */
#include "ScreenInfoV2.h"

#include "AppController.h"
#include "GyroProtocol.h"
#include "LabelFit.h"
#include "StyleStrings.h"
#include "SvgPixmap.h"
#include "Theme.h"
#include "ui_ScreenInfoV2.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QTimerEvent>

#include <algorithm>
#include <tuple>

namespace {

const QString BACKGROUND = QStringLiteral(":/V2/dark/background_menu.svg");
const QString DISPLAY_BUILD = QStringLiteral("266");
constexpr int INFO_REQUEST_MS = 100;
constexpr int ROW_PITCH = 40;
constexpr int CELL_PX = 24;        // titles and values
constexpr int SMALL_TITLE_PX = 22; // a title too long for its column in French

// The left column: the first row's place with both checksums shown, and with one or none.
constexpr int LEFT_TOP_ALL = 20;
// With one checksum hidden, eight rows run from 60 to 340 and so end where nine rows starting at
// 20 do; with both hidden, seven rows end at 300.
constexpr int LEFT_TOP_FEWER = 60;
// The middle column's optional rows start here.
constexpr int MIDDLE_TOP = 180;

// The keys whose change redraws the values.
const QStringList& shownKeys() {
    // Built at the first call and reused for later notifications. A value added to redraw() needs
    // its key here if it is to follow changes while the page is open. The key gyroModel is left
    // out because onDatabaseNotify() handles it separately.
    static const QStringList keys{AppDatabase::gyroModelString,
                                  AppDatabase::gyroSerial,
                                  AppDatabase::gyroVersion,
                                  AppDatabase::gyroVersionReducedHCML,
                                  AppDatabase::gyroSeaHours,
                                  AppDatabase::gyroRunHours,
                                  AppDatabase::gyroTCML,
                                  AppDatabase::gyroHCML,
                                  AppDatabase::inverterSoftwareString,
                                  AppDatabase::imuSoftwareVersion,
                                  AppDatabase::inverterMajorVersion,
                                  AppDatabase::inverterMinorVersion,
                                  AppDatabase::inverterModel,
                                  AppDatabase::gyroAppSpaceCRC,
                                  AppDatabase::gyroCalibSpaceCRC,
                                  AppDatabase::gyroPVMO,
                                  AppDatabase::gyroPositiveLatchIncursions,
                                  AppDatabase::gyroNegativeLatchIncursions,
                                  AppDatabase::fx1Version,
                                  AppDatabase::gyroServiceToolPresent};
    return keys;
}

// Titles and values are top-aligned, so that their baselines can be set: a row's baseline is where the
// form's centring puts a Latin line in its label.
QFontMetrics latinMetrics(const QLabel* label) {
    // The visible size is set inside the rich text, not in the label's font, so the metrics are
    // taken from a copy of that font at the cell size.
    QFont latin = label->font();
    latin.setPixelSize(CELL_PX);
    return QFontMetrics(latin);
}

// Distance from the label's top to the baseline of a vertically centred Latin line. For a label 40
// high with ascent 22 and descent 6 it is (40 + 22 - 6) / 2 = 28: the 28 px line starts at 6 and
// its baseline lies 22 lower. The label's height does not depend on its contents margins, so the
// result stays the same after standOn() has changed them.
int rowBaseline(const QLabel* label) {
    const QFontMetrics latin = latinMetrics(label);
    return (label->height() + latin.ascent() - latin.descent()) / 2;
}

/// Puts the top of a line `ascent` high where its baseline comes `baseline` below the label's top, or at
/// the top where it cannot (its label is raised then).
void standOn(QLabel* label, int baseline, int ascent) {
    // Only the vertical alignment is replaced; the horizontal part stays as it was. With baseline
    // 28 and ascent 22 the top margin becomes 6; with ascent 31 it stops at 0 and the line sits 3
    // px too low, which the caller has to make up by moving the label.
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    label->setContentsMargins(0, std::max(0, baseline - ascent), 0, 0);
}

// `html` goes in unescaped, so callers must pass markup or text that is already escaped. It is
// filled in together with the colour by one two-argument arg() call, the last in the chain, so
// that a sequence such as "%1" inside the text is not taken for a placeholder.
QString cell(const QString& html, const char* align, int pixelSize = CELL_PX) {
    return QStringLiteral("<html><head/><body><p align=\"%1\"><span style=\" font-size:%2px; color:%3;\">%4"
                          "</span></p></body></html>")
        .arg(QLatin1String(align))
        .arg(pixelSize)
        .arg(ui::colourName(theme::kDay.text), html);
}

QString title(const QString& text, int pixelSize = CELL_PX) {
    return cell(text, "right", pixelSize);
}

// Takes plain text and escapes it itself, unlike title(), which expects escaped text such as
// translated() returns.
QString value(const QString& text) {
    return cell(text.toHtmlEscaped(), "left");
}

QString translated(const char* text) {
    return QCoreApplication::translate("ScreenInfo", text).toHtmlEscaped();
}

// Text from the gyro ends at its first NUL: what follows is padding, or nothing to show.
QString beforeNul(const QString& text) {
    const int nul = text.indexOf(QChar::Null);
    return nul < 0 ? text : text.left(nul);
}

// Pads to at least two digits and never shortens: 5 gives "05", 123 stays "123".
QString twoDigits(unsigned int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The high byte is the major and the low byte the minor number: 0x0105 gives "1.05". A reduced
// HCML of 7 adds a third part, "1.05.07"; the not-available marker leaves it out.
QString gcmVersion(unsigned short version, unsigned char reducedHcml) {
    const QString majorMinor = QStringLiteral("%1.%2").arg(version >> 8).arg(twoDigits(version & 0xFF));
    return reducedHcml == AppDatabase::HCML_NOT_AVAILABLE
               ? majorMinor
               : majorMinor + QLatin1Char('.') + twoDigits(reducedHcml);
}

// Put together from constants, the fourth part being DISPLAY_BUILD, so this version does not
// depend on the database or on a connected gyro.
QString displayVersion() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(gyro::kDisplayVersion[0])
        .arg(gyro::kDisplayVersion[1])
        .arg(gyro::kDisplayVersion[2])
        .arg(DISPLAY_BUILD);
}

} // namespace

ScreenInfoV2::ScreenInfoV2(AppController* controller)
    : QLabel(controller), m_controller(controller), m_database(controller->getDatabase()),
      m_ui(std::make_unique<Ui::ScreenInfoV2>()) {
    m_ui->setupUi(this);
    // Pairs each title with the value it must share a baseline with. The order has no meaning for
    // the layout; a title missing here would be neither measured nor lined up by drawLabels() and
    // standTitlesOnValues().
    m_titleRows = {{m_ui->gyroModelTitle, m_ui->gyroModelValue},
                   {m_ui->gyroSerialTitle, m_ui->gyroSerialValue},
                   {m_ui->gyroVerTitle, m_ui->gyroVerValue},
                   {m_ui->gyroApplicationSpaceCRCLabel, m_ui->gyroApplicationSpaceCRCValue},
                   {m_ui->gyroCalibrationSpaceCRCLabel, m_ui->gyroCalibrationSpaceCRCValue},
                   {m_ui->swVerTitle, m_ui->swVerValue},
                   {m_ui->driveSwVerTitle, m_ui->driveSwVerValue},
                   {m_ui->driveSwConfigTitle, m_ui->driveSwConfigValue},
                   {m_ui->ImuSwVerTitle, m_ui->ImuVerValue},
                   {m_ui->gyroRunHoursTitle, m_ui->gyroRunHoursValue},
                   {m_ui->gyroSeaHoursTitle, m_ui->gyroSeaHoursValue},
                   {m_ui->gyroTCMLTitle, m_ui->gyroTCMLValue},
                   {m_ui->gyroPVMOTitle, m_ui->gyroPVMOValue},
                   {m_ui->lachIncursionTitle, m_ui->lachIncursionValue},
                   {m_ui->fx1VersionLabel, m_ui->fx1VersionValue},
                   {m_ui->oneG, m_ui->m_less1G},
                   {m_ui->threeToFourG, m_ui->m_3to4G},
                   {m_ui->fourToFiveG, m_ui->m_4to5G},
                   {m_ui->fiveToSixG, m_ui->m_5to6G},
                   {m_ui->sixToSevenG, m_ui->m_6to7G},
                   {m_ui->sevenG, m_ui->m_more7G}};
    // Values are Latin (numbers, versions, the model), and so is the control box's untranslated title.
    for (const TitleRow& row : m_titleRows) {
        // For the values this is the lasting setting. The titles get theirs again in drawLabels(),
        // once their translated text can be measured.
        for (QLabel* label : {row.title, row.value})
            standOn(label, rowBaseline(label), latinMetrics(label).ascent());
    }
    connect(m_database, &AppDatabase::onNotify, this, &ScreenInfoV2::onDatabaseNotify);
    // Both requests go out once at construction; the timer later repeats the first one but not the
    // one for the model string.
    m_controller->requestGyroInfo();
    m_controller->requestGyroModelString();
    setPixmap(ui::svgPixmap(BACKGROUND, theme::kPanelSize));
}

ScreenInfoV2::~ScreenInfoV2() = default;

void ScreenInfoV2::showEvent(QShowEvent* event) {
    m_infoRequest.start(INFO_REQUEST_MS, this);
    // drawLabels() comes before redraw(), because redraw() ends by placing the titles with the
    // raise amounts measured here.
    drawLabels();
    redraw();
    QLabel::showEvent(event);
}

void ScreenInfoV2::hideEvent(QHideEvent* event) {
    // Stops the requests while the page is hidden; the next showEvent() starts them again.
    m_infoRequest.stop();
    QLabel::hideEvent(event);
}

void ScreenInfoV2::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_infoRequest.timerId())
        m_controller->requestGyroInfo();
}

void ScreenInfoV2::drawLabels() {
    // Titles that need nothing but their text at the normal size; the run hours and the two titles
    // with a comparison sign are set separately below. QT_TRANSLATE_NOOP only marks a literal for
    // extraction, and the lookup happens later in translated(), so the context named here must
    // stay the same as the one used there.
    const struct {
        QLabel* label;
        const char* text; ///< translated in the context "ScreenInfo", or taken as it is when not
        bool translate;
    } titles[] = {
        {m_ui->gyroModelTitle, QT_TRANSLATE_NOOP("ScreenInfo", "MODEL: "), true},
        {m_ui->gyroSerialTitle, QT_TRANSLATE_NOOP("ScreenInfo", "SERIAL: "), true},
        {m_ui->gyroVerTitle, QT_TRANSLATE_NOOP("ScreenInfo", "GCM: "), true},
        {m_ui->swVerTitle, QT_TRANSLATE_NOOP("ScreenInfo", "DISPLAY: "), true},
        {m_ui->gyroApplicationSpaceCRCLabel, QT_TRANSLATE_NOOP("ScreenInfo", "APP CRC: "), true},
        {m_ui->gyroCalibrationSpaceCRCLabel, QT_TRANSLATE_NOOP("ScreenInfo", "CALIB CRC: "), true},
        {m_ui->driveSwVerTitle, QT_TRANSLATE_NOOP("ScreenInfo", "DRIVE: "), true},
        {m_ui->driveSwConfigTitle, QT_TRANSLATE_NOOP("ScreenInfo", "DRIVE: "), true},
        {m_ui->ImuSwVerTitle, "IMU: ", false},
        {m_ui->lachIncursionTitle, "LIC: ", false},
        {m_ui->gyroSeaHoursTitle, QT_TRANSLATE_NOOP("ScreenInfo", "SEA HOURS: "), true},
        {m_ui->gyroTCMLTitle, QT_TRANSLATE_NOOP("ScreenInfo", "TCML: "), true},
        {m_ui->gyroPVMOTitle, QT_TRANSLATE_NOOP("ScreenInfo", "PVMO: "), true},
        {m_ui->threeToFourG, QT_TRANSLATE_NOOP("ScreenInfo", "3 TO 4G: "), true},
        {m_ui->fourToFiveG, QT_TRANSLATE_NOOP("ScreenInfo", "4 TO 5G: "), true},
        {m_ui->fiveToSixG, QT_TRANSLATE_NOOP("ScreenInfo", "5 TO 6G: "), true},
        {m_ui->sixToSevenG, QT_TRANSLATE_NOOP("ScreenInfo", "6 TO 7G: "), true},
    };
    for (const auto& t : titles)
        t.label->setText(title(t.translate ? translated(t.text) : QString::fromLatin1(t.text)));
    const bool french = m_controller->getLanguageIndex() == AppController::LANGUAGE_FRENCH;
    m_ui->gyroRunHoursTitle->setText(
        title(translated(QT_TRANSLATE_NOOP("ScreenInfo", "RUN HOURS: ")), french ? SMALL_TITLE_PX : CELL_PX));
    // The sign is written as an entity because title() takes markup, and translated() escapes
    // nothing but its own text.
    m_ui->oneG->setText(title(QStringLiteral("&lt; ") + translated(QT_TRANSLATE_NOOP("ScreenInfo", "1G: "))));
    m_ui->sevenG->setText(
        title(QStringLiteral("&gt; ") + translated(QT_TRANSLATE_NOOP("ScreenInfo", "7G: "))));
    // Runs after the titles have their new texts, since the ascent is measured from the label. A
    // script with taller lines than Latin can have an ascent above the baseline: with baseline 28
    // and ascent 31 the margin is 0 and `raise` becomes 3. For titles that fit, `raise` is 0.
    for (TitleRow& row : m_titleRows) {
        const int baseline = rowBaseline(row.title);
        const int ascent = ui::richTextAscent(row.title);
        standOn(row.title, baseline, ascent);
        row.raise = std::max(0, ascent - baseline);
    }
    standTitlesOnValues();
}

// Starts from the value's position and not from the title's own, so repeated calls do not add up:
// a value at y 60 with a raise of 3 puts its title at 57 each time.
void ScreenInfoV2::standTitlesOnValues() {
    for (const TitleRow& row : m_titleRows)
        row.title->move(row.title->x(), row.value->y() - row.raise);
}

// Reads the whole set again whichever key changed, then fills the labels and places the optional
// rows. The placing helpers must run in this order, because the FX1 row goes below the rows that
// showHidePvmoAndLicValues() decided to show.
void ScreenInfoV2::redraw() {
    QString model;
    QString serial;
    unsigned short version = 0;
    // This local and the checksums below start at their not-available markers, so a value that is
    // not filled in is left out or hidden instead of appearing as a real number.
    unsigned char reducedHcml = AppDatabase::HCML_NOT_AVAILABLE;
    unsigned int runHours = 0;
    unsigned int seaHours = 0;
    unsigned int tcml = 0;
    unsigned int applicationCrc = AppDatabase::CRC_NOT_AVAILABLE;
    unsigned int calibrationCrc = AppDatabase::CRC_NOT_AVAILABLE;
    unsigned short imu = 0;
    QString driveSoftware;
    unsigned short driveMajor = 0;
    unsigned short driveMinor = 0;
    unsigned short driveModel = 0;
    m_database->getGyroModelString(model);
    m_database->getGyroSerial(serial);
    m_database->getGyroVersion(version);
    m_database->getGyroVersionReducedHCML(reducedHcml);
    m_database->getGyroRunHours(runHours);
    m_database->getGyroSeaHours(seaHours);
    m_database->getGyroTCML(tcml);
    m_database->getAppSpaceCRC(applicationCrc);
    m_database->getCalibSpaceCRC(calibrationCrc);
    m_database->getImuSoftwareVersion(imu);
    m_database->getInverterSoftwareString(driveSoftware);
    m_database->getInverterMajorVersion(driveMajor);
    m_database->getInverterMinorVersion(driveMinor);
    m_database->getInverterModel(driveModel);

    m_ui->swVerValue->setText(value(displayVersion()));
    m_ui->gyroModelValue->setText(value(beforeNul(model)));
    m_ui->gyroSerialValue->setText(value(beforeNul(serial)));
    m_ui->gyroVerValue->setText(value(gcmVersion(version, reducedHcml)));
    m_ui->gyroRunHoursValue->setText(value(QString::number(runHours)));
    m_ui->gyroSeaHoursValue->setText(value(QString::number(seaHours)));
    // Checksums are shown in lower-case hexadecimal without leading zeros: 0x00AB12CD appears as
    // "ab12cd".
    m_ui->gyroApplicationSpaceCRCValue->setText(value(QString::number(applicationCrc, 16)));
    m_ui->gyroCalibrationSpaceCRCValue->setText(value(QString::number(calibrationCrc, 16)));
    showHideCRCValues(applicationCrc, calibrationCrc);
    m_ui->gyroTCMLValue->setText(value(QString::number(tcml)));
    m_ui->ImuVerValue->setText(value(QStringLiteral("%1.%2").arg(imu >> 8).arg(twoDigits(imu & 0xFF))));
    m_ui->driveSwVerValue->setText(value(beforeNul(driveSoftware)));
    // Only the low byte of each drive word is shown: major 2, minor 5 and model 14 give "2.05 /
    // 14".
    m_ui->driveSwConfigValue->setText(value(QStringLiteral("%1.%2 / %3")
                                                .arg(driveMajor & 0xFF)
                                                .arg(twoDigits(driveMinor & 0xFF))
                                                .arg(driveModel & 0xFF)));

    unsigned int positive = 0;
    unsigned int negative = 0;
    unsigned short pvmo = AppDatabase::PVMO_NOT_AVAILABLE;
    m_database->getGyroPositiveLatchIncursions(positive);
    m_database->getGyroNegativeLatchIncursions(negative);
    m_database->getGyroPVMO(pvmo);
    // One number stands for both directions: 3 positive and 5 negative incursions show as 5. If
    // either count is at the not-available marker, the maximum reaches the marker too and the row
    // is hidden.
    showHidePvmoAndLicValues(pvmo, std::max(positive, negative));

    bool serviceTool = false;
    m_database->getServiceToolPresent(serviceTool);
    const QList<QLabel*> histogram{m_ui->oneG,        m_ui->m_less1G, m_ui->threeToFourG, m_ui->m_3to4G,
                                   m_ui->fourToFiveG, m_ui->m_4to5G,  m_ui->fiveToSixG,   m_ui->m_5to6G,
                                   m_ui->sixToSevenG, m_ui->m_6to7G,  m_ui->sevenG,       m_ui->m_more7G};
    // The counts are read and written only when they will be visible; otherwise the labels keep
    // their old text and are hidden below.
    if (serviceTool) {
        unsigned int counts[6] = {};
        m_database->getLess1G(counts[0]);
        m_database->get_3to4G(counts[1]);
        m_database->get_4to5G(counts[2]);
        m_database->get_5to6G(counts[3]);
        m_database->get_6to7G(counts[4]);
        m_database->getmore7G(counts[5]);
        // The order must match the indices of `counts`, from less than 1G up to more than 7G,
        // because the loop pairs the two arrays by position.
        QLabel* const values[] = {m_ui->m_less1G, m_ui->m_3to4G, m_ui->m_4to5G,
                                  m_ui->m_5to6G,  m_ui->m_6to7G, m_ui->m_more7G};
        for (int i = 0; i < 6; ++i)
            values[i]->setText(value(QString::number(counts[i])));
    }
    for (QLabel* label : histogram)
        label->setVisible(serviceTool);

    updateFerroboxVersion();
    // Has to follow the placing helpers: they put each title at the same y as its value, which
    // drops the raise of tall titles until it is applied again here.
    standTitlesOnValues();
    update();
}

// Besides hiding checksums that are not available, this places the whole left column, so it is
// needed even when neither checksum has changed.
void ScreenInfoV2::showHideCRCValues(unsigned int applicationCrc, unsigned int calibrationCrc) {
    const bool application = applicationCrc != AppDatabase::CRC_NOT_AVAILABLE;
    const bool calibration = calibrationCrc != AppDatabase::CRC_NOT_AVAILABLE;
    const struct {
        QLabel* title;
        QLabel* value;
        bool shown;
    } rows[] = {
        {m_ui->gyroModelTitle, m_ui->gyroModelValue, true},
        {m_ui->gyroSerialTitle, m_ui->gyroSerialValue, true},
        {m_ui->gyroVerTitle, m_ui->gyroVerValue, true},
        {m_ui->gyroApplicationSpaceCRCLabel, m_ui->gyroApplicationSpaceCRCValue, application},
        {m_ui->gyroCalibrationSpaceCRCLabel, m_ui->gyroCalibrationSpaceCRCValue, calibration},
        {m_ui->swVerTitle, m_ui->swVerValue, true},
        {m_ui->driveSwVerTitle, m_ui->driveSwVerValue, true},
        {m_ui->driveSwConfigTitle, m_ui->driveSwConfigValue, true},
        {m_ui->ImuSwVerTitle, m_ui->ImuVerValue, true},
    };
    // The rows keep their 40 px pitch; a hidden checksum row gives its place to the rows below.
    int y = application && calibration ? LEFT_TOP_ALL : LEFT_TOP_FEWER;
    // Rows are placed in table order, and y advances only for a shown one. With just the
    // application checksum available, the model is at 60, the serial at 100, the GCM at 140, the
    // checksum at 180 and the display version at 220.
    for (const auto& row : rows) {
        row.title->setVisible(row.shown);
        row.value->setVisible(row.shown);
        if (!row.shown)
            continue;
        row.title->move(row.title->x(), y);
        row.value->move(row.value->x(), y);
        y += ROW_PITCH;
    }
}

void ScreenInfoV2::showHidePvmoAndLicValues(unsigned int pvmo, unsigned int lic) {
    AppDatabase::GYROMODEL_T model{};
    m_database->getGyroModel(model);
    // Incursions appear for one model only, and zero counts as nothing to show, here as for the
    // PVMO below. Both results are kept in members because updateFerroboxVersion() works out its
    // own row from them.
    m_licShown = model == AppDatabase::GYROMODEL_T::ModelWithLeds && lic >= 1 &&
                 lic < AppDatabase::LATCH_INCURSIONS_NOT_AVAILABLE;
    m_pvmoShown = pvmo >= 1 && pvmo < AppDatabase::PVMO_NOT_AVAILABLE;
    m_ui->gyroPVMOValue->setText(value(QString::number(pvmo)));
    m_ui->lachIncursionValue->setText(value(QString::number(lic)));

    int y = MIDDLE_TOP;
    // The PVMO comes first: with both shown it is at 180 and the incursions at 220; with the
    // incursions alone, they move up to 180.
    for (const auto& [shown, label, text] :
         {std::tuple{m_pvmoShown, m_ui->gyroPVMOTitle, m_ui->gyroPVMOValue},
          std::tuple{m_licShown, m_ui->lachIncursionTitle, m_ui->lachIncursionValue}}) {
        label->setVisible(shown);
        text->setVisible(shown);
        if (!shown)
            continue;
        label->move(label->x(), y);
        text->move(text->x(), y);
        y += ROW_PITCH;
    }
}

void ScreenInfoV2::updateFerroboxVersion() {
    QString version;
    m_database->getFx1Version(version);
    // A version that starts with a NUL becomes empty here, which hides the row just as an empty
    // string does.
    version = beforeNul(version);
    const bool shown = !version.isEmpty();
    m_ui->fx1VersionLabel->setVisible(shown);
    m_ui->fx1VersionValue->setVisible(shown);
    if (!shown)
        return;
    // The first free place of the middle column: 180 with neither optional row shown, 220 with
    // one, 260 with both. The flags must be those of the current redraw().
    const int y = MIDDLE_TOP + (m_pvmoShown ? ROW_PITCH : 0) + (m_licShown ? ROW_PITCH : 0);
    m_ui->fx1VersionValue->setText(value(version));
    m_ui->fx1VersionLabel->move(m_ui->fx1VersionLabel->x(), y);
    m_ui->fx1VersionValue->move(m_ui->fx1VersionValue->x(), y);
}

// Clears what the previous model reported, so that its checksums, PVMO and incursions are hidden
// until new values are stored. The keys written here do not include gyroModel, so a notification
// caused by one of these setters can lead to a redraw but not back into this method.
void ScreenInfoV2::writeNotAvailableMarkers() {
    m_database->setGyroNegativeLatchIncursions(AppDatabase::LATCH_INCURSIONS_NOT_AVAILABLE);
    m_database->setGyroPositiveLatchIncursions(AppDatabase::LATCH_INCURSIONS_NOT_AVAILABLE);
    m_database->setAppSpaceCRC(AppDatabase::CRC_NOT_AVAILABLE);
    m_database->setCalibSpaceCRC(AppDatabase::CRC_NOT_AVAILABLE);
    m_database->setGyroPVMO(AppDatabase::PVMO_NOT_AVAILABLE);
}

void ScreenInfoV2::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    // While another page is open, notifications are dropped here; showEvent() reads the stored
    // values again when this page returns.
    if (m_controller->getScreen() != AppController::SCREENID_V2_INFO)
        return;
    if (id == AppDatabase::gyroModel) {
        // The markers are written before the redraw, so that it already finds the old model's
        // values replaced and hides their rows.
        writeNotAvailableMarkers();
        redraw();
    } else if (shownKeys().contains(id)) {
        redraw();
    }
}
