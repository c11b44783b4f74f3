/*
 * Builds the edit screen's help from a table of page contents. editTour() turns each entry into a
 * named page whose callback runs drawPage() when the tour shows it. drawPage() lays out the texts
 * and the gesture picture, then a full copy of the editor's controls, and labels the tools of one
 * panel if the entry names it. The callbacks hold a reference to the screen, which must therefore
 * outlive the tour.
 */
#include "scenes/helpScenes/editTour.hpp"

#include "scenes/editorLayout.hpp"
#include "scenes/furniture.hpp"

namespace quibra {
namespace {

struct Wrap {
    double share; // of the screen's width
    double most;
};

struct EditPage {
    const char* text;
    Point centre; // as shares of the screen
    Wrap wrap{0.7, 480};
    double size = 24;
    const char* secondText = nullptr;
    // A pointer to member, since the panel itself exists only once drawPage() has laid out the
    // copies.
    EdgePanel EditorLayout::*labelled = nullptr;
    const char* gesture = nullptr;
};

constexpr std::array editPages{
    EditPage{.text = "This is your canvas.",
             .centre = {0.5, 0.25},
             .wrap = {0.75, 450},
             .secondText = "You can drag elements onto the screen to build your model."},
    EditPage{.text = "There are elements like containers, pipes, auxiliaries, controls...",
             .centre = {0.6, 0.5},
             .wrap = {0.6, 420},
             .size = 22,
             .labelled = &EditorLayout::toolPanel},
    EditPage{.text = "...and a host of mathematical operators.",
             .centre = {0.4, 0.5},
             .wrap = {0.6, 420},
             .size = 22,
             .labelled = &EditorLayout::operatorPanel},
    EditPage{.text = "Once an element is created, double-tap on it to change its name or edit its "
                     "properties.",
             .centre = {0.5, 0.4}},
    EditPage{.text = "You can pinch to zoom in and out of the model...",
             .centre = {0.5, 0.4},
             .gesture = "images/gestures/pinchOut.png"},
    EditPage{.text = "...and drag with two fingers to move the model around.",
             .centre = {0.5, 0.4},
             .gesture = "images/gestures/twoFingerSwipe.png"},
    EditPage{.text = "When you're ready to simulate, tap the play button located above.",
             .centre = {0.5, 0.35}},
};

void addLabels(Group& page, const EdgePanel& panel) {
    // Half a panel's width from its anchor and 30 more, both towards the middle of the screen; for
    // the right panel inward turns the sum to the left.
    const double x = panel.xAt(0.5) + panel.inward * 30;
    for (const auto& [tool, picture] : panel.icons) {
        addText(page, tool.label, helpTextStyle(), {x, picture.y()},
                panel.inward > 0 ? anchors::left : anchors::right);
    }
}

void drawPage(Group& page, const EditPage& content, const ScaleManager& screen) {
    // A share of 0.7 gives 420 on a screen 600 wide; from about 686 on, the limit of 480 holds.
    const double wrapWidth = std::min(content.wrap.share * screen.sW, content.wrap.most);
    const TextStyle style = helpTextStyle(wrapWidth, Align::Centre, content.size);
    const Text& text =
        addText(page, content.text, style, screen.at(content.centre.x, content.centre.y));
    if (content.secondText)
        addText(page, content.secondText, style, screen.screenCentre());
    if (content.gesture)
        addGesture(page, content.gesture, {0.7 * screen.sW, text.bounds().bottom + 60});

    const EditorLayout copies = layoutEditorUI(page, screen);
    if (content.labelled)
        addLabels(page, copies.*content.labelled);
}

} // namespace

Tour editTour(const ScaleManager& screen) {
    Tour tour{.carouselSep = 32, .carouselLevel = 0.9, .gotItLevel = 0.8, .closeInset = 0.4};
    for (const EditPage& content : editPages) {
        // The size is read before the page is added, so the names run from editSceneHelp1 to
        // editSceneHelp7.
        tour.pages.push_back(
            {"editSceneHelp" + std::to_string(tour.pages.size() + 1),
             [&content, &screen](Group& page) { drawPage(page, content, screen); }});
    }
    return tour;
}

} // namespace quibra
