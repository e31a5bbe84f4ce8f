#include "TextRecorder.h"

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

/// Keeps the texts; everything else is dropped. It claims every feature, so that QPainter hands it text
/// as text rather than as paths or pictures.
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
        outline.addText(0, 0, item.font(), item.text());
        QRectF ink = outline.boundingRect();
        if (ink.isEmpty())
            return; // blanks
        // Positions and the clip are logical; the state's transform takes them to the device.
        const QTransform toDevice = state->transform();
        QRectF visible(QPointF(0, 0), QSizeF(m_device.m_size));
        if (painter()->hasClipping())
            visible &= toDevice.mapRect(painter()->clipBoundingRect());
        if (!systemClip().isEmpty())
            visible &= QRectF(systemClip().boundingRect());
        m_device.m_drawn.append(
            {item.text(), item.font(), toDevice.mapRect(ink.translated(position)), visible});
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}

private:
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
