// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show an 800 x 480
// window (application, one widget, the default palette's background).
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 480);
    window.show();
    return app.exec();
}
