// Linked with the program's own main (app/main.cpp) and controller, this is the HelmPanel program, which
// also writes on standard output, once its event loop runs, the style its start gave the application:
//
//   style <the style under the panel's> buttonBoxIcons <0|1> platformButtonBoxIcons <0|1>
//
// whether button boxes give stock icons with the application's style, and with that style alone.
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

void reportStyleOnceRunning() {
    QTimer::singleShot(0, qApp, [] {
        const QStyle* style = QApplication::style();
        const auto* proxy = qobject_cast<const QProxyStyle*>(style);
        const QString base = (proxy ? proxy->baseStyle() : style)->objectName();
        const std::unique_ptr<QStyle> alone(QStyleFactory::create(base));
        std::printf("style %s buttonBoxIcons %d platformButtonBoxIcons %d\n", qPrintable(base),
                    style->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons),
                    alone ? alone->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons) : -1);
        std::fflush(stdout);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(reportStyleOnceRunning)
