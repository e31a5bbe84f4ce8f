// helmpanel_grab_screen FILE: saves the whole X screen named by $DISPLAY as FILE (PNG, or what the suffix
// names), e.g. the virtual screen (Xvfb) a headless scripts/run shows its window on. Prints "FILE WxH".
// Exits 2 for a wrong call or no DISPLAY, 1 when the display cannot be reached or the file not written.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kUsage = "usage: helmpanel_grab_screen FILE\n"
                           "Saves the whole X screen of $DISPLAY (a running display) as FILE; the suffix\n"
                           "names the format (.png). scripts/run types it as \"shot FILE\".\n";

/// Whether an X server answers on $DISPLAY; Qt's xcb platform aborts the program when none does.
bool displayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::fputs(
            "helmpanel_grab_screen: no DISPLAY: set it to the X screen to grab (scripts/run names it)\n",
            stderr);
        return 2;
    }
    if (!displayAnswers()) {
        std::fprintf(stderr, "helmpanel_grab_screen: no X server answers on DISPLAY=%s\n", display);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (screen.isNull() || !screen.save(file)) {
        std::fprintf(stderr, "helmpanel_grab_screen: could not save the screen as %s\n", argv[1]);
        return 1;
    }
    std::printf("%s %dx%d\n", argv[1], screen.width(), screen.height());
    return 0;
}
