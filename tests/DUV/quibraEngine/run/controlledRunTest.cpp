// Whole runs from the play button, in which controls and operators drive a flow, against numbers
// that are worked out here.
#include "support/runs.hpp"

namespace quibra {
namespace {

using namespace testing;

using Rate = std::function<double(int time, double stock)>;

constexpr int stopTime = 60;

// The element titled "rate" drives a two-way pipe into a tank that starts at 20.
ModelDriver drivingATank(std::vector<Sketch> model) {
    // Pipe and tank may both go below zero, so no limit bends the numbers that expectEuler works
    // out. The lid matters too: an open tank that spills follows its particles and not its flows.
    model.insert(model.end(), {container("tank", 20).canGoNegative().withLid(),
                               pipe("flow").to("tank").canGoNegative(), connector("rate", "flow")});
    return editing(model, steps(stopTime));
}

// Each stock is the one before plus the rate at that earlier time and stock. The 60 steps give 61
// values and the repeated last one makes 62, and Pointwise also fails when the lengths differ. The
// rate is called once for each time, in rising order, which a rate that remembers its last value
// relies on.
void expectEuler(ModelDriver& app, const Rate& rate) {
    std::vector<double> expected{20};
    for (int time = 0; time < stopTime; ++time)
        expected.push_back(expected.back() + rate(time, expected.back()));
    // The last count records the stock once more.
    expected.push_back(expected.back());
    EXPECT_THAT(app.element("tank").runData(), Pointwise(DoubleNear(1e-9), expected));
}

// The order of the two connectors decides the operands' slots, so for subtraction and division
// "first" is what is subtracted from or divided. Either name may be the tank, which makes the rate
// depend on the stock it fills.
std::vector<Sketch> operation(Kind kind, const Sketch& operand, const char* first,
                              const char* second) {
    return {element(kind, "rate"), operand, connector(first, "rate"), connector(second, "rate")};
}

// The outputs are shares of the range -1 to 5, so the curve starts at 2, peaks at 5 in the middle
// and ends at -1.
Sketch peakedCurve(double xMin, double xMax) {
    return element(Kind::GraphicalFn, "rate")
        .with("xMin", xMin)
        .with("xMax", xMax)
        .with("yMin", -1)
        .with("yMax", 5)
        .with("numSegments", 2)
        .withJson("outputValues", "[0.5, 1, 0]");
}

// The same curve in closed form: 2 + 6 * 0.5 = 5 at the middle and 5 - 12 * 0.5 = -1 at the end.
// The clamp keeps it level outside the range.
double peaked(double x, double xMin, double xMax) {
    const double share = std::clamp((x - xMin) / (xMax - xMin), 0.0, 1.0);
    return share < 0.5 ? 2 + 6 * share : 5 - 12 * (share - 0.5);
}

TEST(ControlledRun, EveryControlAndOperatorAgreesWithEuler) {
    const auto step = [](const char* title, double start, double height) {
        return element(Kind::Step, title)
            .with("startValue", start)
            .with("stepHeight", height)
            .with("stepTime", 17);
    };
    // The cycle is 7 + 3 = 10 long from time 4 on, so the pulse is on at 4, 5, 6, then at 14, 15,
    // 16.
    const Sketch pulse = element(Kind::Pulse, "rate")
                             .withJson("autoFire", "true")
                             .with("startTime", 4)
                             .with("timePeriod", 7)
                             .with("holdTime", 3)
                             .with("offValue", -0.25)
                             .with("onValue", 6.5);
    // The expected rates use time > 17 because a step still has its start value at its own time. A
    // curve without a connector is read at the time, and one with a connector at its input.
    const std::tuple<const char*, std::vector<Sketch>, Rate> cases[]{
        {"slider",
         {element(Kind::Slider, "rate").with("_value", 2.7)},
         [](int, double) { return 2.7; }},
        {"switch",
         {element(Kind::Switch, "rate").with("_switchValue", 0).with("offValue", -0.7)},
         [](int, double) { return -0.7; }},
        {"step",
         {step("rate", 3.1, -4.3)},
         [](int time, double) { return time > 17 ? -1.2 : 3.1; }},
        {"pulse",
         {pulse},
         [](int time, double) { return time >= 4 && (time - 4) % 10 < 3 ? 6.5 : -0.25; }},
        {"addition",
         {element(Kind::Addition, "rate"), auxiliary("a", 0.3), step("b", 1, 2),
          connector("a", "rate"), connector("b", "rate")},
         [](int time, double) { return time > 17 ? 3.3 : 1.3; }},
        {"subtraction", operation(Kind::Subtraction, step("goal", 70.5, -90), "goal", "tank"),
         [](int time, double stock) { return (time > 17 ? -19.5 : 70.5) - stock; }},
        {"multiplication", operation(Kind::Multiplication, auxiliary("a", 0.037), "tank", "a"),
         [](int, double stock) { return stock * 0.037; }},
        {"division", operation(Kind::Division, auxiliary("a", 170), "a", "tank"),
         [](int, double stock) { return 170 / stock; }},
        {"division by zero keeps its value",
         operation(Kind::Division, step("b", 4, -4), "tank", "b"),
         [kept = 0.0](int time, double stock) mutable {
             // The divisor turns 0 after time 17, so the quotient of time 17 must hold to the end.
             // The lambda keeps it between calls, which is why it is mutable.
             return kept = time > 17 ? kept : stock / 4;
         }},
        {"curve of time",
         {peakedCurve(10, 45)},
         [](int time, double) { return peaked(time, 10, 45); }},
        {"curve of an input",
         {peakedCurve(30, 200), connector("tank", "rate")},
         [](int, double stock) { return peaked(stock, 30, 200); }},
    };
    for (const auto& [name, model, rate] : cases) {
        SCOPED_TRACE(name);
        auto app = drivingATank(model);
        app.playToEnd();
        expectEuler(app, rate);
    }
}

TEST(ControlledRun, AFingerOnAControlActsFromTheNextStep) {
    // The rates that the control gives before and after it is used, and the gesture itself, which
    // gets the control's place on the screen.
    struct Case {
        Sketch control;
        double before;
        double after;
        std::function<void(ModelDriver&, Point)> use;
    };
    // The slider and the pulse button are never released, so the pulse must stay on to the end of
    // the run; the switch needs the release as well.
    const Case cases[]{
        {element(Kind::Slider, "rate"), 5, 0,
         [](ModelDriver& app, Point knob) {
             app.press(knob);
             app.move(knob - Point{150, 0});
         }},
        {element(Kind::Switch, "rate").with("onValue", 4).with("offValue", -1), 4, -1,
         [](ModelDriver& app, Point toggle) {
             app.press(toggle);
             app.release();
         }},
        {element(Kind::Pulse, "rate").with("onValue", 3), 0, 3,
         [](ModelDriver& app, Point button) { app.press(button); }},
    };
    for (const Case& one : cases) {
        auto app = drivingATank({one.control});
        const Node& control = app.element("rate");
        // Kept to show at the end that a press or drag during a run works the control and does not
        // move the element.
        const Point place = control.position();
        app.tap("play");
        app.waitForTime(20);
        one.use(app, app.onScreen(place));
        app.waitForEnd();

        const auto& values = control.runData();
        // The step at which the gesture takes effect depends on the frames, so it is read from the
        // control's own data. If the new value never appears, the index is the size of the data,
        // which fails the upper bound.
        const auto changedAt = std::ranges::find(values, one.after) - values.begin();
        EXPECT_THAT(changedAt, AllOf(Gt(20), Lt(30)));
        // The flow must change at the very step at which the control did, neither one earlier nor
        // one later.
        expectEuler(app,
                    [&](int time, double) { return time < changedAt ? one.before : one.after; });
        EXPECT_EQ(control.position(), place);
    }
}

// A run starts from the button as it stands: a press that auto-fire left, when a reset comes during
// it, holds into the new run until auto-fire acts at the first step.
TEST(ControlledRun, APulseStartsARunAsItsButtonStands) {
    auto app = drivingATank({element(Kind::Pulse, "rate")
                                 .withJson("autoFire", "true")
                                 .with("holdTime", 5)
                                 .with("timePeriod", 20)
                                 .with("onValue", 3)});
    const Node& pulse = app.element("rate");
    app.tap("play");
    EXPECT_EQ(pulse.runData().front(), 0);
    // Time 2 lies within the first hold, which covers times 0 to 4, so the reset finds the button
    // pressed.
    app.waitForTime(2);
    app.tap("pause");
    EXPECT_EQ(pulse.value(), 3);
    app.tap("reset");
    EXPECT_EQ(pulse.runData().front(), 3);
    app.waitForEnd();
    // The cycle is 20 + 5 = 25 long. Auto-fire presses at time 0 in any case, so the press left
    // over changes the first record but not the flow.
    expectEuler(app, [](int time, double) { return time % 25 < 5 ? 3 : 0; });
}

} // namespace
} // namespace quibra
