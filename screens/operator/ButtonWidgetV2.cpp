#include "ButtonWidgetV2.h"

#include "AppController.h"
#include "LinearProgressBar.h"
#include "OpacityFade.h"
#include "StyleStrings.h"
#include "Theme.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>

namespace {

const QString POWER_ON = QStringLiteral(":/V2/dark/power_on.png");
const QString POWER_OFF = QStringLiteral(":/V2/dark/power_off.png");
const QString ENGAGE_ON = QStringLiteral(":/V2/dark/engage_on.png");
const QString ENGAGE_OFF = QStringLiteral(":/V2/dark/engage_off.png");

constexpr QRect POWER_RECT{560, 35, 219, 145};
constexpr QRect ENGAGE_RECT{560, 200, 219, 145};
// A 236 px bar seen through a 219 px widget: it looks full from about 93 %.
constexpr QRect SPOOL_RECT{560, 355, 219, 80};
constexpr QLine SPOOL_BAR{0, 10, 236, 15}; // x, y, width, height

constexpr int INTRO_FADE_MS = 1500;
constexpr int FADE_MS = 500;

// The gauge, the graph and the service pages 4 and 5: the screens the bar lies over.
bool isButtonBarScreen(int screen) {
    switch (screen) {
    case AppController::SCREENID_V2_GAUGE:
    case AppController::SCREENID_V2_GRAPH:
    case AppController::SCREENID_V2_SERVICE_MAIN:
    case AppController::SCREENID_V2_SERVICE_ADVANCED:
        return true;
    default:
        return false;
    }
}

} // namespace

ButtonWidgetV2::ButtonWidgetV2(QWidget* parent, AppController* controller)
    : QWidget(parent), m_controller(controller), m_database(controller->getDatabase()),
      m_powerBtn(new QPushButton(parent)), m_EngageBtn(new QPushButton(parent)),
      m_spoolBar(new LinearProgressBar(parent, QColor(theme::kDay.accent), SPOOL_BAR)),
      m_groupAnimation(new QParallelAnimationGroup(this)) {
    // The bar itself is empty; it must not take touches meant for what lies under its corner.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    m_powerBtn->setObjectName(QStringLiteral("m_powerBtn"));
    m_powerBtn->setGeometry(POWER_RECT);
    m_powerBtn->setFocusPolicy(Qt::NoFocus);
    m_EngageBtn->setObjectName(QStringLiteral("m_EngageBtn"));
    m_EngageBtn->setGeometry(ENGAGE_RECT);
    m_EngageBtn->setFocusPolicy(Qt::NoFocus);
    m_EngageBtn->hide();

    connect(m_database, &AppDatabase::onNotify, this, &ButtonWidgetV2::onDatabaseNotify);
    connect(m_powerBtn, &QPushButton::clicked, this, &ButtonWidgetV2::onPowerEvent);
    connect(m_EngageBtn, &QPushButton::clicked, this, &ButtonWidgetV2::onEngageEvent);

    m_spoolBar->setObjectName(QStringLiteral("m_spoolBar"));
    m_spoolBar->setGeometry(SPOOL_RECT);
    m_spoolBar->setProgress(0);
    m_spoolBar->hide();

    onDatabaseNotify(AppDatabase::gyroOperationalMode, VUZO::DatabaseService::NOTIFYREASON_CHANGED);
    onDatabaseNotify(AppDatabase::gyroMotorSpeedPercent, VUZO::DatabaseService::NOTIFYREASON_CHANGED);

    const auto widgets = controls();
    for (int i = 0; i < CONTROLS; ++i) {
        auto* effect = new QGraphicsOpacityEffect;
        effect->setEnabled(false);
        widgets[i]->setGraphicsEffect(effect);
        m_opacity[i] = effect;
        m_fadeAnimations[i] = ui::opacityAnimation(effect, FADE_MS, 1.0, 1.0, m_groupAnimation);
        m_groupAnimation->addAnimation(m_fadeAnimations[i]);
    }
    connect(m_groupAnimation, &QAbstractAnimation::finished, this, [this] {
        for (const auto& effect : m_opacity)
            if (effect)
                ui::restWhenOpaque(effect);
    });
}

ButtonWidgetV2::~ButtonWidgetV2() {
    m_groupAnimation->stop();
    delete m_powerBtn.data();
    delete m_EngageBtn.data();
    delete m_spoolBar.data();
}

std::array<QWidget*, ButtonWidgetV2::CONTROLS> ButtonWidgetV2::controls() const {
    return {m_powerBtn.data(), m_EngageBtn.data(), m_spoolBar.data()};
}

void ButtonWidgetV2::startFade(int durationMs, const QVariantAnimation::KeyValues& keyValues) {
    // A running group would ignore start(); and each fade sets every key, so none is left from the last.
    m_groupAnimation->stop();
    for (int i = 0; i < CONTROLS; ++i) {
        m_fadeAnimations[i]->setDuration(durationMs);
        m_fadeAnimations[i]->setKeyValues(keyValues);
        if (m_opacity[i])
            m_opacity[i]->setEnabled(true);
    }
    m_groupAnimation->start();
}

void ButtonWidgetV2::showButtons() {
    m_groupAnimation->stop();
    // Shown again: a fade-out that was under way no longer hides the controls.
    disconnect(m_groupAnimation, &QAbstractAnimation::finished, this, &ButtonWidgetV2::buttonFinishedFade);
    for (const auto& effect : m_opacity) {
        if (effect) {
            effect->setOpacity(1.0);
            ui::restWhenOpaque(effect);
        }
    }
    showInternal(true);
    setIntendedVisible(true);
}

void ButtonWidgetV2::introAnimation() {
    startFade(INTRO_FADE_MS, {{0.0, 0.0}, {1.0, 1.0}});
    showInternal(true);
    setIntendedVisible(true);
}

void ButtonWidgetV2::fadeIn() {
    qDebug() << "ButtonWidget fadeIn";
    if (!isButtonBarScreen(m_controller->getScreen()))
        return;
    // Transparent for the first half, then in.
    startFade(FADE_MS, {{0.0, 0.0}, {0.5, 0.0}, {1.0, 1.0}});
    showInternal(true);
    setIntendedVisible(true);
}

void ButtonWidgetV2::fadeOut() {
    qDebug() << "ButtonWidget FadeOut";
    if (!m_visible)
        return;
    startFade(FADE_MS, {{0.0, 0.8}, {1.0, 0.0}});
    connect(m_groupAnimation, &QAbstractAnimation::finished, this, &ButtonWidgetV2::buttonFinishedFade,
            Qt::UniqueConnection);
    showInternal(false);
    setIntendedVisible(false);
}

void ButtonWidgetV2::buttonFinishedFade() {
    disconnect(m_groupAnimation, &QAbstractAnimation::finished, this, &ButtonWidgetV2::buttonFinishedFade);
    if (!getIntendedVisible())
        hideButtons();
}

void ButtonWidgetV2::hideButtons() {
    qDebug() << "Hiding ButtonWidget";
    m_visible = false;
    setIntendedVisible(false);
    lower();
    for (QWidget* control : controls()) {
        control->hide();
        control->lower();
    }
}

void ButtonWidgetV2::showInternal(bool visible) {
    m_visible = visible;
    bool progressAvailable = false;
    bool stabilisationAvailable = false;
    m_database->getProgressBarAvailable(progressAvailable);
    m_database->getStabilizationAvailable(stabilisationAvailable);
    m_powerBtn->show();
    if (stabilisationAvailable)
        m_EngageBtn->show();
    if (progressAvailable)
        m_spoolBar->show();
    raise();
    for (QWidget* control : controls())
        control->raise();
}

void ButtonWidgetV2::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    if (id == AppDatabase::gyroMotorSpeedPercent || id == AppDatabase::progressBarAvailable)
        onSpoolChanged();
    else if (id == AppDatabase::gyroOperationalMode)
        onModeChanged();
}

void ButtonWidgetV2::onSpoolChanged() {
    if (!isButtonBarScreen(m_controller->getScreen()))
        return;
    unsigned int percent = 0;
    bool available = false;
    m_database->getGyroMotorSpeedPercent(percent);
    m_database->getProgressBarAvailable(available);
    m_spoolBar->setVisible(available && m_visible);
    m_spoolBar->setProgress(static_cast<int>(percent));
}

void ButtonWidgetV2::onModeChanged() {
    bool stabilisationAvailable = false;
    m_database->getStabilizationAvailable(stabilisationAvailable);
    m_EngageBtn->setVisible(stabilisationAvailable && m_visible);
    m_database->getGyroOperationalMode(m_mode);
    switch (m_mode) {
    case AppDatabase::GYROOPMODE_T::Stop:
        m_powerBtn->setStyleSheet(ui::pictureButtonStyle(POWER_OFF));
        break;
    case AppDatabase::GYROOPMODE_T::Run:
        m_powerBtn->setStyleSheet(ui::pictureButtonStyle(POWER_ON));
        break;
    case AppDatabase::GYROOPMODE_T::StabiliseOn:
        m_powerBtn->setStyleSheet(ui::pictureButtonStyle(POWER_ON));
        m_EngageBtn->setStyleSheet(ui::pictureButtonStyle(ENGAGE_ON));
        break;
    case AppDatabase::GYROOPMODE_T::StabiliseOff:
        m_powerBtn->setStyleSheet(ui::pictureButtonStyle(POWER_ON));
        m_EngageBtn->setStyleSheet(ui::pictureButtonStyle(ENGAGE_OFF));
        break;
    default:
        break; // a mode the gyro does not define changes no picture
    }
}

void ButtonWidgetV2::onPowerEvent() {
    qDebug() << "onPowerEvent";
    if (m_mode == AppDatabase::GYROOPMODE_T::Stop) {
        qDebug() << "Requesting Run Mode, was stopped";
        m_controller->requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Run);
        return;
    }
    qDebug() << (m_mode == AppDatabase::GYROOPMODE_T::StabiliseOn ? "Requesting Stop mode, was Run & Sea"
                                                                  : "Requesting STOP mode, was Other");
    m_controller->requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Stop);
    m_EngageBtn->hide();
}

void ButtonWidgetV2::onEngageEvent() {
    if (m_mode == AppDatabase::GYROOPMODE_T::StabiliseOn)
        m_controller->requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOff);
    else if (m_mode == AppDatabase::GYROOPMODE_T::StabiliseOff)
        m_controller->requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOn);
}
