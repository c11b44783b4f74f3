#include "platform/host/toolkit.hpp"

#include "platform/display/fonts.hpp"

#include <QApplication>

#include <array>
#include <clocale>
#include <string>

namespace quibra {

// Qt keeps referring to the arguments that it was started with.
struct Toolkit::State {
    std::string programName = "quibra";
    int argumentCount = 1;
    std::array<char*, 2> arguments{programName.data(), nullptr};
    QApplication application{argumentCount, arguments.data()};
};

Toolkit::Toolkit(Display display) {
    if (display == Display::None) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // A desktop's theme and input method would look for their display.
        qunsetenv("QT_QPA_PLATFORMTHEME");
        qunsetenv("QT_IM_MODULE");
        QApplication::setDesktopSettingsAware(false);
    }
    state_ = std::make_unique<State>();
    // Qt adopts the user's locale, but numbers are written the same everywhere.
    std::setlocale(LC_NUMERIC, "C");
    loadEmbeddedFonts();
}

Toolkit::~Toolkit() = default;

} // namespace quibra
