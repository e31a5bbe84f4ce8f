// helmpanel_contact_sheet: every compiled-in picture on one sheet; its usage below says what it writes
// (helmpanel_contact_sheet --help prints it).

#include "HelmPanelResources.h"
#include "MockScreens.h"

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "usage: helmpanel_contact_sheet OUT.png [PANEL-DIR]\n"
    "\n"
    "Writes one PNG with every compiled-in picture at its own size (screen-sized ones at half size), each\n"
    "with its resource name and size, under the pictures put together as the screens place them. With\n"
    "PANEL-DIR, each of those screens is also written there at full size (screen-NN.png), and the pictures\n"
    "alone (pictures.png).\n";

constexpr int SHEET_WIDTH = 1660;
constexpr int GUTTER = 20;
constexpr int CAPTION_HEIGHT = 34;
const QColor SHEET_BACKGROUND(0x2a, 0x2f, 0x36);
const QColor TILE_BACKGROUND(0x0a, 0x12, 0x1a);

struct Tile {
    QString title;
    QImage image;
};

QImage load(const QString& name) {
    if (!name.endsWith(QLatin1String(".svg")))
        return QImage(name);
    QSvgRenderer renderer(name);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QVector<Tile> pictureTiles() {
    QStringList names;
    for (const QString& root : {QStringLiteral(":/V2"), QStringLiteral(":/overlays")}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            if (name.endsWith(QLatin1String(".png")) || name.endsWith(QLatin1String(".svg")))
                names.append(name);
        }
    }
    names.sort();
    QVector<Tile> tiles;
    for (const QString& name : names) {
        QImage image = load(name);
        const QSize size = image.size();
        if (size.width() >= 800)
            image = image.scaled(size / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        tiles.append({QStringLiteral("%1  %2x%3%4")
                          .arg(name.mid(2))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(size.width() >= 800 ? QStringLiteral(" (half size)") : QString()),
                      image});
    }
    return tiles;
}

// Lays tiles out in rows across the sheet; returns the height used.
int layOut(QPainter* painter, const QVector<Tile>& tiles, int top) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    int x = GUTTER;
    int y = top;
    int rowHeight = 0;
    for (const Tile& tile : tiles) {
        const int captionWidth = QFontMetrics(font).horizontalAdvance(tile.title) + 8;
        const int width = qMax(tile.image.width(), qMin(captionWidth, 260));
        if (x + width > SHEET_WIDTH - GUTTER && x > GUTTER) {
            x = GUTTER;
            y += rowHeight + CAPTION_HEIGHT + GUTTER;
            rowHeight = 0;
        }
        if (painter) {
            painter->fillRect(QRect(x, y, tile.image.width(), tile.image.height()), TILE_BACKGROUND);
            painter->drawImage(x, y, tile.image);
            painter->setPen(Qt::white);
            painter->setFont(font);
            painter->drawText(QRect(x, y + tile.image.height() + 4, width, CAPTION_HEIGHT),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tile.title);
        }
        x += width + GUTTER;
        rowHeight = qMax(rowHeight, tile.image.height());
    }
    return y + rowHeight + CAPTION_HEIGHT + GUTTER - top;
}

} // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt's own options are taken out by now: what is left and begins with "-" is an unknown option.
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3 || args.at(1).startsWith('-') || args.value(2).startsWith('-')) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    initHelmPanelResources();

    QVector<Tile> screens;
    for (const MockScreen& screen : mockScreens())
        screens.append({screen.title, screen.image});
    const QVector<Tile> pictures = pictureTiles();

    const int screensHeight = layOut(nullptr, screens, GUTTER);
    const int picturesHeight = layOut(nullptr, pictures, GUTTER + screensHeight);
    QImage sheet(SHEET_WIDTH, GUTTER + screensHeight + picturesHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(SHEET_BACKGROUND);
    {
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        layOut(&painter, screens, GUTTER);
        layOut(&painter, pictures, GUTTER + screensHeight);
    }
    if (!sheet.save(args.at(1))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    if (args.size() == 3) {
        QDir dir(args.at(2));
        dir.mkpath(QStringLiteral("."));
        bool written = sheet.copy(0, GUTTER + screensHeight, SHEET_WIDTH, picturesHeight)
                           .save(dir.filePath(QStringLiteral("pictures.png")));
        for (int i = 0; i < screens.size(); ++i)
            written = written && screens.at(i).image.save(dir.filePath(
                                     QStringLiteral("screen-%1.png").arg(i + 1, 2, 10, QChar('0'))));
        if (!written) {
            std::fprintf(stderr, "cannot write into %s\n", qPrintable(dir.path()));
            return 1;
        }
    }
    return 0;
}
