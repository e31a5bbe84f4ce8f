#include "LinearProgressBar.h"

#include <QPainter>

namespace {

constexpr int LINE_GAP = 5;    // between the bar and the white line above and below it
constexpr int LINE_SPREAD = 1; // rows an antialiased 1 px line reaches beside its own

} // namespace

LinearProgressBar::LinearProgressBar(QWidget* parent, QColor colour, QLine bar)
    : QWidget(parent), m_colour(colour), m_bar(bar.x1(), bar.y1(), bar.x2(), bar.y2()) {
    // The widget is larger than what it paints (the button bar's lies over the menu bar's top): touches
    // where it paints nothing reach what lies under it.
    setMask(QRect(m_bar.x(), m_bar.y() - LINE_GAP - LINE_SPREAD, m_bar.width() + LINE_SPREAD,
                  m_bar.height() + 2 * (LINE_GAP + LINE_SPREAD) + 1));
}

void LinearProgressBar::setProgress(int percent) {
    m_progress = static_cast<float>(percent) / 100.0f;
    update();
}

void LinearProgressBar::setColor(int red, int green, int blue, int alpha) {
    m_colour = QColor(red, green, blue, alpha);
}

void LinearProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::FlatCap));
    const int left = m_bar.x();
    const int right = m_bar.x() + m_bar.width();
    painter.drawLine(left, m_bar.y() - LINE_GAP, right, m_bar.y() - LINE_GAP);
    painter.drawLine(left, m_bar.y() + m_bar.height() + LINE_GAP, right,
                     m_bar.y() + m_bar.height() + LINE_GAP);
    painter.fillRect(m_bar, Qt::white);
    if (m_progress != 0.0f)
        painter.fillRect(
            QRect(m_bar.x(), m_bar.y(), static_cast<int>(m_bar.width() * m_progress), m_bar.height()),
            m_colour);
}
