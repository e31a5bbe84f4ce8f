#pragma once
// The display's look as data: the panel, the palette of day and night, the type faces and sizes, and
// the geometry several screens share. Screens take their numbers and colours from here; what a screen's
// own form fixes (its labels' places) stays in the form.

#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>

namespace theme {

// ---- Panel -----------------------------------------------------------------------------------------
constexpr int kPanelWidth = 800;
constexpr int kPanelHeight = 480;
constexpr QSize kPanelSize{kPanelWidth, kPanelHeight};
constexpr QRect kPanelRect{0, 0, kPanelWidth, kPanelHeight};

// ---- Palette ---------------------------------------------------------------------------------------
/// The colours of one mode, by role. Night keeps the layout; surfaces are darker and the accent and the
/// text dimmed, so that nothing glares in a dark wheelhouse.
struct Palette {
    QRgb accent;          ///< active and stabilising: gauge arc, spool bar, graph line, pressed tab
    QRgb accentDeep;      ///< the second accent shade, (6,167,226) by day
    QRgb text;            ///< most labels
    QRgb textSecondary;   ///< captions and units
    QRgb textMuted;       ///< secondary texts of lists and forms
    QRgb textIntro;       ///< the intro's and the roll caption's grey
    QRgb surface;         ///< panels
    QRgb surfaceRaised;   ///< buttons
    QRgb surfaceHigh;     ///< borders and raised parts of buttons
    QRgb graphBackground; ///< the roll graph's plot
    QRgb alarm;           ///< alarm pop-up title bar, alarm kind
    QRgb warning;         ///< warnings
    QRgb notice;          ///< notices and reminders
};

constexpr Palette kDay{
    qRgb(0x12, 0xa8, 0xe0), qRgb(6, 167, 226),      qRgb(0xff, 0xff, 0xff), qRgb(0x80, 0x81, 0x84),
    qRgb(0x99, 0x99, 0x99), qRgb(0x88, 0x89, 0x8c), qRgb(0x1e, 0x1e, 0x1e), qRgb(0x3c, 0x3c, 0x47),
    qRgb(0x53, 0x53, 0x5c), qRgb(10, 2, 3),         qRgb(0xd7, 0x26, 0x1e), qRgb(0xf2, 0xa9, 0x00),
    qRgb(0x6f, 0x84, 0x96),
};

constexpr Palette kNight{
    qRgb(0x0b, 0x65, 0x87), qRgb(4, 100, 136),      qRgb(0xb3, 0xb3, 0xb3), qRgb(0x5a, 0x5a, 0x5c),
    qRgb(0x6b, 0x6b, 0x6b), qRgb(0x5f, 0x60, 0x62), qRgb(0x10, 0x10, 0x10), qRgb(0x22, 0x22, 0x28),
    qRgb(0x30, 0x30, 0x36), qRgb(6, 1, 2),          qRgb(0x8c, 0x19, 0x14), qRgb(0x9a, 0x6c, 0x00),
    qRgb(0x46, 0x54, 0x60),
};

constexpr const Palette& palette(bool night) {
    return night ? kNight : kDay;
}

// ---- Type ------------------------------------------------------------------------------------------
/// Open Sans faces; text in scripts they lack (Japanese, Chinese) falls back to the system's fonts.
enum class Face { Regular, Light };
/// The resource of each face, in the order of Face.
constexpr std::array<const char*, 2> kFaceResources{":/V2/Fonts/OpenSans-Regular.ttf",
                                                    ":/V2/Fonts/OpenSans-Light.ttf"};
/// The family to use while a face's resource is not there.
constexpr const char* kFallbackFamily = "Open Sans";

/// Pixel sizes of text.
namespace text {
constexpr int kNumeral = 96;     ///< the roll angle and other large numerals (Light)
constexpr int kNumeralUnit = 80; ///< the unit raised beside a large numeral
constexpr int kValue = 36;       ///< values on the information and settings screens
constexpr int kTitle = 28;       ///< screen and dialog titles
constexpr int kLabel = 22;       ///< labels and buttons
constexpr int kCaption = 18;     ///< captions and units
constexpr int kSmall = 14;       ///< axis ticks and fine print
constexpr int kApplication = 16; ///< the application's default
} // namespace text

// ---- Shared geometry -------------------------------------------------------------------------------
constexpr QRect kPopupRect{70, 40, 660, 370};        ///< the alarm pop-up and the confirmation dialogs
constexpr QRect kHistoryClearRect{70, 40, 660, 350}; ///< the alarm history's clear confirmation
constexpr QRect kMenuBarRect{665, 400, 660, 80};     ///< the menu bar when it is built (it slides in)
constexpr QSize kPowerButtonSize{219, 145};          ///< the power and stabilise buttons
constexpr QSize kQrPanelSize{100, 100};              ///< QR-code panels
constexpr int kButtonRadius = 8;                     ///< corner radius of a 100 px button
constexpr int kBorderWidth = 2;                      ///< an idle button's border
constexpr int kScrollBarWidth = 40;                  ///< scroll bars of lists and long texts

} // namespace theme
