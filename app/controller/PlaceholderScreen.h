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
