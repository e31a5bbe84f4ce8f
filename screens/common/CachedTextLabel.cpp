#include "CachedTextLabel.h"

#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWindow>

namespace {

// Bytes of pictures kept: the roll angle's texts from -30 to 30 degrees fit several times over.
constexpr int PICTURE_BUDGET_BYTES = 2 * 1024 * 1024;

// The smallest rectangle holding every pixel that is not fully transparent; empty for an empty image.
QRect paintedPart(const QImage& image) {
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

CachedTextLabel::CachedTextLabel(QWidget* parent) : QLabel(parent) {
    m_pictures.setMaxCost(PICTURE_BUDGET_BYTES);
}

void CachedTextLabel::setText(const QString& text) {
    if (text == this->text())
        return;
    QLabel::setText(text);
    takePicture();
}

bool CachedTextLabel::Key::operator==(const Key& other) const {
    return alignment == other.alignment && margin == other.margin && indent == other.indent &&
           format == other.format && wordWrap == other.wordWrap && ratio == other.ratio && text == other.text;
}

uint qHash(const CachedTextLabel::Key& key, uint seed) {
    return qHash(key.text, seed) ^ qHash(key.alignment) ^ qHash(key.ratio);
}

// Built at each paint: kept to plain fields, as formatting them into one text cost more than the paint.
CachedTextLabel::Key CachedTextLabel::key() const {
    return {int(alignment()), margin(), indent(), int(textFormat()), wordWrap(), devicePixelRatioF(), text()};
}

void CachedTextLabel::takePicture() {
    // Before its window is on screen a label lays its text out a little differently than it will paint
    // it there: no picture yet.
    const QWindow* shownIn = window()->windowHandle();
    if (!isVisible() || !shownIn || !shownIn->isExposed() || size().isEmpty())
        return;
    const Key pictureKey = key();
    if (m_pictures.contains(pictureKey))
        return;
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    m_taking = true;
    render(&image, QPoint(), QRegion(), RenderFlags()); // the label alone, without a background
    m_taking = false;
    const QRect part = paintedPart(image);
    auto* picture = new Picture;
    if (!part.isEmpty()) {
        QImage painted = image.copy(part);
        painted.setDevicePixelRatio(ratio);
        picture->pixmap = QPixmap::fromImage(painted);
        picture->offset = part.topLeft() / ratio;
    }
    m_pictures.insert(pictureKey, picture, std::max(1, part.width() * part.height() * 4));
}

void CachedTextLabel::paintEvent(QPaintEvent* event) {
    const Picture* picture = m_taking ? nullptr : m_pictures.object(key());
    if (picture) {
        QPainter painter(this);
        // A picture is pixels: a device that keeps texts as texts (a printer, the text-fit check's
        // recorder) gets the text.
        if (painter.paintEngine()->type() == QPaintEngine::Raster) {
            if (!picture->pixmap.isNull())
                painter.drawPixmap(picture->offset, picture->pixmap);
            return;
        }
    }
    QLabel::paintEvent(event);
}

void CachedTextLabel::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    takePicture();
}

void CachedTextLabel::resizeEvent(QResizeEvent* event) {
    m_pictures.clear();
    QLabel::resizeEvent(event);
}

void CachedTextLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        m_pictures.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}
