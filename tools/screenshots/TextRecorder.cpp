#include "TextRecorder.h"

#include <QBitmap>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <QWidget>

#include <climits>

namespace {

constexpr qreal SLACK_PX = 1.0; // anti-aliasing may reach a pixel beyond the clip
constexpr qreal MM_PER_INCH = 25.4;

} // namespace

bool TextRecorder::isCut(const QRectF& ink, const QRectF& visible) {
    return !visible.adjusted(-SLACK_PX, -SLACK_PX, SLACK_PX, SLACK_PX).contains(ink);
}

/// Keeps the texts and the area the rest covers opaquely; everything else is dropped. It claims every
/// feature, so that QPainter hands it text as text rather than as paths or pictures, and shapes as shapes.
class TextRecorder::Engine : public QPaintEngine {
public:
    explicit Engine(TextRecorder& device) : QPaintEngine(QPaintEngine::AllFeatures), m_device(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override {}

    void drawTextItem(const QPointF& position, const QTextItem& item) override {
        // The outlines' bounds: the font metrics' tight bounds are rounded glyph by glyph and drift along
        // a line by a pixel or two.
        QPainterPath outline;
        outline.addText(position, item.font(), item.text());
        if (outline.boundingRect().isEmpty())
            return; // blanks
        // Positions and the clip are logical; the state's transform takes them to the device.
        outline = state->transform().map(outline);
        m_device.m_drawn.append({item.text(), item.font(), outline.boundingRect(), visibleNow(), outline,
                                 state->transform().map(position)});
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        coverPicture(target,
                     pixmap.hasAlphaChannel() ? pixmap.toImage().copy(source.toAlignedRect()) : QImage());
    }
    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF&) override {
        if (!pixmap.hasAlphaChannel())
            coverPicture(target, QImage());
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        coverPicture(target, image.hasAlphaChannel() ? image.copy(source.toAlignedRect()) : QImage());
    }
    void drawPath(const QPainterPath& path) override { coverShape(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (mode == PolylineMode)
            return;
        QPainterPath path;
        path.addPolygon(QPolygonF(QVector<QPointF>(points, points + count)));
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        coverShape(path);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        QVector<QPointF> floats;
        for (int i = 0; i < count; ++i)
            floats << points[i];
        drawPolygon(floats.constData(), count, mode);
    }
    void drawRects(const QRectF* rects, int count) override { coverRects(rects, count); }
    void drawRects(const QRect* rects, int count) override { coverRects(rects, count); }
    void drawEllipse(const QRectF& rect) override {
        QPainterPath path;
        path.addEllipse(rect);
        coverShape(path);
    }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}

private:
    /// The part of the device the painter can draw on now.
    QRectF visibleNow() const {
        QRectF visible(QPointF(0, 0), QSizeF(m_device.m_size));
        if (painter()->hasClipping())
            visible &= state->transform().mapRect(painter()->clipBoundingRect());
        if (!systemClip().isEmpty())
            visible &= QRectF(systemClip().boundingRect());
        return visible;
    }

    void cover(const QRegion& region) { m_device.m_covered += region & visibleNow().toAlignedRect(); }

    /// A shape filled with an opaque brush covers what lies beneath; its outline alone does not.
    void coverShape(const QPainterPath& path) {
        if (!state->brush().isOpaque() || state->opacity() < 1.0)
            return;
        QRegion region;
        for (const QPolygonF& polygon : state->transform().map(path).toFillPolygons())
            region += QRegion(polygon.toPolygon(), path.fillRule());
        cover(region);
    }

    template <typename Rect> void coverRects(const Rect* rects, int count) {
        QPainterPath path;
        for (int i = 0; i < count; ++i)
            path.addRect(rects[i]);
        coverShape(path);
    }

    /// A picture covers where its pixels are opaque; one without an alpha channel (`image` null), wholly.
    void coverPicture(const QRectF& target, const QImage& image) {
        if (state->opacity() < 1.0)
            return;
        const QRect onDevice = state->transform().mapRect(target).toAlignedRect();
        if (image.isNull()) {
            cover(onDevice);
            return;
        }
        const QImage scaled = image.scaled(onDevice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        cover(QRegion(QBitmap::fromImage(scaled.createAlphaMask())).translated(onDevice.topLeft()));
    }

    TextRecorder& m_device;
};

TextRecorder::TextRecorder(const QWidget& like, const QSize& size)
    : m_size(size), m_dpiX(like.logicalDpiX()), m_dpiY(like.logicalDpiY()),
      m_physicalDpiX(like.physicalDpiX()), m_physicalDpiY(like.physicalDpiY()),
      m_engine(std::make_unique<Engine>(*this)) {}

TextRecorder::~TextRecorder() = default;

QPaintEngine* TextRecorder::paintEngine() const {
    return m_engine.get();
}

int TextRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * MM_PER_INCH / m_physicalDpiX);
    case PdmHeightMM:
        return qRound(m_size.height() * MM_PER_INCH / m_physicalDpiY);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
        return m_dpiX;
    case PdmDpiY:
        return m_dpiY;
    case PdmPhysicalDpiX:
        return m_physicalDpiX;
    case PdmPhysicalDpiY:
        return m_physicalDpiY;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}
