/*
 * Checks the rows that the property editor offers for each kind of element, and what using them
 * leaves in the element's record. A table of kinds feeds one parameterised test, which makes every
 * change, closes the panel, and compares the record both before and after the model is saved and
 * opened again. The other tests take up rules that tie rows together, such as a slider's bounds, a
 * tank's lid and a pulse's times. Records are read through writeDocument, so the comparisons see
 * what a file would hold.
 */
#include "DUV/quibraEngine/elements/auxiliary.hpp"
#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/widgets.hpp"
#include "modules/jsonFile.hpp"
#include "support/panels.hpp"
#include "support/pixels.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using testing::ElementsAre;

// One use of a row, and what the element's record then holds.
struct Change {
    std::string label;
    const char* typed; // null for a tap
    std::string key;
    Json value;
};

// The rows are the keys that rowKeys finds, in the order on the panel. The changes are made from
// first to last, and each must differ from what the new element already holds.
struct KindCase {
    Kind kind;
    std::vector<std::string> rows;
    std::vector<Change> changes;
};

// GoogleTest finds this by its name and argument types, and PrintToStringParamName builds the
// test's name from the output. The names of the kinds must therefore be distinct and made of
// letters, digits and underscores.
void PrintTo(const KindCase& kindCase, std::ostream* out) {
    *out << traitsOf(kindCase.kind).name;
}

std::vector<KindCase> kindCases() {
    // Letters outside ASCII show that the text survives both the keyboard and the file.
    const Change unit{"Unit", "m³ b/д", "unit", "m³ b/д"};
    const Change value{"Value", "2.5", "_initValue", 2.5};
    const Change negative{"Can go negative", nullptr, "canGoNegative", true};
    const Change off{"Off Value", "9", "offValue", 9};
    const Change on{"On Value", "-4", "onValue", -4};
    // The order of the changes matters for the pulse: Auto-Fire comes before the three times,
    // because they cannot be edited while it is off.
    std::vector<KindCase> cases{
        {Kind::Auxiliary,
         {"units", "value", "symbols", "color"},
         {unit, value, {"fa-bicycle", nullptr, "iconKey", "fa-bicycle"}}},
        {Kind::Container,
         {"units", "value", "canGoNegative", "hasLid", "color"},
         {unit,
          {"Initial Amount", "40", "_initValue", 40},
          {"Has a lid", nullptr, "hasLid", true},
          negative}},
        {Kind::Pipe, {"units", "value", "canGoNegative", "color"}, {unit, value, negative}},
        {Kind::Slider,
         {"units", "minValue", "maxValue", "color"},
         {unit, {"Minimum", "-2", "minValue", -2}, {"Maximum", "1e3", "maxValue", 1000}}},
        {Kind::Switch, {"units", "minValue", "maxValue"}, {unit, off, on}},
        {Kind::Step,
         {"units", "minValue", "maxValue", "timerValue"},
         {unit,
          {"Start Value", "3", "startValue", 3},
          {"Step Height", "-6", "stepHeight", -6},
          {"Step Time", "12", "stepTime", 12}}},
        {Kind::Pulse,
         {"pulseAutoFire"},
         {off,
          on,
          {"Auto-Fire", nullptr, "autoFire", true},
          {"Start time", "2", "startTime", 2},
          {"Repeat after", "7", "timePeriod", 7},
          {"Hold Time", "3", "holdTime", 3}}},
        {Kind::Connector,
         {"straighten", "size"},
         {{"Straighten", nullptr, "straightLine", true},
          {"Thick radio", nullptr, "size", "large"}}},
    };
    // The flag is expected as the number 1. A Json true would not compare equal to it.
    for (const Kind kind :
         {Kind::Addition, Kind::Subtraction, Kind::Multiplication, Kind::Division})
        cases.push_back({kind, {"titleToggle"}, {{"Show title", nullptr, "showTitle", 1}}});
    // Runs after the operators have been added, so that they get the description as well. It is
    // the last row of every kind, and its text may hold a line break.
    for (KindCase& each : cases) {
        each.rows.emplace_back("description");
        each.changes.push_back({"Description", "One\nand two", "description", "One\nand two"});
    }
    return cases;
}

// A model with one element of the kind, titled "it".
ModelDriver editingOne(Kind kind, Size screen = {1024, 768}) {
    std::vector<Sketch> elements{element(kind, "it")};
    // A connector needs two nodes to run between. It starts out not straight, or the Straighten
    // row would have nothing to change.
    if (kind == Kind::Connector) {
        elements = {auxiliary("a").at(-0.2, 0), auxiliary("b").at(0.2, 0),
                    connector("a", "b").withText("title", "it").withJson("straightLine", "false")};
    }
    return editing(elements, {}, {.rig = {.screen = screen}});
}

// Gives a null Json if nothing is titled "it". The result is a copy that is not const, so indexing
// it with a key it lacks yields null instead of failing, and the tests below rely on that to
// compare absent keys.
Json recordOfIt(ModelDriver& app) {
    const Json document = writeDocument(app.engine().getModelData());
    for (const Json& record : document.at("_elements")) {
        if (record.at("title") == "it")
            return record;
    }
    return {};
}

// Keeps only the children whose names end in " row" and cuts each at its first blank, so "units
// row" gives "units". The casts are to references and throw if the list is built in another way.
std::vector<std::string> rowKeys(Rig& app) {
    std::vector<std::string> keys;
    const auto& rows = dynamic_cast<Group&>(*propertyList(app).content().children().front());
    for (const auto& row : rows.children()) {
        if (row->name().ends_with(" row"))
            keys.push_back(row->name().substr(0, row->name().find(' ')));
    }
    return keys;
}

// Reads the switch on the panel, not the element, so a test can check that the two agree.
bool isOn(Rig& app, const std::string& label) {
    return dynamic_cast<ToggleSwitch&>(reveal(app, label + " switch")).isOn();
}

class EveryKind : public testing::TestWithParam<KindCase> {};

TEST_P(EveryKind, KeepsWhatItsRowsSetThroughSavingAndOpening) {
    const auto& [kind, rows, changes] = GetParam();
    // The same changes have to work on a small screen, where a row may first have to be scrolled
    // into view.
    for (const Size screen : {Size{1024, 768}, Size{667, 375}}) {
        auto app = editingOne(kind, screen);
        openEditor(app, "it");
        ASSERT_EQ(rowKeys(app), rows);
        for (const Change& change : changes) {
            // Without this check a change to a value that was there from the start would pass even
            // if the row did nothing.
            EXPECT_NE(recordOfIt(app)[change.key], change.value) << change.label;
            if (change.typed)
                enter(app, change.label, change.typed);
            else
                tapRow(app, change.label);
        }
        closeEditor(app);
        // Checked only after all the changes, so a row that spoils what an earlier one set is
        // caught too.
        for (const Change& change : changes)
            EXPECT_EQ(recordOfIt(app)[change.key], change.value) << change.label;
        // Of all these kinds, only the connector's changes leave something to undo.
        EXPECT_EQ(app.engine().undoManager().canUndo(), kind == Kind::Connector);

        reopen(app);
        openEditor(app, "it");
        for (const Change& change : changes) {
            EXPECT_EQ(recordOfIt(app)[change.key], change.value) << change.label;
            if (change.typed && change.value.is_number()) {
                // The field shows the number and not the keystrokes: 1e3 typed as a maximum is
                // stored as 1000 and shown in that form.
                EXPECT_EQ(shownIn(app, change.label), encodeJSON(change.value));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PropertyRows, EveryKind, testing::ValuesIn(kindCases()),
                         testing::PrintToStringParamName());

TEST(PropertyRows, TheWheelGivesTheColourThatIsDrawnButNeverWhite) {
    const std::pair<Kind, const char*> cases[]{{Kind::Container, "liquidColor"},
                                               {Kind::Pipe, "liquidColor"},
                                               {Kind::Slider, "sliderFill"},
                                               {Kind::Auxiliary, "iconColor"}};
    for (const auto& [kind, key] : cases) {
        SCOPED_TRACE(traitsOf(kind).name);
        auto app = editingOne(kind);
        openEditor(app, "it");
        const Box wheel = reveal(app, "color wheel").contentBounds();
        // The point lies 0.3 and 0.22 from the centre of the box, about 0.37 of its width away and
        // so inside the wheel's radius of 0.5.
        const Point green = wheel.at({0.8, 0.72});
        // The expected colour is read from the screen before the tap, so the test needs no formula
        // for the wheel. The next check makes sure that the point really is on green.
        const Color drawn = app.render().at(int(green.x), int(green.y));
        ASSERT_GT(drawn.green, drawn.red + 0.2);
        app.tap(green);
        // This corner of the box is about 0.68 of its width from the centre, outside the wheel, so
        // the tap must leave the chosen colour alone. The middle of the wheel shows that colour.
        app.tap(wheel.at({0.02, 0.02}));
        EXPECT_THAT(app.stage().sampleColor(wheel.centre()), LooksLike(drawn));

        closeEditor(app);
        reopen(app);
        const auto stored = recordOfIt(app).at(key).get<std::vector<double>>();
        EXPECT_THAT((Color{stored.at(0), stored.at(1), stored.at(2)}), LooksLike(drawn));
    }
}

TEST(PropertyRows, ASlidersBoundsNeverMeet) {
    for (const Os os : {Os::Ios, Os::Android}) {
        auto app = editing({element(Kind::Slider, "it")}, {},
                           {.rig = {.system = {.os = os, .isDevice = true}}});
        openEditor(app, "it");
        // The bounds are 0 and 10 to begin with. Equal bounds are refused too, so each entry is
        // turned down with its own toast and the earlier number comes back.
        enter(app, "Minimum", "10");
        enter(app, "Maximum", "0");
        EXPECT_THAT(app.toasts(), ElementsAre("Minimum value should be less than maximum.",
                                              "Maximum value should be greater than minimum."));
        EXPECT_EQ(shownIn(app, "Minimum"), "0");
        EXPECT_EQ(shownIn(app, "Maximum"), "10");
        enter(app, "Minimum", "9,5");
        // The value has to lie in the new range: 9.8 is 0.6 of the way from 9.5 to 10.
        EXPECT_DOUBLE_EQ(app.element("it").value(), 9.8);
    }
}

TEST(PropertyRows, GoingNegativeAllowsNegativeAmountsAndLocksTheLidOn) {
    auto app = editing({container("tank", 3)});
    const auto& tank = app.element<Container>("tank");
    openEditor(app, "tank");
    // The amount is raised to 0, not put back to 3: a negative number is a valid entry that the
    // row then limits.
    enter(app, "Initial Amount", "-5");
    EXPECT_EQ(tank.value(), 0);
    EXPECT_EQ(shownIn(app, "Initial Amount"), "0");

    tapRow(app, "Can go negative");
    enter(app, "Initial Amount", "-5");
    EXPECT_EQ(tank.value(), -5);
    // The lid is on already, through the flag, and this tap on the locked row must not take it
    // off.
    tapRow(app, "Has a lid");
    EXPECT_TRUE(tank.hasLid());
    EXPECT_TRUE(isOn(app, "Has a lid"));

    // Switching the flag off only frees the row again. The lid stays until the next tap removes
    // it.
    tapRow(app, "Can go negative");
    EXPECT_TRUE(tank.hasLid());
    tapRow(app, "Has a lid switch");
    EXPECT_FALSE(tank.hasLid());
}

// Only switching the flag on in the panel brings the lid. A file may hold the flag without one,
// and the row is then locked with the lid off.
TEST(PropertyRows, ATankThatCanGoNegativeKeepsTheLidThatItsFileGives) {
    auto app = editing({container("tank").canGoNegative().withJson("hasLid", "false")});
    openEditor(app, "tank");
    tapRow(app, "Has a lid");
    EXPECT_FALSE(app.element<Container>("tank").hasLid());
    EXPECT_FALSE(isOn(app, "Has a lid"));
}

TEST(PropertyRows, AFlagThatWasSwitchedOffIsSavedAsFalse) {
    for (const Kind kind : {Kind::Container, Kind::Pipe}) {
        const bool isTank = kind == Kind::Container;
        auto app = editingOne(kind);
        EXPECT_FALSE(recordOfIt(app).contains("hasLid"));
        openEditor(app, "it");
        // Opening the panel is enough to make a tank write its lid. A pipe has no such key, and
        // the lookup gives null.
        EXPECT_EQ(recordOfIt(app)["hasLid"], isTank ? Json(false) : Json());
        EXPECT_FALSE(recordOfIt(app).contains("canGoNegative"));
        // The first tap sets the flag and the second clears it. A flag never touched is left out
        // of the record, while one that was cleared is written as false.
        tapRow(app, "Can go negative");
        tapRow(app, "Can go negative");
        EXPECT_EQ(recordOfIt(app)["canGoNegative"], false);
        EXPECT_TRUE(isSound(app));

        closeEditor(app);
        reopen(app);
        // Once reopened, the tank no longer writes its false flag, whereas the pipe keeps it.
        EXPECT_EQ(recordOfIt(app)["canGoNegative"], isTank ? Json() : Json(false));
    }
}

TEST(PropertyRows, AValueThatComesFromAnInputCannotBeTyped) {
    auto app = editing({auxiliary("source"), auxiliary("copy"), connector("source", "copy")});
    openEditor(app, "copy");
    // With an input connected, the field shows the title of the element that gives the value, and
    // a tap on it must not bring up the keyboard.
    EXPECT_EQ(shownIn(app, "Value"), "source");
    tapRow(app, "Value field");
    EXPECT_EQ(app.runtime().input.keyboardFocus(), nullptr);
}

TEST(PropertyRows, APulsesTimesAreEditableOnlyWithAutoFire) {
    auto app = editingOne(Kind::Pulse);
    openEditor(app, "it");
    enter(app, "Off Value", "5");
    EXPECT_EQ(app.element("it").value(), 5);
    enter(app, "Hold Time", "8");
    // The 8 is ignored while Auto-Fire is off, and the hold time stays at 5.
    EXPECT_EQ(recordOfIt(app)["holdTime"], 5);

    tapRow(app, "Auto-Fire");
    typeInto(app, "Hold Time", "8");
    // This tap ends the edit that is under way. The 8 has to be applied before the times are
    // locked again, and the field has to give up the keyboard.
    tapRow(app, "Auto-Fire");
    EXPECT_EQ(recordOfIt(app)["holdTime"], 8);
    EXPECT_EQ(recordOfIt(app)["autoFire"], false);
    EXPECT_EQ(app.runtime().input.keyboardFocus(), nullptr);
}

TEST(PropertyRows, ADescriptionIsStoredAsItIsTypedAndTrimmedAtTheEnd) {
    auto app = editingOne(Kind::Addition);
    // A reference to the element's own text, so every check below sees its present state without
    // asking again.
    const auto& description = app.element("it").description();
    openEditor(app, "it");
    const auto& box = dynamic_cast<TextEditor&>(reveal(app, "Description field"));
    const double top = box.contentBounds().top;

    app.tap("Description field");
    app.type("  Sum ");
    EXPECT_EQ(description, "  Sum ");
    app.wait(500ms);
    EXPECT_LT(box.contentBounds().top, top - 50) << "clear of the keyboard";
    // A tap away from the field ends the edit. Only then are the blanks trimmed, and the box
    // returns to its old height with no spare scrolling left behind.
    app.tap({100, 700});
    EXPECT_EQ(description, "Sum");
    EXPECT_NEAR(box.contentBounds().top, top, 1e-6);
    EXPECT_EQ(propertyList(app).maxOffset(), 0);

    // Blanks alone trim to nothing, which is stored as no description at all, and the field shows
    // its hint.
    enter(app, "Description", "  ");
    app.tap({100, 700});
    EXPECT_EQ(description, std::nullopt);
    EXPECT_EQ(box.text(), "Tap to add a description");
}

TEST(PropertyRows, TheSymbolGridScrollsToItsEndAndYieldsToTheList) {
    auto app = editingOne(Kind::Auxiliary);
    openEditor(app, "it");
    const Point middle = app.centreOf("symbol grid");
    // In the stored order, down the columns of three, a quarter of the grid apart.
    const Point first = app.centreOf("fa-automobile");
    const double step = app.find("symbol grid")->contentBounds().width() / 4;
    EXPECT_THAT(app.centreOf("fa-ban"), IsAt(first + Point{0, step}));
    EXPECT_THAT(app.centreOf("fa-bed"), IsAt(first + Point{0, 2 * step}));
    EXPECT_THAT(app.centreOf("fa-child"), IsAt(first + Point{step, 0}));
    // Each swipe goes 240 to the left but also 50 up. The grid has to take it as its own, so the
    // list may not move at all.
    for (int swipe = 0; swipe < 14; ++swipe)
        app.drag(middle + Point{120, 0}, middle + Point{-120, -50});
    app.wait(2s);
    EXPECT_EQ(propertyList(app).offset(), 0);
    app.tap("fa-#");
    EXPECT_EQ(app.element<Auxiliary>("it").iconKey(), "fa-#");

    // A drag that starts on the grid but runs straight up belongs to the list.
    app.drag(middle, middle + Point{0, -200});
    EXPECT_GT(propertyList(app).offset(), 100);
}

} // namespace
} // namespace quibra
