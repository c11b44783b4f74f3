/*
 * Opens the settings card over an edited model, changes times, particle size, colours and
 * polarity, and checks the effect on the live model and the screen. Closing is done by a tap
 * beside the card, and saving is checked by reopening the model, which also shows what isn't kept.
 * Both helpers wait 200 ms, so that the card has come or gone before the next tap.
 */
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "platform/controls/radioGroup.hpp"
#include "support/panels.hpp"
#include "support/pixels.hpp"

namespace quibra {
namespace {

// Lies outside the card. A tap here closes it, and the background's colour can be sampled here.
constexpr Point besideTheCard{150, 600};

void openSettings(Rig& app) {
    app.tap("settings");
    app.wait(200ms);
}

void closeSettings(Rig& app) {
    app.tap(besideTheCard);
    app.wait(200ms);
}

// The radio's parent is the group that holds the choice, so naming any one radio is enough. The
// result is empty if none is chosen.
std::optional<std::size_t> selectedBeside(Rig& app, std::string_view radio) {
    return dynamic_cast<RadioGroup&>(*app.find(radio)->parent()).selected();
}

TEST(Settings, ARunAlwaysSpansOneTimeUnit) {
    auto app = editing();
    openSettings(app);
    // The entries build on one another. A start of 150 is cut to 99, one below the stop, and a
    // stop of -5 is raised to -1.5, one above the start of -2.5. After 007 has become 7, an empty
    // text, a comma and a number too large for a double each leave the 7 standing.
    const std::array<const char*, 3> entries[]{
        {"Start time:", "150", "99"}, {"Start time:", "-2.5", "-2.5"}, {"Stop time:", "-5", "-1.5"},
        {"Stop time:", "007", "7"},   {"Stop time:", "", "7"},         {"Stop time:", "2,5", "7"},
        {"Stop time:", "1e999", "7"},
    };
    for (const auto& [label, typed, shown] : entries) {
        enter(app, label, typed);
        EXPECT_EQ(shownIn(app, label), shown) << typed;
    }
    EXPECT_THAT(app.toasts(), testing::IsEmpty());

    typeInto(app, "Start time:", "1");
    // A tap elsewhere on the card ends the typing and stores the value. Closing the card further
    // down does the same.
    app.tap("Model Settings");
    EXPECT_EQ(app.model().settings.startTime, 1);
    typeInto(app, "Stop time:", "30");
    closeSettings(app);
    EXPECT_FALSE(app.shows("settings card"));
    // Changes to the times don't go on the undo list.
    EXPECT_FALSE(app.engine().undoManager().canUndo());
    reopen(app);
    EXPECT_EQ(app.model().settings.startTime, 1);
    EXPECT_EQ(app.model().settings.stopTime, 30);
}

TEST(Settings, TheParticleSizeChangesButTheTimeStepDoesNot) {
    auto app = editing({}, Sketch().with("_particleSize", 0.005));
    openSettings(app);
    // The saved size of 0.005 matches none of the radios, so none is marked until one is tapped.
    EXPECT_EQ(selectedBeside(app, "M radio"), std::nullopt);
    app.tap("1/4 radio");
    EXPECT_EQ(selectedBeside(app, "1 radio"), 2);
    app.tap("M radio");
    // The size is a fraction of the width of 1024, so 0.006 gives a radius of 6.144.
    EXPECT_DOUBLE_EQ(app.engine().fluidInfra().particleRadius(), 0.006 * 1024);

    closeSettings(app);
    reopen(app);
    openSettings(app);
    EXPECT_EQ(selectedBeside(app, "M radio"), 1);
}

TEST(Settings, ASwatchRepaintsTheScreenAndIsFoundAgainAfterSaving) {
    auto app = editing({}, Sketch().withJson("bkgColour", "[1,1,1]"));
    // Refers into the model now open, so it is read only before the reopening. After that the
    // colour is fetched from the model again.
    const Color& colour = app.model().settings.bkgColour;
    openSettings(app);
    EXPECT_EQ(colour, colors::paper);
    // The press alone already paints, before any release, and sliding on to another swatch picks
    // that one instead.
    app.press(app.centreOf("swatch 5"));
    EXPECT_EQ(colour, Color::hex(0xB3E5FC));
    app.slide(app.centreOf("swatch 1"));
    app.release();
    closeSettings(app);
    // 0.1 x 255 is 25.5, which an eight-bit channel can't hold, so the screen is compared by
    // likeness and not by equality.
    const Color teal{0.1, 205 / 255.0, 210 / 255.0};
    EXPECT_THAT(app.stage().sampleColor(besideTheCard), LooksLike(teal));

    reopen(app);
    openSettings(app);
    EXPECT_THAT(app.model().settings.bkgColour, LooksLike(teal));
    // The chosen swatch is drawn larger, which shows that the saved colour was matched to it
    // again.
    EXPECT_EQ(app.find("swatch 1")->scale().x, 1.2);
}

TEST(Settings, LinksAreColouredOnlyWhilePolarityShows) {
    auto app =
        editing({auxiliary("a").at(-0.2, 0), auxiliary("b").at(0.2, 0), connector("a", "b")});
    // Each call taps its rows on top of what earlier calls left switched, so the order of the
    // expectations matters.
    const auto colourAfterTapping = [&](std::initializer_list<const char*> rows) {
        openSettings(app);
        for (const char* row : rows)
            app.tap(row);
        closeSettings(app);
        return app.stage().sampleColor(app.pointOn("a>b"));
    };
    const Color positive = colourAfterTapping({});
    EXPECT_THAT(positive, testing::Not(LooksLike(colors::black)));
    EXPECT_THAT(colourAfterTapping({"Show Polarity:"}), LooksLike(colors::black));
    // With polarity hidden the colour row doesn't answer, so only the second tap counts and the
    // links are coloured as before.
    EXPECT_THAT(colourAfterTapping({"Color links by polarity:", "Show Polarity:"}),
                LooksLike(positive));
    EXPECT_THAT(colourAfterTapping({"Color links by polarity: switch"}), LooksLike(colors::black));
    EXPECT_TRUE(app.model().showPolarity);

    colourAfterTapping({"Show Polarity:"});
    openSettings(app);
    EXPECT_EQ(app.find("Color links by polarity: switch")->parent()->alpha(), 0.3);
    closeSettings(app);
    reopen(app);
    // Both were off before the reopening, so neither switch is saved with the model.
    EXPECT_TRUE(app.model().showPolarity && app.model().colorByPolarity);
}

TEST(Settings, ALinkDrawnWhilePolarityIsHiddenStoresItsPolaritysColour) {
    auto app = editing({auxiliary("a").at(-0.2, 0), auxiliary("b").at(0.2, 0),
                        element(Kind::Subtraction, "less").at(0, 0.2)});
    openSettings(app);
    app.tap("Show Polarity:");
    closeSettings(app);
    app.drawConnector("a", "b");
    app.drawConnector("a", "less");
    app.drawConnector("b", "less");
    // On the screen the link is black while polarity is hidden, but its record holds the colour
    // that belongs to its polarity.
    EXPECT_THAT(app.stage().sampleColor(app.pointOn("connector 3")), LooksLike(colors::black));
    const auto storedColour = [&](const std::string& title) {
        return std::get<ConnectorRecord>(app.element<Connector>(title).getElementData().own).color;
    };
    EXPECT_THAT(storedColour("connector 1"), LooksLike(Color::hex(0xCDDC39)));
    // This is the second link into the subtraction, and its stored colour differs from that of the
    // link between a and b.
    EXPECT_THAT(storedColour("connector 3"), LooksLike(Color::hex(0xF44336)));
    EXPECT_TRUE(isSound(app));
}

TEST(Settings, ClosesWhenItsModelGoes) {
    auto app = editing();
    openSettings(app);
    // The card edits a model that no longer exists after this, so it has to go without being
    // tapped.
    app.engine().deleteModel();
    app.wait(1s);
    EXPECT_FALSE(app.shows("settings card"));
}

TEST(Settings, AClosingPanelAnswersNothingAndGivesWayToAFreshOne) {
    auto app = editing();
    const Group& layer = app.app().layers.modal;
    const std::size_t before = layer.children().size();
    // Doesn't wait after the release, so that the next tap falls while the card is still closing.
    const auto quickTap = [&](Point at) {
        app.press(at);
        app.release();
    };
    openSettings(app);
    quickTap(besideTheCard);
    // The closing card is still there to be found, but its swatch no longer changes the model.
    quickTap(app.centreOf("swatch 2"));
    EXPECT_EQ(app.model().settings.bkgColour, colors::paper);
    // Opens a second card before the first has gone. The entry below must reach the new one.
    quickTap(app.centreOf("settings"));
    app.wait(1s);
    enter(app, "Stop time:", "12");
    closeSettings(app);
    EXPECT_EQ(app.model().settings.stopTime, 12);
    // Both cards have been taken out of the layer, so none piles up there.
    EXPECT_EQ(layer.children().size(), before);
}

} // namespace
} // namespace quibra
