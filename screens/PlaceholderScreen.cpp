#include "PlaceholderScreen.h"

#include "ScreenFonts.h"
#include "SvgPixmap.h"
#include "Theme.h"

#include <QPainter>

namespace {
const QString MENU_BACKGROUND = QStringLiteral(":/V2/dark/background_menu.svg");
constexpr QRect TITLE_RECT{0, 160, theme::kPanelWidth, 60};
constexpr QRect NOTE_RECT{0, 230, theme::kPanelWidth, 40};
} // namespace

PlaceholderScreen::PlaceholderScreen(AppController::SCREENID_T screenId, QWidget* parent)
    : QLabel(parent), m_screenId(screenId) {
    setGeometry(theme::kPanelRect);
    setObjectName(QStringLiteral("placeholderScreen%1").arg(screenId));
    setAlignment(Qt::AlignCenter);
}

void PlaceholderScreen::showEvent(QShowEvent* event) {
    // Screens translate their texts when shown, so a language change shows at the next switch.
    QPixmap page(theme::kPanelSize);
    page.fill(Qt::black);
    QPainter painter(&page);
    painter.drawPixmap(0, 0, ui::svgPixmap(MENU_BACKGROUND, theme::kPanelSize));
    painter.setPen(QColor(theme::kDay.text));
    painter.setFont(ui::font(theme::Face::Regular, theme::text::kValue));
    painter.drawText(TITLE_RECT, Qt::AlignCenter, tr("Screen %1").arg(m_screenId));
    painter.setFont(ui::font(theme::Face::Regular, theme::text::kLabel));
    painter.drawText(NOTE_RECT, Qt::AlignCenter, tr("This screen is coming soon."));
    painter.end();
    setPixmap(page);
    QLabel::showEvent(event);
}
