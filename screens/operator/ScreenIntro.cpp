#include "ScreenIntro.h"

#include "AppController.h"
#include "OpacityFade.h"
#include "ScreenFonts.h"
#include "StyleStrings.h"
#include "Theme.h"
#include "ui_ScreenIntro.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTimerEvent>

namespace {

const QString BACKGROUND = QStringLiteral(":/V2/Intro/backroung_main_black.png");
const QString LOGO = QStringLiteral(":/V2/Intro/qx_main_logo.png");
const QString MARKS = QStringLiteral(":/V2/Intro/gauge_main_marks.png");
constexpr int RING_START_ANGLE = 225;
constexpr int RING_SPAN = 270;
constexpr int MARKS_FADE_MS = 250;
constexpr int LOGO_FADE_MS = 200;
constexpr int LAST_FADE_MS = 250;
constexpr qreal FADE_FROM = 0.1;
constexpr int FILL_TICK_MS = 20;
constexpr int SWEEP_TICK_MS = 15;
constexpr int STEP = 10;          // percent of the ring or of one side, per tick
constexpr int FULL = 100;         // percent
constexpr int TURN_BACK = 5;      // the sweep turns from 110 to 105, so it passes 95 on the way down
constexpr int LOGO_AT_SWEEP = 95; // on the way down

} // namespace

ScreenIntro::ScreenIntro(AppController* controller)
    : QLabel(controller), m_controller(controller), m_ui(std::make_unique<Ui::ScreenIntro>()),
      m_backgroundRing(new CircularProgressBar(this, Qt::white, RING_START_ANGLE, RING_SPAN)) {
    m_backgroundRing->setObjectName(QStringLiteral("backgroundRing"));
    m_backgroundRing->setGeometry(theme::kGaugeRect);
    m_backgroundRing->setProgress(0);
    m_ui->setupUi(this);

    setPixmap(QPixmap(BACKGROUND));
    m_ui->m_logo->setPixmap(QPixmap(LOGO));
    m_ui->m_logo->raise();
    m_ui->m_logo->hide();

    // Both blue arcs start as a sliver at the top.
    m_ui->m_rollGauge->setProgress(0);
    m_ui->m_rollGauge_2->setProgress(0);

    m_ui->m_RollValue->setFont(ui::numeralFont());
    m_ui->m_RollText->setFont(ui::numeralFont());
    m_ui->m_RollText->setText(
        ui::centred(ui::richText(QCoreApplication::translate("ScreenGaugeV2", "ROLL ANGLE").toHtmlEscaped(),
                                 theme::text::kCaption, theme::kDay.textIntro)));
    m_ui->m_RollValue->setText(ui::numeralWithDegree(QStringLiteral("0")));
    m_ui->m_RollText->hide();
    m_ui->m_RollValue->hide();

    m_ui->m_gaugeMarks->setPixmap(QPixmap(MARKS));
    m_ui->m_gaugeMarks->hide();
    QPropertyAnimation* marks =
        ui::opacityAnimation(fadeEffect(m_ui->m_gaugeMarks), MARKS_FADE_MS, FADE_FROM, 1.0, this);
    connect(marks, &QAbstractAnimation::finished, this, &ScreenIntro::startNextAnimation);
    m_ui->m_gaugeMarks->lower();
    m_ui->m_gaugeMarks->show();
    marks->start();

    m_controller->requestGyroInfo();
}

ScreenIntro::~ScreenIntro() = default;

QGraphicsOpacityEffect* ScreenIntro::fadeEffect(QWidget* widget) {
    auto* effect = new QGraphicsOpacityEffect;
    effect->setOpacity(FADE_FROM);
    widget->setGraphicsEffect(effect); // the widget owns it
    return effect;
}

void ScreenIntro::startNextAnimation() {
    // The scale is fully in: it paints directly from now on.
    ui::restWhenOpaque(static_cast<QGraphicsOpacityEffect*>(m_ui->m_gaugeMarks->graphicsEffect()));
    m_fillCount = 0;
    m_fillTimer.start(FILL_TICK_MS, this);
}

void ScreenIntro::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_fillTimer.timerId())
        fillTick();
    else if (event->timerId() == m_sweepTimer.timerId())
        sweepTick();
}

void ScreenIntro::fillTick() {
    m_fillCount += STEP;
    if (m_fillCount <= FULL) {
        m_backgroundRing->setProgress(m_fillCount);
        return;
    }
    // The eleventh tick draws nothing: the ring stays full and the sweep starts.
    m_fillTimer.stop();
    m_rising = true;
    m_sweepValue = 0;
    m_sweepTimer.start(SWEEP_TICK_MS, this);
}

void ScreenIntro::setSweep(int value) {
    m_sweepValue = value;
    m_ui->m_rollGauge->setProgress(value);
    m_ui->m_rollGauge_2->setProgress(-value);
}

void ScreenIntro::sweepTick() {
    if (m_rising && m_sweepValue <= FULL) {
        setSweep(m_sweepValue + STEP);
        if (m_sweepValue <= FULL)
            return;
    }
    if (m_sweepValue > FULL) {
        // The turn: 110 becomes 105 and, on the way down in the same tick, 95.
        m_sweepValue -= TURN_BACK;
        m_rising = false;
    }
    if (m_sweepValue >= 0) {
        setSweep(m_sweepValue - STEP);
        if (m_sweepValue == LOGO_AT_SWEEP)
            startLogoFade();
        return;
    }
    m_sweepTimer.stop();
    m_ui->m_rollGauge->setProgress(0);
    m_ui->m_rollGauge_2->setProgress(0);
    gotoMainScreen();
}

void ScreenIntro::startLogoFade() {
    QPropertyAnimation* logo =
        ui::opacityAnimation(fadeEffect(m_ui->m_logo), LOGO_FADE_MS, FADE_FROM, 1.0, this);
    connect(logo, &QAbstractAnimation::finished, this, &ScreenIntro::startLastAnimation);
    m_ui->m_logo->show();
    logo->start();
}

void ScreenIntro::startLastAnimation() {
    ui::restWhenOpaque(static_cast<QGraphicsOpacityEffect*>(m_ui->m_logo->graphicsEffect()));
    auto* group = new QParallelAnimationGroup(this);
    for (QLabel* label : {m_ui->m_RollText, m_ui->m_RollValue})
        group->addAnimation(ui::opacityAnimation(fadeEffect(label), LAST_FADE_MS, FADE_FROM, 1.0, group));
    m_ui->m_RollText->show();
    m_ui->m_RollValue->show();
    group->start();
}

void ScreenIntro::gotoMainScreen() {
    emit handedOver();
    m_controller->AnimateGotoMainScreen();
}
