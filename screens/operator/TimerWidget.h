#pragma once
// A label with a short cyan bar whose length stands for a number of minutes (1, 5, 15 or 30; any other
// number draws the longest bar).

#include <QLabel>

class TimerWidget : public QLabel {
    Q_OBJECT

public:
    explicit TimerWidget(QWidget* parent = nullptr);

    void setTimerMins(unsigned int minutes);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The bar's width in pixels for `minutes`.
    static int barWidth(unsigned int minutes);

    unsigned int m_minutes = 0;
};
