#include "PlaceholderScreen.h"

#include "AppController.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

namespace {
constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 480;
} // namespace

PlaceholderScreen::PlaceholderScreen(int screenId, QWidget* parent) : QLabel(parent), m_screenId(screenId) {
    setGeometry(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    setObjectName(QStringLiteral("placeholderScreen%1").arg(screenId));
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("color: white; font-size: 28px;"));
}

void PlaceholderScreen::showEvent(QShowEvent* event) {
    // Screens translate their texts when shown, so a language change shows at the next switch.
    QImage image(SCREEN_WIDTH, SCREEN_HEIGHT, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/V2/dark/background_menu.svg")).render(&painter);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(36);
    painter.setFont(font);
    painter.drawText(QRect(0, 160, SCREEN_WIDTH, 60), Qt::AlignCenter, tr("Screen %1").arg(m_screenId));
    font.setPixelSize(22);
    painter.setFont(font);
    painter.drawText(QRect(0, 230, SCREEN_WIDTH, 40), Qt::AlignCenter, tr("This screen is coming soon."));
    painter.end();
    setPixmap(QPixmap::fromImage(image));
    QLabel::showEvent(event);
}

PlaceholderIntro::PlaceholderIntro(AppController* controller) : QLabel(controller) {
    setGeometry(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    QImage image(SCREEN_WIDTH, SCREEN_HEIGHT, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/V2/dark/logo.svg")).render(&painter, QRectF(320, 160, 160, 160));
    painter.end();
    setPixmap(QPixmap::fromImage(image));
    controller->requestGyroInfo();
    QTimer::singleShot(DURATION_MS, this, [controller] { controller->AnimateGotoMainScreen(); });
}
