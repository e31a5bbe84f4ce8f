#pragma once
// The button bar over the operator screens: the gyro's power button, its stabilise (engage) button and
// the flywheel spool indicator. The buttons request operational modes through the controller; their
// pictures follow "Gyro.OperationalMode". The controls are children of the main window (the parent
// given), not of this widget, which itself is empty and only stands for the bar's visibility.
//
// The bar appears and goes with opacity fades: 1500 ms at the end of the intro, 500 ms when the alarm
// pop-up comes and goes. A fade-out hides the controls at its end unless the bar was shown again
// meanwhile. Each fade replaces the whole previous one; at rest at full opacity the opacity effects are
// disabled, so that plain repaints do not go through an offscreen pixmap.

#include "AppDatabase.h"
#include "ControllerOverlays.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <array>

class AppController;
class LinearProgressBar;
class QGraphicsOpacityEffect;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QPushButton;

class ButtonWidgetV2 : public QWidget, public ButtonBarOverlay {
    Q_OBJECT

public:
    /// Builds the controls in `parent` (the main window); the controller passes itself as both.
    ButtonWidgetV2(QWidget* parent, AppController* controller);
    ~ButtonWidgetV2() override;

    QWidget* widget() override { return this; }
    /// Shows the controls at once at full opacity.
    void showButtons() override;
    /// Hides the controls at once and puts them and the bar at the bottom of the stacking order.
    void hideButtons() override;
    void introAnimation() override;
    /// Only on the gauge, the graph and the service pages 4 and 5.
    void fadeIn() override;
    /// Only while the controls are shown.
    void fadeOut() override;

    /// True while the controls are on screen at full or rising opacity.
    bool buttonsShown() const { return m_visible; }

private slots:
    void onPowerEvent();
    void onEngageEvent();
    void buttonFinishedFade();
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);

private:
    static constexpr int CONTROLS = 3; // power, engage, spool bar
    /// Whether the controls are to stay once a fade-out ends.
    void setIntendedVisible(bool visible) { m_intendedVisible = visible; }
    bool getIntendedVisible() const { return m_intendedVisible; }
    /// The common show step: shows the power button and, where available, the stabilise button and the
    /// spool bar, and raises them; `visible` becomes the visible flag.
    void showInternal(bool visible);
    std::array<QWidget*, CONTROLS> controls() const;
    /// Stops any fade and starts one of `durationMs` over `keyValues` on all three controls.
    void startFade(int durationMs, const QVariantAnimation::KeyValues& keyValues);
    void onSpoolChanged();
    void onModeChanged();

    AppController* m_controller;
    AppDatabase* m_database;
    AppDatabase::GYROOPMODE_T m_mode = AppDatabase::GYROOPMODE_T::Stop;
    QPointer<QPushButton> m_powerBtn;
    QPointer<QPushButton> m_EngageBtn;
    QPointer<LinearProgressBar> m_spoolBar;
    std::array<QPointer<QGraphicsOpacityEffect>, CONTROLS> m_opacity{}; ///< owned by the controls
    std::array<QPropertyAnimation*, CONTROLS> m_fadeAnimations{};       ///< owned by the group
    QParallelAnimationGroup* m_groupAnimation;                          ///< a child
    bool m_visible = false;
    bool m_intendedVisible = false;
};
