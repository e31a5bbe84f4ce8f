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

/// Lets every family the screens draw with fall back to the CJK face for the glyphs it lacks. Qt tries a
/// family's substitutes before the platform's own fallbacks, which some platforms (no fontconfig) lack.
void fallBackToCjk(const std::array<QString, 2>& faces) {
    const QString cjk = QString::fromLatin1(theme::kCjkFamily);
    if (!QFontDatabase().hasFamily(cjk))
        qWarning().noquote() << cjk << "is not installed: Japanese and Chinese texts show as empty boxes";
    QStringList families(faces.begin(), faces.end());
    for (const char* system : theme::kSystemFamilies)
        families << QString::fromLatin1(system);
    families.removeDuplicates();
    for (const QString& family : families)
        QFont::insertSubstitution(family, cjk); // once: a substitute already there is not added again
}

std::array<QString, 2> registerFaces() {
    const std::array<QString, 2> families{registerFace(theme::Face::Regular),
                                          registerFace(theme::Face::Light)};
    fallBackToCjk(families);
    return families;
}

} // namespace

QString fontFamily(theme::Face face) {
    // Registered once, in the GUI thread that first asks, before any text is laid out in them.
    static const std::array<QString, 2> families = registerFaces();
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
