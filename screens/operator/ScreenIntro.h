#pragma once
// The start-up animation (screen 8), played once after power-on. On black it fades in the gauge's scale,
// draws the white 270-degree ring clockwise from the lower left, swings two blue arcs out from the top
// to both ends and back, fades in the logo on the way back and then hands over to the controller, which
// brings the menu bar, the battery indicator and the button bar over the gauge screen. The gauge has
// the gauge screen's geometry, so the hand-over looks continuous.
//
// The controller deletes the intro at its first screen switch, which the hand-over asks for, usually
// while the logo still fades in: every animation is the intro's child and every connection has the
// intro as its receiver, so nothing runs on after it is gone.

#include <QBasicTimer>
#include <QLabel>

#include <memory>

class AppController;
class CircularProgressBar;
class QGraphicsOpacityEffect;
namespace Ui {
class ScreenIntro;
}

class ScreenIntro : public QLabel {
    Q_OBJECT

public:
    /// Builds the intro as a child of the controller and starts its first animation.
    explicit ScreenIntro(AppController* controller);
    ~ScreenIntro() override;

signals:
    /// The animation has ended and the intro has asked the controller for the main screen (once).
    void handedOver();

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void startNextAnimation(); ///< the ring's fill
    void startLastAnimation(); ///< the roll caption and value fade in
    void gotoMainScreen();

private:
    void fillTick();
    void sweepTick();
    void setSweep(int value);
    void startLogoFade();
    /// An opacity effect on `widget`, held transparent until its fade starts.
    QGraphicsOpacityEffect* fadeEffect(QWidget* widget);

    AppController* m_controller;
    std::unique_ptr<Ui::ScreenIntro> m_ui;
    CircularProgressBar* m_backgroundRing; ///< the white ring (a child)
    QBasicTimer m_fillTimer;
    int m_fillCount = 0;
    QBasicTimer m_sweepTimer;
    int m_sweepValue = 0;
    bool m_rising = false;
};
