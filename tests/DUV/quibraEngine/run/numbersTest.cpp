// Whole runs from the play button, liquid and all, against numbers that are worked out here.
#include "platform/core/random.hpp"
#include "support/runs.hpp"

namespace quibra {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

using Stocks = std::vector<double>;

// A pipe whose rate is a container's amount times a factor.
void addProportional(std::vector<Sketch>& model, const Sketch& flow, const std::string& title,
                     const std::string& stock, double factor) {
    // Both helper titles grow out of the pipe's title, so two calls on one model, as for births
    // and decay, add elements with different titles.
    const std::string share = title + " share";
    const std::string product = title + " product";
    // The last connector finds the pipe by title, so title must be the one that flow was made
    // with. The rate then runs stock and share into product, and product into the pipe.
    model.insert(model.end(),
                 {flow, auxiliary(share, factor), element(Kind::Multiplication, product),
                  connector(stock, product), connector(share, product), connector(product, title)});
}

// The connectors keep their order, which is that of an operator's inputs.
void reorder(std::vector<Sketch>& model, Random& random) {
    // Only the places of records that are not connectors are gathered. A connector therefore stays
    // at its own index, while the elements around it trade places.
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < model.size(); ++i) {
        // The values in keys() are JSON text, so the quotation marks belong to the string that is
        // compared.
        if (model[i].keys().at("elementClass") != R"("connector")")
            places.push_back(i);
    }
    // Each gathered place is swapped with one drawn from the same list. The draw may hit the place
    // itself, which leaves that record where it is.
    for (const std::size_t place : places)
        std::swap(model[place], model[places[random.index(places.size())]]);
}

// Played from the edit screen, with the records as given and in another order. Each run data holds
// the start, every step, and the last count.
void expectEuler(std::vector<Sketch> model, const std::vector<std::string>& titles, Stocks stocks,
                 const std::function<Stocks(const Stocks&)>& change) {
    // Sixty steps give 62 entries: the loop runs from 0 to 61, writes down the stocks before it
    // changes them, and applies changes only for steps 0 to 59. Entries 60 and 61 are therefore
    // equal.
    constexpr int count = 60;
    std::vector<std::vector<double>> expected(stocks.size());
    for (int step = 0; step <= count + 1; ++step) {
        // All changes are taken from the stocks as they stand before the step. Working them out
        // inside the inner loop would let the second stock see the first one already moved, which
        // is no longer Euler's method.
        const Stocks changes = change(stocks);
        for (std::size_t i = 0; i < stocks.size(); ++i) {
            expected[i].push_back(stocks[i]);
            stocks[i] += step < count ? changes[i] : 0;
        }
    }
    // A fixed seed gives the same second order in every run of the test, so a failure can be
    // repeated.
    Random random(5);
    for (int order = 0; order < 2; ++order) {
        auto app = editing(model, steps(count));
        app.playToEnd();
        for (std::size_t i = 0; i < titles.size(); ++i)
            EXPECT_THAT(app.element(titles[i]).runData(), Pointwise(DoubleNear(1e-9), expected[i]))
                << titles[i] << " in order " << order;
        reorder(model, random);
    }
}

TEST(RunNumbers, GrowthAndDecay) {
    std::vector model{container("rabbits", 40), container("isotope", 450.5)};
    addProportional(model, pipe("births").to("rabbits"), "births", "rabbits", 0.04);
    addProportional(model, pipe("decay").from("isotope"), "decay", "isotope", 0.07);
    // In the first step births bring 0.04 * 40 = 1.6, for 41.6 rabbits, and decay takes 0.07 *
    // 450.5 = 31.535, which leaves 418.965 of the isotope.
    expectEuler(model, {"rabbits", "isotope"}, {40, 450.5}, [](const Stocks& now) {
        return Stocks{0.04 * now[0], -0.07 * now[1]};
    });
}

TEST(RunNumbers, AChainOfThreeWithAReverseFlow) {
    std::vector model{container("a", 400), container("b", 0), container("c", 90)};
    addProportional(model, pipe("ab").from("a").to("b"), "ab", "a", 0.1);
    // The factor is negative, so this pipe is drawn from c to b but moves liquid from b to c.
    // After one step b holds 40; in the next, ab brings 36 and cb carries -2, so b comes to 74 and
    // c to 92.
    addProportional(model, pipe("cb").from("c").to("b").canGoNegative(), "cb", "b", -0.05);
    expectEuler(model, {"a", "b", "c"}, {400, 0, 90}, [](const Stocks& now) {
        return Stocks{-0.1 * now[0], 0.1 * now[0] - 0.05 * now[1], 0.05 * now[1]};
    });
}

TEST(RunNumbers, AnOscillatorThatSwingsBelowZero) {
    std::vector model{container("x", 150).canGoNegative().withLid(),
                      container("v", 0).canGoNegative().withLid()};
    // The rate of dx comes from v and that of dv from x. As dv leaves v, a positive x lowers v:
    // the first step takes v from 0 to -22.5 while x stays at 150, and the second takes x to
    // 146.625.
    addProportional(model, pipe("dx").to("x").canGoNegative(), "dx", "v", 0.15);
    addProportional(model, pipe("dv").from("v").canGoNegative(), "dv", "x", 0.15);
    expectEuler(model, {"x", "v"}, {150, 0}, [](const Stocks& now) {
        return Stocks{0.15 * now[1], -0.15 * now[0]};
    });
}

// The tap gives (slider + step - pulse) * switch / curve, where the curve rises with the tank.
TEST(RunNumbers, EveryControlAndOperatorFeedsAFlow) {
    // For "-" and "/" the order of the connectors decides the result: "+" must come before
    // "pulse", and "x" before "curve", or the difference changes sign and the quotient is turned
    // over.
    const std::vector model{
        container("tank", 0),
        container("clock", 0),
        pipe("tap").to("tank"),
        pipe("tick", 1).to("clock"),
        element(Kind::Slider, "slider").with("_value", 7),
        element(Kind::Step, "step").with("stepHeight", 3).with("stepTime", 20),
        element(Kind::Pulse, "pulse")
            .withJson("autoFire", "true")
            .with("startTime", 10)
            .with("onValue", 4),
        element(Kind::Switch, "switch").with("onValue", 1.5),
        element(Kind::GraphicalFn, "curve").with("xMax", 500).with("yMin", 1).with("yMax", 6),
        element(Kind::Addition, "+"),
        element(Kind::Subtraction, "-"),
        element(Kind::Multiplication, "x"),
        element(Kind::Division, "/"),
        connector("slider", "+"),
        connector("step", "+"),
        connector("+", "-"),
        connector("pulse", "-"),
        connector("-", "x"),
        connector("switch", "x"),
        connector("tank", "curve"),
        connector("x", "/"),
        connector("curve", "/"),
        connector("/", "tap")};
    // The clock gains 1 a step, so now[1] is the time, which the function is not given otherwise.
    // The step counts only after 20, so 21 is the first time with the extra 3. The pulse is on
    // from its very start, at times 10 to 14 and again at 35 to 39.
    expectEuler(model, {"tank", "clock"}, {0, 0}, [](const Stocks& now) {
        const double step = now[1] > 20 ? 3 : 0;
        const double pulse = now[1] >= 10 && std::fmod(now[1] - 10, 25) < 5 ? 4 : 0;
        // The curve climbs from 1 to 6 over 500, which is 0.01 for each unit in the tank, hence 1
        // + now[0] / 100. The first step adds 7 * 1.5 / 1 = 10.5.
        return Stocks{(7 + step - pulse) * 1.5 / (1 + now[0] / 100), 1};
    });
}

TEST(RunNumbers, AFlowThatTurnsRoundCarriesWhatItAsksInEveryStep) {
    // The step element still gives 2 at times 0 and 1, and 2 - 5 = -3 at times 2 and 3. So a falls
    // to 98 and 96, then takes back 3 twice and ends at 102.
    const std::vector model{container("a", 100), container("b", 100),
                            pipe("p").from("a").to("b").canGoNegative(),
                            element(Kind::Step, "turn")
                                .with("startValue", 2)
                                .with("stepHeight", -5)
                                .with("stepTime", 1),
                            connector("turn", "p")};
    auto app = editing(model, steps(4));
    app.playToEnd();
    EXPECT_THAT(app.element("a").runData(), ElementsAre(100, 98, 96, 99, 102, 102));
    EXPECT_THAT(app.element("b").runData(), ElementsAre(100, 102, 104, 101, 98, 98));
}

TEST(RunNumbers, AnOutflowRecordsWhatItCarriedAndAnInflowWhatItWillCarry) {
    auto app = editing({container("a", 10), container("b", -5), pipe("drain", 4).from("a").to("b"),
                        pipe("echo").from("b"), connector("a", "echo"), pipe("free"),
                        connector("a", "free"), pipe("blocked", -3).to("a")},
                       steps(4));
    app.playToEnd();
    // The third step asks for 4 but finds 2, so drain records 2 and a stops at 0.
    EXPECT_THAT(app.element("a").runData(), ElementsAre(10, 6, 2, 0, 0, 0));
    EXPECT_THAT(app.element("drain").runData(), ElementsAre(4, 4, 4, 2, 0, 0));
    EXPECT_THAT(app.element("free").runData(), ElementsAre(10, 6, 2, 0, 0, 0));
    // The start entry is what echo asks, a's 10. Since b begins each step empty, echo can then
    // pass on only what drain brings in that same step: 4, 4 and 2.
    EXPECT_THAT(app.element("echo").runData(),
                Pointwise(DoubleNear(1e-12), std::vector<double>{10, 4, 4, 2, 0, 0}));
    // A negative rate counts as 0 in a pipe that was not made to go negative.
    EXPECT_THAT(app.element("blocked").runData(), testing::Each(0));
    EXPECT_EQ(app.element("b").runData().front(), 0);
}

TEST(RunNumbers, AReverseFlowIsHeldFromWhenItsSinkRunsDryUntilItTurns) {
    const std::vector model{container("a", 0), container("b", 10),
                            pipe("p").from("a").to("b").canGoNegative(),
                            element(Kind::Step, "turn")
                                .with("startValue", -4)
                                .with("stepHeight", 5)
                                .with("stepTime", 4),
                            connector("turn", "p")};
    auto app = editing(model, steps(6));
    app.playToEnd();
    // At -4 a step b gives 4, 4 and then its last 2. It has nothing for the steps at times 3 and
    // 4, and from time 5 the rate is -4 + 5 = 1, so one unit comes back.
    EXPECT_THAT(app.element("a").runData(), ElementsAre(0, 4, 8, 10, 10, 10, 9, 9));
    EXPECT_THAT(app.element("b").runData(), ElementsAre(10, 6, 2, 0, 0, 0, 1, 1));
    // The sixth entry is already 1, although the step before it moved nothing: once the rate has
    // turned, the pipe shows what it will carry next.
    EXPECT_THAT(app.element("p").runData(), ElementsAre(-4, -4, -4, -2, 0, 1, 1, 1));
}

// Both tanks can give exactly 0.625 of what their pipes ask: 63 hundredths would overdraw them.
TEST(RunNumbers, ARingWithALeakRationsEachTankAtTheRatioThatItCanGive) {
    auto app =
        editing({container("A", 0).at(-0.25, 0).withLid(),
                 container("B", 2.5).at(0.25, 0).withLid(), pipe("there", 400).from("A").to("B"),
                 pipe("back", 400).from("B").to("A"), pipe("leak", 4).from("B")},
                steps(1));
    app.playToEnd();
    // With one ratio r for both tanks, B gives 404r and has 2.5 + 400r to give, so 4r = 2.5 and r
    // = 0.625. At 0.63 it would give 254.52 out of 254.5. The start entries still show the full
    // 400 and 4 that were asked.
    EXPECT_THAT(app.element("there").runData(), ElementsAre(400, 250, 250));
    EXPECT_THAT(app.element("back").runData(), ElementsAre(400, 250, 250));
    EXPECT_THAT(app.element("leak").runData(), ElementsAre(4, 2.5, 2.5));
    EXPECT_THAT(app.element("A").runData(), ElementsAre(0, 0, 0));
    EXPECT_THAT(app.element("B").runData(), ElementsAre(2.5, 0, 0));
}

TEST(RunNumbers, AClosedRingKeepsItsTotalInWhateverOrderItsRecordsCome) {
    std::vector model{container("a", 100.3).at(0, 0).withLid(),
                      container("b", 7).at(0.52, 0).withLid(),
                      container("c", 0).at(1.04, 0).withLid(),
                      pipe("ab", 9.7).from("a").to("b"),
                      pipe("bc", 13.1).from("b").to("c"),
                      pipe("ba", 0.7).from("b").to("a"),
                      pipe("back", -0.9).from("a").to("c").canGoNegative(),
                      pipe("follower").from("b").to("a"),
                      connector("ba", "follower")};
    addProportional(model, pipe("ca").from("c").to("a"), "ca", "c", 0.03);

    Random random(3);
    std::map<std::string, std::vector<double>> first;
    for (int shuffle = 0; shuffle < 5; ++shuffle) {
        auto app = editing(model, steps(40));
        app.playToEnd();
        // In the first round emplace stores the data and compares it with itself. Later rounds
        // find the title taken and compare with what was stored. The match is exact, so a new
        // order may not alter even the rounding.
        for (const Node* node : app.model().all<Node>())
            EXPECT_EQ(first.emplace(node->title(), node->runData()).first->second, node->runData());
        reorder(model, random);
    }
    // No pipe here has an open end, so the sum stays at 100.3 + 7 + 0 = 107.3.
    for (std::size_t step = 0; step < first["a"].size(); ++step)
        EXPECT_NEAR(first["a"][step] + first["b"][step] + first["c"][step], 107.3, 1e-9);
    // c starts empty, so this shows that liquid did move; a ring that stood still would keep its
    // total too.
    EXPECT_GT(first["c"].back(), 50);
}

} // namespace
} // namespace quibra
