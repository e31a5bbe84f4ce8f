#include "ScreenLithiumBattery.h"

#include "AppController.h"
#include "LabelFit.h"
#include "StyleStrings.h"
#include "SvgPixmap.h"
#include "Theme.h"
#include "ui_ScreenLithiumBattery.h"

#include <QDebug>

namespace {

const QString BACKGROUND = QStringLiteral(":/V2/dark/background_menu.svg");
constexpr int TEXT_PX = 20;

const QString COMBO_BOX_STYLE =
    ui::comboBoxStyle(0, 36, 36); // the form's font in the box; 36 px items, 36 px apart

} // namespace

ScreenLithiumBattery::ScreenLithiumBattery(AppController* controller)
    : QLabel(controller), m_ui(std::make_unique<Ui::ScreenLithiumBattery>()) {
    setAttribute(Qt::WA_AcceptTouchEvents, true);
    m_ui->setupUi(this);
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setStyleSheet(ui::labelStyle(TEXT_PX, theme::kDay.text));
        m_formGeometry.emplace_back(label, label->geometry());
    }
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
    for (const auto& [label, form] : m_formGeometry)
        ui::fitToText(label, form, Qt::Horizontal);
    QLabel::showEvent(event);
}
