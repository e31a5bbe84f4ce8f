#include "PanelStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace ui {

namespace {

class PanelStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void installPanelStyle() {
    // Installed already: a proxy has no name of its own, so another would go over the platform's default.
    if (dynamic_cast<const PanelStyle*>(QApplication::style()))
        return;
    // Over a style of the kind the application chose (the platform's, or -style), which the proxy owns.
    QApplication::setStyle(new PanelStyle(QStyleFactory::create(QApplication::style()->objectName())));
}

} // namespace ui
