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
/// The screens' colours, by role (the pictures' look is in resources/README.md). They stay the same by
/// night: the backlight's night level dims everything at once.
struct Palette {
    QRgb accent = 0;           ///< on, current, stabilising: gauge arc, spool bar, graph line, pressed tab
    QRgb accentDeep = 0;       ///< the second accent shade
    QRgb text = 0;             ///< most labels
    QRgb textSecondary = 0;    ///< captions and units
    QRgb textMuted = 0;        ///< secondary texts of lists and forms
    QRgb textIntro = 0;        ///< the intro's and the roll caption's grey
    QRgb backgroundTop = 0;    ///< the screens' background gradient, top
    QRgb backgroundBottom = 0; ///< and bottom
    QRgb surface = 0;          ///< panels
    QRgb surfaceRaised = 0;    ///< raised panels
    QRgb surfaceHigh = 0;      ///< dividers and frames
    QRgb graphBackground = 0;  ///< the roll graph's plot
    QRgb buttonFace = 0;       ///< an idle button
    QRgb buttonBorder = 0;     ///< its 2 px border
    QRgb buttonFaceOn = 0;     ///< a button that is on or current
    QRgb buttonBorderOn = 0;
};

constexpr Palette dayPalette() {
    Palette p;
    p.accent = qRgb(0x12, 0xa8, 0xe0);
    p.accentDeep = qRgb(6, 167, 226);
    p.text = qRgb(0xff, 0xff, 0xff);
    p.textSecondary = qRgb(0x80, 0x81, 0x84);
    p.textMuted = qRgb(0x99, 0x99, 0x99);
    p.textIntro = qRgb(0x88, 0x89, 0x8c);
    p.backgroundTop = qRgb(0x0c, 0x1b, 0x2a);
    p.backgroundBottom = qRgb(0x02, 0x05, 0x08);
    p.surface = qRgb(0x1e, 0x1e, 0x1e);
    p.surfaceRaised = qRgb(0x3c, 0x3c, 0x47);
    p.surfaceHigh = qRgb(0x53, 0x53, 0x5c);
    p.graphBackground = qRgb(10, 2, 3);
    p.buttonFace = qRgb(0x1c, 0x2b, 0x39);
    p.buttonBorder = qRgb(0xc3, 0xce, 0xd8);
    p.buttonFaceOn = qRgb(0x2a, 0xb6, 0xea);
    p.buttonBorderOn = qRgb(0x86, 0xda, 0xf7);
    return p;
}

constexpr Palette kDay = dayPalette();

// ---- Type ------------------------------------------------------------------------------------------
/// Open Sans faces, registered from the resources.
enum class Face { Regular, Light };
/// The resource of each face, in the order of Face.
constexpr std::array<const char*, 2> kFaceResources{":/V2/Fonts/OpenSans-Regular.ttf",
                                                    ":/V2/Fonts/OpenSans-Light.ttf"};
/// The family to use while a face's resource is not there.
constexpr const char* kFallbackFamily = "Open Sans";
/// Japanese and Chinese glyphs, which the faces above and the system faces below lack: the system's
/// Droid Sans Fallback (Debian's fonts-droid-fallback). Every family the screens draw with falls back
/// to it by name, so that no platform's own fallback rules are needed to avoid empty boxes.
constexpr const char* kCjkFamily = "Droid Sans Fallback";
/// System families the forms name besides the Open Sans faces. (The generic "Sans Serif" of the alarm
/// history is no family: the platform resolves it, and a substitute would replace it, not back it up.)
constexpr std::array<const char*, 1> kSystemFamilies{"DejaVu Sans"};

/// Pixel sizes of text.
namespace text {
constexpr int kNumeral = 96;     ///< the roll angle and other large numerals (Light)
constexpr int kNumeralUnit = 80; ///< the unit raised beside a large numeral
constexpr int kValue = 36;       ///< values on the information and settings screens
constexpr int kTitle = 28;       ///< screen and dialog titles
constexpr int kIndicator = 24;   ///< the battery indicator's value
constexpr int kDialog = 21;      ///< the confirmation dialog's title and message
constexpr int kLabel = 22;       ///< labels and buttons
constexpr int kCaption = 18;     ///< captions and units
constexpr int kSmall = 14;       ///< axis ticks and fine print
constexpr int kApplication = 16; ///< the application's default
} // namespace text

// ---- Shared geometry -------------------------------------------------------------------------------
constexpr QRect kPopupRect{70, 40, 660, 370};        ///< the alarm pop-up and the confirmation dialogs
constexpr QRect kHistoryClearRect{70, 40, 660, 350}; ///< the alarm history's clear confirmation
constexpr QRect kMenuBarRect{665, 400, 660, 80};     ///< the menu bar parked: only its logo shows
constexpr QRect kMenuBarOpenRect{140, 400, 660, 80}; ///< the menu bar slid open, flush right
constexpr QRect kGaugeRect{97, 83, 370, 370};        ///< the roll gauge's ring (gauge screen and intro)
constexpr QSize kPowerButtonSize{219, 145};          ///< the power and stabilise buttons
constexpr QSize kQrPanelSize{100, 100};              ///< QR-code panels
constexpr int kButtonRadius = 8;                     ///< corner radius of a 100 px button
constexpr int kBorderWidth = 2;                      ///< an idle button's border
constexpr int kScrollBarWidth = 40;                  ///< scroll bars of lists and long texts

} // namespace theme
