#include "ScreenFonts.h"

#include <QDebug>
#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace ui {

namespace {

QString registerFace(theme::Face face) {
    const QString resource = QString::fromLatin1(theme::kFaceResources[static_cast<std::size_t>(face)]);
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(resource));
    if (families.isEmpty()) {
        qWarning().noquote() << "Font" << resource << "not loaded; using" << theme::kFallbackFamily;
        return QString::fromLatin1(theme::kFallbackFamily);
    }
    return families.first();
}

} // namespace

QString fontFamily(theme::Face face) {
    // Registered once per face, in the GUI thread that first asks.
    static const std::array<QString, 2> families{registerFace(theme::Face::Regular),
                                                 registerFace(theme::Face::Light)};
    return families[static_cast<std::size_t>(face)];
}

QFont font(theme::Face face, int pixelSize) {
    QFont f(fontFamily(face));
    f.setPixelSize(pixelSize);
    return f;
}

QFont numeralFont() {
    QFont f(fontFamily(theme::Face::Light));
    f.setWeight(QFont::Light);
    return f;
}

} // namespace ui
