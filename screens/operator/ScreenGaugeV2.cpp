#include "ScreenGaugeV2.h"

#include "AppController.h"
#include "ControllerOverlays.h"
#include "ScreenFonts.h"
#include "StyleStrings.h"
#include "Theme.h"
#include "ui_ScreenGaugeV2.h"

#include <QTimerEvent>

#include <cmath>

namespace {

const QString BACKGROUND = QStringLiteral(":/V2/dark/background_gauge.png");
const QString GRAPH_BUTTON = QStringLiteral(":/V2/dark/buttons/graph_view.png");
constexpr int MODEL_POLL_MS = 5000;
constexpr int RING_START_ANGLE = 225; // lower left
constexpr int RING_SPAN = 270;        // over the top to the lower right
constexpr double FULL_SIDE_DEGREES = 15.0;

// Rounded half away from zero (-2.5 is "-3"), as a whole number: a roll just below zero is "0", never "-0".
QString rollText(double degrees) {
    return QString::number(std::lround(static_cast<float>(degrees)));
}

} // namespace

ScreenGaugeV2::ScreenGaugeV2(AppController* controller)
    : QLabel(controller), m_controller(controller), m_database(controller->getDatabase()),
      m_ui(std::make_unique<Ui::ScreenGaugeV2>()),
      m_backgroundRing(new CircularProgressBar(this, Qt::white, RING_START_ANGLE, RING_SPAN)) {
    m_backgroundRing->setObjectName(QStringLiteral("backgroundRing"));
    m_backgroundRing->setGeometry(theme::kGaugeRect);
    m_backgroundRing->setProgress(100);
    m_ui->setupUi(this);

    connect(m_database, &AppDatabase::onNotify, this, &ScreenGaugeV2::onDatabaseNotify);
    connect(m_ui->m_toggleGraph, &QPushButton::clicked, this, &ScreenGaugeV2::onGraphEvent);
    m_ui->m_rollGauge->setProgress(1);

    m_controller->requestGyroModelString();
    m_controller->requestGyroInfo();
    m_modelPoll.start(MODEL_POLL_MS, this);

    m_ui->m_RollValue->setFont(ui::numeralFont());
    m_ui->m_RollText->setFont(ui::numeralFont());
    m_rollShown = rollText(0);
    m_ui->m_RollValue->setText(ui::numeralWithDegree(m_rollShown));
    setPixmap(QPixmap(BACKGROUND));
    // The picture is opaque and as large as the screen: the window need not paint its own background
    // under each repaint of the gauge (ten a second while the boat rolls).
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_ui->m_toggleGraph->setStyleSheet(ui::pictureButtonStyle(GRAPH_BUTTON));
}

ScreenGaugeV2::~ScreenGaugeV2() = default;

void ScreenGaugeV2::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_modelPoll.timerId())
        m_controller->requestGyroModelString();
}

void ScreenGaugeV2::showEvent(QShowEvent* event) {
    // Translated at every showing, so a language change shows at the next switch.
    m_ui->m_RollText->setText(
        ui::centred(ui::richText(tr("ROLL ANGLE").toHtmlEscaped(), theme::text::kLabel, theme::kDay.text)));
    QLabel::showEvent(event);
}

void ScreenGaugeV2::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    if (m_controller->getScreen() != AppController::SCREENID_V2_GAUGE || id != AppDatabase::boatRollAngle)
        return;
    // Under the alarm pop-up the gauge keeps what it showed.
    if (const AlarmPopupOverlay* popup = m_controller->getAlarmPopup(); popup && popup->isPopupVisible())
        return;
    double roll = 0.0;
    m_database->getBoatRollAngle(roll);
    // Ten rolls a second, a new whole degree a few times a second.
    if (const QString number = rollText(roll); number != m_rollShown) {
        m_rollShown = number;
        m_ui->m_RollValue->setText(ui::numeralWithDegree(number));
    }
    m_ui->m_rollGauge->setProgress(roll * 100 / FULL_SIDE_DEGREES);
}

void ScreenGaugeV2::onGraphEvent() {
    m_controller->setScreen(AppController::SCREENID_V2_GRAPH);
}
