// Times a program from its start to the first pixels it paints on an X screen whose root is black
// (Xvfb -br, no window manager): the screen is grabbed every few milliseconds until it differs from its
// picture before the start. The program is then ended with SIGTERM.
//   bench_first_paint RUNS PROGRAM [ARGS...]     prints each run and the median, in seconds
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int POLL_MS = 5;
constexpr int GIVE_UP_MS = 60000;

QImage grabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

/// Seconds from start to the first changed pixel; negative when nothing was painted in time.
double timeOneRun(const QString& program, const QStringList& args) {
    const QImage before = grabScreen();
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, args);
    double seconds = -1;
    while (clock.elapsed() < GIVE_UP_MS && child.state() != QProcess::NotRunning) {
        if (grabScreen() != before) {
            seconds = clock.nsecsElapsed() / 1e9;
            break;
        }
        QThread::msleep(POLL_MS);
    }
    child.terminate();
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished();
    }
    // The next run starts from the same black screen.
    for (int i = 0; i < 200 && grabScreen() != before; ++i)
        QThread::msleep(POLL_MS);
    return seconds;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_first_paint RUNS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int runs = std::max(1, args.at(1).toInt());
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double seconds = timeOneRun(args.at(2), args.mid(3));
        if (seconds < 0) {
            std::fprintf(stderr, "run %d: no window painted\n", i + 1);
            return 1;
        }
        std::printf("run %d: %.3f s\n", i + 1, seconds);
        std::fflush(stdout);
        times.push_back(seconds);
    }
    std::sort(times.begin(), times.end());
    std::printf("median: %.3f s\n", times[times.size() / 2]);
    return 0;
}
