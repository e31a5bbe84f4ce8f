#pragma once
// An 800 x 480 stand-in for a screen that is not built yet: the menu background and the screen's id.

#include "AppController.h"

#include <QLabel>

class PlaceholderScreen : public QLabel {
    Q_OBJECT
public:
    PlaceholderScreen(AppController::SCREENID_T screenId, QWidget* parent);
    AppController::SCREENID_T screenId() const { return m_screenId; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const AppController::SCREENID_T m_screenId;
};
