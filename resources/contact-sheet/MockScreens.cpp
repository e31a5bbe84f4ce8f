#include "MockScreens.h"

#include <QFontDatabase>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>

#include <cmath>

namespace {

constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 480;
const QColor ACCENT(18, 168, 224);
const QColor BUTTON_TEXT(0x06, 0xa7, 0xe2);
const QColor COMBO_GREY(0x80, 0x81, 0x84);
const QColor GROOVE_GREY(0x53, 0x53, 0x5c);
const QColor PLOT_BACKGROUND(10, 2, 3);
const QRect GAUGE_GEOMETRY(97, 83, 370, 370);
const QPoint MENU_PARKED(665, 400);
const QPoint MENU_OPEN(140, 400);
constexpr int TIMER_POSITIONS = 19;
constexpr int GROOVE_WIDTH = 324;
constexpr int SLIDER_WIDTH = 367;

QString fontFamily(const QString& resource) {
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(resource));
    return families.isEmpty() ? QStringLiteral("Open Sans") : families.first();
}

const QString& lightFamily() {
    static const QString family = fontFamily(QStringLiteral(":/V2/Fonts/OpenSans-Light.ttf"));
    return family;
}

const QString& regularFamily() {
    static const QString family = fontFamily(QStringLiteral(":/V2/Fonts/OpenSans-Regular.ttf"));
    return family;
}

// A picture as the screens get it: PNGs as they are, SVGs rendered at the size asked for (or their own).
QImage picture(const QString& name, QSize size = QSize()) {
    if (!name.endsWith(QLatin1String(".svg")))
        return QImage(name);
    QSvgRenderer renderer(name);
    QImage image(size.isValid() ? size : renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

class Sketch {
public:
    explicit Sketch(const QString& background)
        : m_image(SCREEN_WIDTH, SCREEN_HEIGHT, QImage::Format_ARGB32_Premultiplied) {
        m_image.fill(Qt::black);
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::Antialiasing);
        put(background, QPoint(0, 0), QSize(SCREEN_WIDTH, SCREEN_HEIGHT));
    }

    void put(const QString& name, QPoint at, QSize size = QSize()) {
        m_painter.drawImage(at, picture(name, size));
    }

    void putScaled(const QString& name, const QRect& rect) {
        m_painter.drawImage(rect, picture(name, rect.size()));
    }

    // One arc of the gauge ring, painted as the ring widget paints it (22 px flat pen).
    void ring(const QColor& colour, int start, int span, double progress) {
        QPen pen(colour, 22, Qt::SolidLine, Qt::FlatCap);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        const QRectF rect(GAUGE_GEOMETRY.x() + 20, GAUGE_GEOMETRY.y() + 20, GAUGE_GEOMETRY.width() - 35,
                          GAUGE_GEOMETRY.height() - 35);
        m_painter.drawArc(rect, start * 16, static_cast<int>(-progress * span * 16));
    }

    void gauge(double roll, bool withValue) {
        ring(Qt::white, 225, 270, 1.0);
        ring(ACCENT, 90, 135, roll / 15.0);
        if (!withValue)
            return;
        rich(QRect(212, 168, 171, 131),
             QStringLiteral("<p align=\"center\"><span style=\" font-size:96px; color:#ffffff;\">%1</span>"
                            "<span style=\" font-size:80px; color:#ffffff; vertical-align:super;\">&deg;"
                            "</span></p>")
                 .arg(std::lround(roll)),
             lightFamily());
        caption(QRect(150, 270, 280, 61), QStringLiteral("ROLL ANGLE"), 22, QColor(Qt::white));
    }

    void rich(const QRect& rect, const QString& html, const QString& family) {
        QTextDocument document;
        QFont font(family);
        font.setWeight(QFont::Light);
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setHtml(html);
        document.setTextWidth(rect.width());
        m_painter.save();
        m_painter.translate(rect.x(), rect.y() + (rect.height() - document.size().height()) / 2);
        document.drawContents(&m_painter);
        m_painter.restore();
    }

    void caption(const QRect& rect, const QString& text, int pixels, const QColor& colour,
                 int flags = Qt::AlignCenter, bool bold = false) {
        QFont font(bold ? regularFamily() : lightFamily());
        font.setPixelSize(pixels);
        font.setBold(bold);
        m_painter.setFont(font);
        m_painter.setPen(colour);
        m_painter.drawText(rect, flags | Qt::TextWordWrap, text);
    }

    void box(const QRect& rect, const QColor& colour, int radius = 0) {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(colour);
        m_painter.drawRoundedRect(rect, radius, radius);
    }

    // The button bar: power, stabilise and the spool bar (a 236 px bar seen through a 219 px widget).
    void buttonBar(bool running, bool stabilising, double spool) {
        put(running ? QStringLiteral(":/V2/dark/power_on.png") : QStringLiteral(":/V2/dark/power_off.png"),
            QPoint(560, 35));
        if (!running)
            return;
        put(stabilising ? QStringLiteral(":/V2/dark/engage_on.png")
                        : QStringLiteral(":/V2/dark/engage_off.png"),
            QPoint(560, 200));
        m_painter.save();
        m_painter.setClipRect(QRect(560, 355, 219, 80));
        m_painter.setPen(QPen(Qt::white, 1));
        m_painter.drawLine(560, 360, 796, 360);
        m_painter.drawLine(560, 385, 796, 385);
        m_painter.fillRect(QRect(560, 365, 236, 15), Qt::white);
        m_painter.fillRect(QRect(560, 365, static_cast<int>(236 * spool), 15), ACCENT);
        m_painter.restore();
    }

    void battery(const QString& icon, const QString& value) {
        put(icon, QPoint(20, 0));
        rich(QRect(60, 17, 100, 30),
             QStringLiteral("<p align=\"center\"><span style=\" font-size:24px; color:#ffffff;\">%1</p>")
                 .arg(value),
             lightFamily());
    }

    // The menu bar: the logo, then home, settings, information, service and alarms; one tab current.
    void menuBar(const QPoint& origin, int currentTab) {
        static const char* const names[] = {"home", "settings", "info", "service", "alarms"};
        put(QStringLiteral(":/V2/dark/buttons/logo.png"), origin + QPoint(3, 3));
        for (int i = 0; i < 5; ++i) {
            const QString name = QLatin1String(names[i]) + (currentTab == i + 1 ? "_pressed" : "");
            put(QStringLiteral(":/V2/dark/buttons/%1.png").arg(name), origin + QPoint(160 + 100 * i, 3));
        }
    }

    void combo(const QRect& rect, const QString& text, int pixels) {
        m_painter.setPen(QPen(QColor(0x1e, 0x1e, 0x1e), 1));
        m_painter.setBrush(COMBO_GREY);
        m_painter.drawRoundedRect(rect, 5, 5);
        caption(rect.adjusted(20, 0, -40, 0), text, pixels, Qt::white, Qt::AlignVCenter | Qt::AlignLeft);
        put(QStringLiteral(":/V2/dark/arrorw_combo.png"), QPoint(rect.right() - 38, rect.center().y() - 4));
    }

    // A styled slider: 5 px groove centred in the widget, accent up to the handle, 100 x 100 handle.
    void slider(const QRect& widget, int grooveWidth, double fraction, const QString& handle,
                bool enabled = true) {
        const int left = widget.x() + (widget.width() - grooveWidth) / 2 + 1;
        const int centreY = widget.center().y();
        const int handleX = left + static_cast<int>(std::lround(fraction * (grooveWidth - 1)));
        const QColor disabled(83, 83, 92, 102);
        box(QRect(left, centreY - 2, grooveWidth, 5), enabled ? GROOVE_GREY : disabled);
        box(QRect(left, centreY - 2, handleX - left, 5), enabled ? ACCENT : disabled);
        put(handle, QPoint(handleX - 50, centreY - 50));
    }

    void plotLine(const QRect& axis, const QVector<QPointF>& samples, const QVector<bool>& stabilising) {
        const auto toPixel = [&axis](const QPointF& p) {
            return QPointF(axis.left() + p.x() / 1200.0 * axis.width(),
                           axis.top() + (17.0 - p.y()) / 34.0 * axis.height());
        };
        for (int i = 0; i + 1 < samples.size(); ++i) {
            const QColor colour = stabilising[i] ? QColor(6, 167, 226) : QColor(Qt::white);
            m_painter.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
            m_painter.drawLine(toPixel(samples[i]), toPixel(samples[i + 1]));
            if (i > 0 && stabilising[i] != stabilising[i - 1]) {
                const int x = static_cast<int>(toPixel(samples[i]).x());
                put(stabilising[i] ? QStringLiteral(":/V2/dark/on_off_slider.png")
                                   : QStringLiteral(":/V2/dark/off_on_slider.png"),
                    QPoint(x - 40, 55));
            }
        }
    }

    void gridLines(const QRect& axis) {
        m_painter.setPen(QPen(QColor(128, 128, 128, 64), 1));
        for (int key = 150; key < 1200; key += 150) {
            const int x = axis.left() + key * axis.width() / 1200;
            m_painter.drawLine(x, axis.top(), x, axis.bottom());
        }
        m_painter.drawLine(axis.left(), axis.center().y(), axis.right(), axis.center().y());
        m_painter.setPen(QPen(ACCENT, 1));
        m_painter.drawLine(axis.bottomLeft(), axis.bottomRight());
        m_painter.setPen(QPen(QColor(110, 110, 110), 1));
        m_painter.drawLine(axis.topLeft(), axis.topRight());
        QFont font(regularFamily());
        font.setPointSize(14);
        m_painter.setFont(font);
        m_painter.setPen(Qt::white);
        for (int degrees = -15; degrees <= 15; degrees += 5) {
            const int y = axis.top() + static_cast<int>((17.0 - degrees) / 34.0 * axis.height());
            m_painter.drawText(QRect(axis.left() - 62, y - 12, 52, 24), Qt::AlignRight | Qt::AlignVCenter,
                               QStringLiteral("%1%2").arg(degrees).arg(QChar(0x00b0)));
            m_painter.drawLine(axis.left() - 5, y, axis.left(), y);
        }
    }

    QImage finish() {
        m_painter.end();
        return m_image;
    }

private:
    QImage m_image;
    QPainter m_painter;
};

MockScreen intro() {
    Sketch s(QStringLiteral(":/V2/Intro/backroung_main_black.png"));
    s.put(QStringLiteral(":/V2/Intro/gauge_main_marks.png"), QPoint(0, 0));
    s.ring(Qt::white, 225, 270, 1.0);
    s.ring(ACCENT, 90, 135, 0.85);
    s.ring(ACCENT, 90, 135, -0.85);
    s.put(QStringLiteral(":/V2/Intro/qx_main_logo.png"), QPoint(183, 332));
    s.caption(QRect(150, 265, 280, 61), QStringLiteral("ROLL ANGLE"), 18, QColor(0x88, 0x89, 0x8c));
    return {QStringLiteral("Intro, sweeping back (logo fading in)"), s.finish()};
}

struct GaugeState {
    double roll;
    bool stabilising;
    double spool;
    const char* batteryIcon;
    const char* batteryText;
};

MockScreen gaugeScreen(const GaugeState& state, const QString& title) {
    Sketch s(QStringLiteral(":/V2/dark/background_gauge.png"));
    s.gauge(state.roll, true);
    s.put(QStringLiteral(":/V2/dark/buttons/graph_view.png"), QPoint(5, 410));
    s.buttonBar(true, state.stabilising, state.spool);
    s.battery(QLatin1String(state.batteryIcon), QLatin1String(state.batteryText));
    s.menuBar(MENU_PARKED, 1);
    return {title, s.finish()};
}

MockScreen graphScreen() {
    Sketch s(QStringLiteral(":/V2/dark/background_graph.svg"));
    s.box(QRect(20, 55, 511, 325), PLOT_BACKGROUND);
    const QRect axis(82, 62, 444, 310);
    s.gridLines(axis);
    QVector<QPointF> samples;
    QVector<bool> stabilising;
    for (int k = 0; k < 240; ++k) {
        const bool on = k >= 70 && k < 180;
        samples.append(QPointF(5 * k + 4, (on ? 2.5 : 9.0) * std::sin(k * 0.35)));
        stabilising.append(on);
    }
    s.plotLine(axis, samples, stabilising);
    s.put(QStringLiteral(":/V2/dark/buttons/gauge_view.png"), QPoint(5, 410));
    s.buttonBar(true, false, 1.0);
    s.menuBar(MENU_PARKED, 1);
    return {QStringLiteral("Roll graph: stabiliser switched on, then off"), s.finish()};
}

// One page of the alarm pop-up over the gauge: wide (660 px, button bar hidden) or narrow (485 px,
// button bar beside it), laid out as the pop-up lays out its widgets for the panel's width.
struct AlarmPage {
    int width;
    const char* title;
    const char* description;
    const char* help;
    const char* picture;
    bool firstPage;
};

MockScreen alarmPopup(const AlarmPage& page, const QString& title) {
    const int w = page.width;
    const int right = 70 + w - 1;
    const bool wide = w == 660;
    Sketch s(QStringLiteral(":/V2/dark/background_gauge.png"));
    s.gauge(2.0, true);
    s.putScaled(QStringLiteral(":/V2/dark/background_Alarms.svg"), QRect(70, 40, w, 370));
    s.caption(QRect(100, 50, w / 2, 40), QLatin1String(page.title), 26, Qt::white,
              Qt::AlignLeft | Qt::AlignVCenter);
    if (page.firstPage)
        s.put(QStringLiteral(":/V2/dark/buttons/nextButton.svg"), QPoint(right - 99, 42));
    else
        s.put(QStringLiteral(":/V2/dark/buttons/backButton.svg"), QPoint(right - 199, 42));
    s.caption(QRect(100, 80, w * 0.55, 80), QLatin1String(page.description), 26, Qt::white,
              Qt::AlignLeft | Qt::AlignVCenter);
    s.caption(QRect(w * 0.72, 120, w * 0.3, 40), QStringLiteral("CODE: 12"), 20, QColor(0x99, 0x99, 0x99),
              Qt::AlignLeft | Qt::AlignVCenter);
    s.box(QRect(110, 165, w - 45, wide ? 175 : 180), Qt::black);
    s.caption(QRect(116, 170, w - 100, 60), QLatin1String(page.help), 18, Qt::white,
              Qt::AlignLeft | Qt::AlignTop);
    s.put(QLatin1String(page.picture), QPoint(116, 232));
    s.put(QStringLiteral(":/V2/dark/buttons/reset_off.png"), QPoint(118, 352));
    s.caption(QRect(162, 350, 240, 40), QStringLiteral("RESET ALARM"), 18, BUTTON_TEXT,
              Qt::AlignLeft | Qt::AlignVCenter, true);
    if (!wide)
        s.buttonBar(true, true, 1.0);
    s.menuBar(MENU_PARKED, 1);
    return {title, s.finish()};
}

MockScreen settings(bool night) {
    Sketch s(QStringLiteral(":/V2/dark/background_menu.svg"));
    const QString buttons = QStringLiteral(":/V2/dark/buttons/");
    s.combo(QRect(50, 10, 370, 60), QStringLiteral("ENGLISH"), 28);
    s.combo(QRect(50, 80, 370, 60), QStringLiteral("SIMRAD"), 28);
    s.caption(QRect(70, 140, 370, 40), QStringLiteral("Controller Brightness"), 22, Qt::white, Qt::AlignLeft);
    s.slider(QRect(50, 175, SLIDER_WIDTH, 40), GROOVE_WIDTH, night ? 0.2 : 0.8,
             QStringLiteral(":/V2/dark/slider1.png"));
    s.caption(QRect(70, 215, 370, 40), QStringLiteral("LED Brightness"), 22, Qt::white, Qt::AlignLeft);
    s.slider(QRect(50, 250, SLIDER_WIDTH, 40), GROOVE_WIDTH, 0.5,
             night ? QStringLiteral(":/V2/dark/slider1Disabled.png")
                   : QStringLiteral(":/V2/dark/slider1.png"),
             !night);
    s.putScaled(night ? QStringLiteral(":/overlays/brightnessLinkOff.svg")
                      : QStringLiteral(":/overlays/brightnessLinkOn.svg"),
                QRect(20, 195, 20, 75));
    s.caption(QRect(70, 295, 341, 41), QStringLiteral("Turn display off after"), 22, Qt::white,
              Qt::AlignLeft);
    const int position = night ? 19 : 10;
    s.slider(QRect(50, 330, SLIDER_WIDTH, 41), GROOVE_WIDTH, position / double(TIMER_POSITIONS),
             QStringLiteral(":/V2/dark/slider2.png"));
    s.put(QStringLiteral(":/V2/dark/timer_ticks.png"), QPoint(70, 360));
    const struct {
        int x, width;
        const char* text;
    } marks[] = {{60, 57, "1 min"}, {130, 81, "15 min"}, {220, 81, "30 min"}, {310, 81, "60 min"}};
    for (const auto& mark : marks)
        s.caption(QRect(mark.x, 375, mark.width, 27), QLatin1String(mark.text), 18, Qt::white, Qt::AlignLeft);
    s.caption(QRect(390, 370, 61, 31), QString(QChar(0x221e)), 27, Qt::white, Qt::AlignLeft);
    s.putScaled(buttons + (night ? "dialRight.svg" : "dialLeft.svg"), QRect(470, 50, 150, 100));
    s.putScaled(buttons + (night ? "button_fahr.svg" : "button_celsius.svg"), QRect(630, 50, 150, 100));
    s.putScaled(buttons + (night ? "brightnessSyncOff.svg" : "brightnessSyncOn.svg"),
                QRect(470, 160, 150, 100));
    s.putScaled(buttons + (night ? "button_night.svg" : "button_day.svg"), QRect(630, 160, 150, 100));
    s.box(QRect(470, 270, 150, 100), night ? COMBO_GREY : QColor(0x0b, 0xa6, 0xe0), 4);
    s.box(QRect(630, 270, 150, 100), night ? QColor(0x0b, 0xa6, 0xe0) : COMBO_GREY, 4);
    s.caption(QRect(470, 270, 150, 100), QStringLiteral("7000\nRPM"), 28, Qt::white);
    s.caption(QRect(630, 270, 150, 100), QStringLiteral("9700\nRPM"), 28, Qt::white);
    s.menuBar(MENU_OPEN, 2);
    return {night ? QStringLiteral("Settings by night: night button, link open, LED slider disabled")
                  : QStringLiteral("Settings by day: LED layout, brightness linked"),
            s.finish()};
}

MockScreen historyClear() {
    Sketch s(QStringLiteral(":/V2/dark/background_menu.svg"));
    for (int row = 0; row < 2; ++row) {
        const int y = 30 + 200 * row;
        s.caption(QRect(70, y + 10, 670, 50),
                  row == 0 ? QStringLiteral(" Warning") : QStringLiteral(" Alarm"), 24, Qt::white,
                  Qt::AlignLeft | Qt::AlignBottom);
        s.box(QRect(0, y + 199, 740, 1), QColor(128, 128, 128));
    }
    s.putScaled(QStringLiteral(":/V2/dark/background_Alarms.svg"), QRect(70, 40, 660, 350));
    s.caption(QRect(100, 50, 330, 40), QStringLiteral("Alarm History"), 20, Qt::white,
              Qt::AlignLeft | Qt::AlignVCenter);
    s.caption(QRect(100, 140, 630, 40), QStringLiteral("Are you sure you want to clear Alarm History?"), 22,
              Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    s.put(QStringLiteral(":/V2/dark/buttons/button_Y_100.svg"), QPoint(190, 220));
    s.put(QStringLiteral(":/V2/dark/buttons/button_X_100.svg"), QPoint(520, 220));
    s.menuBar(MENU_OPEN, 5);
    return {QStringLiteral("Alarm history: clear confirmation (660 x 350)"), s.finish()};
}

MockScreen serviceAdvanced() {
    Sketch s(QStringLiteral(":/V2/dark/background_menu.svg"));
    const struct {
        int x, y;
        const char* label;
        const char* box;
    } rows[] = {{10, 10, "Angle Calibration Complete", "checkbox_checked_disabled"},
                {15, 70, "Brake Override", "checkbox_unchecked"},
                {15, 130, "Glycol Override", "checkbox_checked"},
                {5, 190, "Seawater Override", "checkbox_unchecked_disabled"},
                {5, 250, "Reset Latch Incursion Counts", "checkbox_unchecked"},
                {5, 310, "Data Logging Failed", "red_cross"}};
    for (const auto& row : rows) {
        s.caption(QRect(row.x, row.y, 301 - (row.x - 5), 50), QLatin1String(row.label), 20, Qt::white,
                  Qt::AlignRight | Qt::AlignVCenter);
        s.put(QStringLiteral(":/overlays/%1.png").arg(QLatin1String(row.box)), QPoint(350, row.y));
    }
    s.caption(QRect(410, 70, 291, 50), QStringLiteral("Engage Latch"), 20, Qt::white,
              Qt::AlignRight | Qt::AlignVCenter);
    s.put(QStringLiteral(":/overlays/checkbox_checked.png"), QPoint(730, 70));
    s.put(QStringLiteral(":/overlays/dealer_network_map_100.png"), QPoint(650, 220));
    s.menuBar(MENU_OPEN, 4);
    return {QStringLiteral("Service page: check boxes, logging failed; the service map"), s.finish()};
}

MockScreen batteryConfig() {
    Sketch s(QStringLiteral(":/V2/dark/background_menu.svg"));
    s.box(QRect(0, 0, 800, 60), QColor(0x00, 0xa8, 0xe0));
    s.caption(QRect(10, 10, 731, 41), QStringLiteral("Battery Monitoring Configuration"), 28, Qt::white,
              Qt::AlignLeft | Qt::AlignVCenter);
    s.caption(QRect(20, 80, 681, 71),
              QStringLiteral("State of charge (SoC) signal required for operating with lithium batteries"),
              18, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    s.combo(QRect(20, 150, 525, 60), QStringLiteral("Battery SOC from 0xa"), 26);
    s.caption(QRect(570, 160, 211, 41), QStringLiteral("Measured Value: 87%"), 20, Qt::white, Qt::AlignRight);
    s.caption(QRect(20, 220, 341, 41), QStringLiteral("Cut-off Threshold"), 20, Qt::white, Qt::AlignLeft);
    s.caption(QRect(700, 220, 84, 41), QStringLiteral("20%"), 20, Qt::white, Qt::AlignRight);
    s.slider(QRect(40, 260, 711, 61), 675, 0.5, QStringLiteral(":/V2/dark/slider1.png"));
    s.put(QStringLiteral(":/V2/dark/buttons/reset_off.png"), QPoint(612, 336));
    s.caption(QRect(652, 336, 130, 36), QStringLiteral("Continue"), 18, BUTTON_TEXT,
              Qt::AlignLeft | Qt::AlignVCenter, true);
    return {QStringLiteral("Battery monitoring configuration (header band over the menu background)"),
            s.finish()};
}

} // namespace

QVector<MockScreen> mockScreens() {
    const AlarmPage wide{660,
                         "Alarm    1/2",
                         "Drive temperature high",
                         "Let the drive cool down. If the alarm comes back, call your service partner.",
                         ":/overlays/qr-maintenance.png",
                         true};
    const AlarmPage narrow{485,
                           "Warning    2/2",
                           "Enclosure pressure low",
                           "Contact your service partner.",
                           ":/overlays/dealer_network_map_100.png",
                           false};
    return {intro(),
            gaugeScreen({4.0, true, 0.87, ":/overlays/battery_3bar.svg", "87 %"},
                        QStringLiteral("Gauge: stabilising, roll 4 degrees, battery 87 %")),
            gaugeScreen({-11.0, false, 0.4, ":/overlays/battery_1bar.svg", "12.1 V"},
                        QStringLiteral("Gauge: running, stabiliser off, roll -11, battery low")),
            graphScreen(),
            alarmPopup(wide, QStringLiteral("Alarm pop-up, wide: help text and QR panel")),
            alarmPopup(narrow, QStringLiteral("Alarm pop-up, narrow: a warning beside the button bar")),
            settings(false),
            settings(true),
            historyClear(),
            serviceAdvanced(),
            batteryConfig()};
}
