#include "ScreenLithiumBattery.h"

#include "AppController.h"
#include "StyleStrings.h"
#include "SvgPixmap.h"
#include "Theme.h"
#include "ui_ScreenLithiumBattery.h"

#include <QDebug>

namespace {

const QString BACKGROUND = QStringLiteral(":/V2/dark/background_menu.svg");
constexpr int TEXT_PX = 20;

const QString COMBO_BOX_STYLE = QStringLiteral(
    "QComboBox { color: #ffffff; background-color: #808184; border: 1px solid #1e1e1e; border-radius: 5px;"
    " padding: 1px 0px 1px 20px; selection-color: #12a8e0; selection-background-color: #808184; }"
    "QComboBox QAbstractItemView { background-color: #808184; border: 2px solid darkgray; color: #ffffff;"
    " font-size: 36px; margin-top: 36px; }"
    "QComboBox::drop-down { background-color: #808184; width: 15px; border-top-right-radius: 3px;"
    " border-bottom-right-radius: 3px; }"
    "QComboBox::down-arrow { image: url(:/V2/dark/arrorw_combo.png); width: 9px; height: 8px;"
    " padding-right: 30px; }"
    "QScrollBar:vertical { width: 50px; background: transparent; margin: 40px 0px 40px 0px; }"
    "QScrollBar::handle:vertical { background: #12a8e0; border: 1px solid #999999; min-height: 20px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 40px; background: #3C3C47; }");

} // namespace

ScreenLithiumBattery::ScreenLithiumBattery(AppController* controller)
    : QLabel(controller), m_ui(std::make_unique<Ui::ScreenLithiumBattery>()) {
    setAttribute(Qt::WA_AcceptTouchEvents, true);
    m_ui->setupUi(this);
    for (QLabel* label : findChildren<QLabel*>())
        label->setStyleSheet(ui::labelStyle(TEXT_PX, theme::kDay.text));
    m_ui->m_selectSocSourceCombo->setStyleSheet(COMBO_BOX_STYLE);

    controller->requestGyroModelString();
    controller->requestGyroInfo();
    controller->readStaticNetworkSettings();
    qDebug() << "Get static network settings from AppController";

    setPixmap(ui::svgPixmap(BACKGROUND, theme::kPanelSize));
}

ScreenLithiumBattery::~ScreenLithiumBattery() = default;

void ScreenLithiumBattery::showEvent(QShowEvent* event) {
    qDebug() << "showEvent";
    // Translated at every showing, so a language change shows at the next switch.
    m_ui->retranslateUi(this);
    QLabel::showEvent(event);
}
