/*
 * Maps font names and Font values to Qt fonts through one table. The embedded files have to be
 * loaded before Qt can find their families, and a file that fails to load throws.
 */
#include "platform/display/fonts.hpp"

#include <QDirIterator>
#include <QFontDatabase>

#include <array>
#include <stdexcept>

namespace quibra {
namespace {

struct Face {
    Font font;
    std::string_view name; // as model files write it
    const char* family;
    QFont::Weight weight = QFont::Normal;
};

// Every Font passed to toQt needs a row here, since the lookup there is dereferenced untested.
constexpr std::array faces{
    Face{Font::Roboto, "Roboto-Regular", "Roboto"},
    Face{Font::RobotoLight, "Roboto-Light", "Roboto", QFont::Light},
    Face{Font::RobotoBold, "Roboto-Bold", "Roboto", QFont::Bold},
    Face{Font::ArchitectsDaughter, "ArchitectsDaughter", "Architects Daughter"},
    Face{Font::IndieFlower, "IndieFlower", "Indie Flower"},
    Face{Font::Icons, "fontawesome-webfont", "FontAwesome"},
};

} // namespace

Font fontNamed(std::string_view name) {
    // The name is cut at its first point, so "Roboto-Bold.ttf" finds "Roboto-Bold". Unknown names
    // fall back to regular Roboto.
    const auto face = std::ranges::find(faces, name.substr(0, name.find('.')), &Face::name);
    return face == faces.end() ? Font::Roboto : face->font;
}

void loadEmbeddedFonts() {
    for (QDirIterator files(":/fonts"); files.hasNext();) {
        const QString file = files.next();
        // Qt reports a failed load with -1.
        if (QFontDatabase::addApplicationFont(file) < 0)
            throw std::runtime_error("The font " + file.toStdString() + " doesn't load");
    }
}

QFont toQt(Font font, int pixelSize) {
    const Face& face = *std::ranges::find(faces, font, &Face::font);
    QFont result(QStringList{face.family, "Roboto"});
    result.setWeight(face.weight);
    result.setPixelSize(pixelSize);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

} // namespace quibra
