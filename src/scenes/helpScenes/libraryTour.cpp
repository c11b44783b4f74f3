/*
 * Shows the library's help as an overlay whose pages draw copies of library tiles at places that
 * the host supplies. The constructor binds each page method to this scene and hands the tour to a
 * HelpTour, which calls the methods as their pages come up; closing it hides the overlay. The
 * bound methods hold a plain pointer to the scene, so it must live as long as the tour can draw.
 */
#include "scenes/helpScenes/libraryTour.hpp"

#include "scenes/furniture.hpp"
#include "scenes/helpScenes/helpTour.hpp"
#include "scenes/modelLibrary/looks.hpp"

namespace quibra {
namespace {

constexpr double widestText = 450;
constexpr double edgeMargin = 10;

Group& addTileCopy(Group& page, Point centre) {
    auto& tile = page.add<Group>();
    tile.setName("tileCopy");
    tile.setPosition(centre);
    return tile;
}

void addTextRightOf(Group& page, Point tile, std::string text, const ScaleManager& screen) {
    // The text starts 30 past the tile's edge and gets the room up to the margin, but at most 450.
    // With the tile's edge at 270 on a screen 700 wide, it starts at 300 and may be 390 wide.
    const double left = tile.x + tileSize.width / 2 + 30;
    const double width = std::min(screen.sW - left - edgeMargin, widestText);
    addText(page, std::move(text), helpTextStyle(width, Align::Left), {left, tile.y},
            anchors::left);
}

void addTextLeftOf(Group& page, Point tile, std::string text) {
    // Mirrors addTextRightOf() with a gap of 20: a tile whose left edge is at 400 puts the text's
    // right end at 380 and leaves it 370.
    const double right = tile.x - tileSize.width / 2 - 20;
    const double width = std::min(right - edgeMargin, widestText);
    addText(page, std::move(text), helpTextStyle(width, Align::Right), {right, tile.y},
            anchors::right);
}

} // namespace

LibraryTour::LibraryTour(Group& view, const ScreenServices& services, HostValues host)
    : Scene(view), screen_(services.ui.screen), appData_(services.appData), host_(std::move(host)) {
    // Fixes this scene as the object, which leaves a function that takes just the page.
    const auto drawnBy = [this](auto draw) { return std::bind_front(draw, this); };
    Tour tour{.pages = {{"welcomeHelp", drawnBy(&LibraryTour::welcomeHelp)},
                        {"startNewModel", drawnBy(&LibraryTour::startNewModel)},
                        {"openExistingModel", drawnBy(&LibraryTour::openExistingModel)},
                        {"selectAModel", drawnBy(&LibraryTour::selectAModel)},
                        {"titleTapHelp", drawnBy(&LibraryTour::titleTapHelp)}},
              .carouselSep = 50,
              .carouselLevel = 0.95,
              .gotItLevel = 0.85,
              .closeInset = 0.5};
    view.add<HelpTour>(services.ui, std::move(tour),
                       [&scenes = services.scenes] { scenes.hideOverlay(); });
}

void LibraryTour::welcomeHelp(Group& page) {
    const Text& text =
        addText(page,
                "Quibra is a simple system dynamics modeling software for beginners. "
                "It combines liquid physics simulation with the core principles of "
                "System Dynamics.",
                helpTextStyle(widestText), screen_.screenCentre());
    // Asked each time the page is drawn, not once per tour, so swiping back to the page asks
    // again.
    if (appData_.setOnce(AppFlag::FirstTimeHelp)) {
        addText(page, "Welcome!", helpTextStyle(), {text.x(), text.y() - 0.6 * text.size().height},
                anchors::bottom);
    }
    addGesture(page, "images/gestures/swipeLeft.png", screen_.at(0.8, 0.85));
}

void LibraryTour::startNewModel(Group& page) {
    Group& tile = addTileCopy(page, {host_.newFileX, host_.newFileY});
    addNewModelFace(tile);
    addTextRightOf(page, tile.position(), "Start a new project or...", screen_);
}

void LibraryTour::openExistingModel(Group& page) {
    addModelTile(page, "Open an existing model.");
}

void LibraryTour::selectAModel(Group& page) {
    // The group comes back from addModelTile() so that the tick can go on the same copy.
    Group& tile = addModelTile(page, "Hold down to select a model and share it.");
    addTileTick(tile, 0.3 * tileSize.width, tileSize.width / 2);
    addExportIcon(page, screen_, colors::white.withAlpha(0.8));
}

void LibraryTour::titleTapHelp(Group& page) {
    addText(page,
            "Tap on the title above to register as part of the Quibra community, visit the Quibra "
            "website and find out about the funders who made Quibra possible!",
            helpTextStyle(widestText), screen_.at(0.5, 0.15), anchors::top);
    addLibraryTitle(page, screen_);
}

// The text goes on the side that has more room.
Group& LibraryTour::addModelTile(Group& page, std::string text) {
    Group& tile = addTileCopy(page, {host_.file1X, host_.file1Y});
    addTileFace(tile, host_.file1Title, 20);
    // A tile exactly in the middle gets its text on the left.
    if (tile.x() < screen_.sW / 2)
        addTextRightOf(page, tile.position(), std::move(text), screen_);
    else
        addTextLeftOf(page, tile.position(), std::move(text));
    return tile;
}

} // namespace quibra
