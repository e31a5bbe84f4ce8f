#include "ScreenGraphV2.h"

#include "AppController.h"
#include "ColouredGraph.h"
#include "ScreenFonts.h"
#include "StyleStrings.h"
#include "SvgPixmap.h"
#include "Theme.h"
#include "ui_ScreenGraphV2.h"

#include <QTimerEvent>

namespace {

const QString BACKGROUND = QStringLiteral(":/V2/dark/background_graph.svg");
const QString GAUGE_BUTTON = QStringLiteral(":/V2/dark/buttons/gauge_view.png");
constexpr int MODEL_POLL_MS = 5000;

// The plot: the roll in degrees over the history's keys.
constexpr double KEY_RANGE = 1200;
constexpr double KEY_TICK_STEP = 150;
constexpr double ROLL_RANGE = 17;
constexpr int ROLL_TICK = 5;
constexpr int ROLL_TICK_LIMIT = 15;
constexpr double LINE_WIDTH = 5;
constexpr int TICK_LABEL_POINT_SIZE = 14;
const QColor GRID_COLOUR(128, 128, 128, 64);
const QColor TOP_EDGE_COLOUR(110, 110, 110);

} // namespace

ScreenGraphV2::ScreenGraphV2(AppController* controller)
    : QLabel(controller), m_controller(controller), m_database(controller->getDatabase()),
      m_ui(std::make_unique<Ui::ScreenGraphV2>()) {
    m_ui->setupUi(this);
    m_ui->m_Plotter->lower();
    connect(m_database, &AppDatabase::onNotify, this, &ScreenGraphV2::onDatabaseNotify);
    connect(m_ui->m_toggleGauge, &QPushButton::clicked, this, &ScreenGraphV2::onGaugeEvent);
    m_ui->m_toggleGauge->setStyleSheet(ui::pictureButtonStyle(GAUGE_BUTTON));
    m_controller->requestGyroModelString();
    m_controller->requestGyroInfo();

    m_keys.reserve(RollGraphHistory::kCapacity);
    for (int k = 0; k < RollGraphHistory::kCapacity; ++k)
        m_keys.append(keyOf(k));
    setUpPlot();
    connect(m_controller->getGraphRefreshTimer(), &QTimer::timeout, this, &ScreenGraphV2::realtimeDataSlot);
    m_modelPoll.start(MODEL_POLL_MS, this);
}

ScreenGraphV2::~ScreenGraphV2() = default;

void ScreenGraphV2::setUpPlot() {
    QCustomPlot* plot = m_ui->m_Plotter;
    const QColor background(theme::kDay.graphBackground);
    const QColor blue(theme::kDay.accentDeep);
    m_graph = new ColouredGraph(plot->xAxis, plot->yAxis);
    plot->setBackground(QBrush(background));
    m_graph->setPen(QPen(QBrush(Qt::white), LINE_WIDTH, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_graph->setAntialiased(true);
    m_graph->setLineStyle(QCPGraph::lsLine);

    plot->yAxis->grid()->setZeroLinePen(QPen(GRID_COLOUR));
    plot->yAxis->grid()->setPen(QPen(background));
    plot->xAxis->grid()->setPen(QPen(GRID_COLOUR));

    auto keyTicker = QSharedPointer<QCPAxisTickerFixed>::create();
    keyTicker->setTickStep(KEY_TICK_STEP);
    keyTicker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    plot->xAxis->setTicker(keyTicker);
    auto rollTicker = QSharedPointer<QCPAxisTickerText>::create();
    for (int roll = -ROLL_TICK_LIMIT; roll <= ROLL_TICK_LIMIT; roll += ROLL_TICK)
        rollTicker->addTick(roll, QStringLiteral("%1%2").arg(roll).arg(QChar(0x00B0)));
    plot->yAxis->setTicker(rollTicker);
    plot->yAxis->setRange(-ROLL_RANGE, ROLL_RANGE);
    plot->xAxis->setRange(0, KEY_RANGE);

    plot->yAxis->setTickLabelFont(QFont(ui::fontFamily(theme::Face::Regular), TICK_LABEL_POINT_SIZE));
    plot->yAxis->setBasePen(QPen(background));
    plot->yAxis->setTickPen(QPen(Qt::white));
    plot->yAxis->setTickLabelColor(Qt::white);
    plot->xAxis->setBasePen(QPen(blue));
    plot->xAxis->setTicks(false);
    plot->xAxis2->setVisible(true);
    plot->xAxis2->setBasePen(QPen(TOP_EDGE_COLOUR));
    plot->xAxis2->setTicks(false);

    const auto rangeChanged = qOverload<const QCPRange&>(&QCPAxis::rangeChanged);
    const auto setRange = qOverload<const QCPRange&>(&QCPAxis::setRange);
    connect(plot->xAxis, rangeChanged, plot->xAxis2, setRange);
    connect(plot->yAxis, rangeChanged, plot->yAxis2, setRange);
}

void ScreenGraphV2::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_modelPoll.timerId())
        m_controller->requestGyroModelString();
}

void ScreenGraphV2::showEvent(QShowEvent* event) {
    onDatabaseNotify(AppDatabase::appIsNightMode, VUZO::DatabaseService::NOTIFYREASON_CHANGED);
    bool power = false;
    m_database->getPowerAvailable(power);
    power ? m_controller->showButtonWidget() : m_controller->hideButtonWidget();
    QLabel::showEvent(event);
    realtimeDataSlot(); // what arrived while hidden
}

void ScreenGraphV2::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    if (m_controller->getScreen() != AppController::SCREENID_V2_GRAPH || id != AppDatabase::appIsNightMode)
        return;
    // Day and night share the picture; it is rendered once (ui::svgPixmap caches it).
    setPixmap(ui::svgPixmap(BACKGROUND, theme::kPanelSize));
}

void ScreenGraphV2::onGaugeEvent() {
    m_controller->setScreen(AppController::SCREENID_V2_GAUGE);
}

void ScreenGraphV2::realtimeDataSlot() {
    if (!isVisible())
        return;
    m_controller->rollGraphHistory().copyPoints(m_points);
    m_graph->setDataQuellmark(m_keys, m_points);
    m_ui->m_Plotter->replot(QCustomPlot::rpRefreshHint);
}
