#pragma once
// An 800 x 480 stand-in for a screen that is not built yet: the menu background and the screen's id.

#include <QLabel>

class PlaceholderScreen : public QLabel {
    Q_OBJECT
public:
    PlaceholderScreen(int screenId, QWidget* parent);
    int screenId() const { return m_screenId; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const int m_screenId;
};

class AppController;

/// Stand-in for the intro animation: shows the logo for a moment, then hands over to the gauge as the
/// intro does when its animation ends.
class PlaceholderIntro : public QLabel {
    Q_OBJECT
public:
    static constexpr int DURATION_MS = 2500;
    explicit PlaceholderIntro(AppController* controller);
};
