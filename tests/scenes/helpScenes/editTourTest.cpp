/*
 * Walks through the help tour of the edit screen on three devices and checks where its labels,
 * dots, close button and gesture pictures stand. Expected places are worked out from the screen's
 * width, the safe area and the panel as measured before the tour opens.
 */
#include "support/launches.hpp"
#include "support/modelTesting.hpp"

namespace quibra {
namespace {

using namespace testing;

// The control is found by its name, the label by the text it shows.
struct Labelled {
    const char* control;
    const char* label;
};

constexpr std::array tools{Labelled{"containerTool", "Container"}, Labelled{"pipeTool", "Pipe"},
                           Labelled{"controlTool", "Controls"}, Labelled{"auxTool", "Auxiliary"},
                           Labelled{"arrowTool", "Connector"}};
constexpr std::array operators{
    Labelled{"addition", "Addition"}, Labelled{"subtraction", "Subtraction"},
    Labelled{"multiplication", "Multiplication"}, Labelled{"division", "Division"},
    Labelled{"graphicalFn", "Graphical Function"}};

// Each label is level with its control, and all of them share the edge that faces their panel.
void expectLabels(ModelDriver& app, std::span<const Labelled> labels, double Box::*side,
                  double edge) {
    for (const auto& [control, label] : labels) {
        const Box box = app.find(label)->contentBounds();
        EXPECT_NEAR(box.centre().y, app.centreOf(control).y, 0.01) << label;
        // The member pointer picks the edge to compare: left for labels beside the tool panel,
        // right for those beside the operators.
        EXPECT_NEAR(box.*side, edge, 0.01) << label;
    }
}

TEST(EditTour, LabelsEveryToolAndOperatorBesideItsPanelAndKeepsClearOfTheSafeArea) {
    for (const RigOptions& device : {tablet, phone, notchedPhone}) {
        ModelDriver app = editing({}, {}, {.rig = device});
        const double sW = device.screen.width;
        const Insets& insets = device.system.safeArea;
        // Measured before the tap on help, since a lookup during the tour finds the tour's own
        // copies.
        const double panelWidth = app.find("toolPanel")->contentBounds().width();
        const double toolPanelX = app.toolPoint("toolPanel").x;
        EXPECT_NEAR(toolPanelX, 0.7 * insets.leftInset, 0.01);
        app.tap("help");

        EXPECT_THAT(app.centreOf("closeHelp"), IsAt(Point{sW - 19.2 - insets.rightInset, 19.2}));
        const auto& dots = dynamic_cast<Group&>(*app.find("carousel")).children();
        // The row of dots is 192 wide and centred on the whole screen, whatever the insets.
        EXPECT_EQ(dots.front()->localToContent({}).x, sW / 2 - 96);
        EXPECT_EQ(dots.back()->localToContent({}).x, sW / 2 + 96);

        turnPages(app, 1);
        expectLabels(app, tools, &Box::left, toolPanelX + 0.5 * panelWidth + 30);
        turnPages(app, 1);
        // The operators' panel is centred on the screen's right edge, so half its width shows and
        // no inset enters the sum.
        expectLabels(app, operators, &Box::right, sW - 0.5 * panelWidth - 30);

        // Passes over page 4; the loop turns before it looks, so it checks pages 5 and 6.
        turnPages(app, 1);
        for (const auto& [gesture, explained] :
             {std::pair{"images/gestures/pinchOut.png",
                        "You can pinch to zoom in and out of the model..."},
              {"images/gestures/twoFingerSwipe.png",
               "...and drag with two fingers to move the model around."}}) {
            turnPages(app, 1);
            const Box hand = app.find(gesture)->contentBounds();
            const Box text = app.find(explained)->contentBounds();
            EXPECT_NEAR(hand.width(), 50, 0.01);
            EXPECT_NEAR(hand.centre().x, 0.7 * sW, 0.01);
            // The hand's centre is 60 below the end of its text, so it moves down if the text
            // takes more lines.
            EXPECT_NEAR(hand.centre().y, text.bottom + 60, 0.01);
        }
    }
}

} // namespace
} // namespace quibra
