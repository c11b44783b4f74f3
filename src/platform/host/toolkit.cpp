#include "platform/host/toolkit.hpp"

#include "platform/display/fonts.hpp"

#include <QApplication>

#include <array>
#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>

namespace quibra {
namespace {

// While it starts, Qt remarks on a missing runtime folder, which the app has no use for.
void printUnlessAboutFolders(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("QStandardPaths:"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Qt's diagnostics mean nothing to a user, and may quote an address that holds a secret.
void keepQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::cerr << "quibra: " << message.toStdString() << '\n';
}

// Where it finds no display, Qt has no way to say so but to abort.
void exitWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::cerr << "quibra: can't open a window, because there is no usable display\n";
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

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
    const bool hasWindows = display == Display::Windows;
    qInstallMessageHandler(hasWindows ? exitWithoutDisplay : printUnlessAboutFolders);
    state_ = std::make_unique<State>();
    qInstallMessageHandler(hasWindows ? keepQuiet : nullptr);
    // Qt adopts the user's locale, but numbers are written the same everywhere.
    std::setlocale(LC_NUMERIC, "C");
    loadEmbeddedFonts();
}

Toolkit::~Toolkit() = default;

} // namespace quibra
