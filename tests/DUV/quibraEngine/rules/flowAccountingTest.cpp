#include "DUV/quibraEngine/rules/flowAccounting.hpp"
#include "platform/core/random.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

namespace quibra {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

using End = std::optional<std::size_t>;
constexpr End outside;
constexpr double infinity = std::numeric_limits<double>::infinity();

Flow oneWay(End source, End sink, double rate) {
    return {source, sink, false, rate, std::max(rate, 0.0)};
}

Flow twoWay(End source, End sink, double rate) {
    return {source, sink, true, rate, rate};
}

Flow held(End source, End sink, double desired, double rate) {
    return {source, sink, true, desired, rate, true};
}

TEST(FlowAccounting, CarriesWhatTheContainersCanGive) {
    struct Case {
        const char* name;
        std::vector<Stock> stocks;
        std::vector<Flow> flows;
        std::vector<double> carried;
        std::vector<double> amounts;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"a shortage is shared", {{10}}, {oneWay(0, outside, 8), oneWay(0, outside, 12)}, {4, 6}, {0}},
        {"in hundredths", {{1}}, {oneWay(0, outside, 3)}, {0.99}, {0.01}},
        {"exactly, where hundredths overdraw", {{6}, {0}}, {oneWay(0, 1, 1000)}, {6}, {0, 6}},
        {"also just below the whole", {{996}, {0}}, {oneWay(0, 1, 1000)}, {996}, {0, 996}},
        {"less than half a hundredth is none", {{4}}, {oneWay(0, outside, 1000)}, {0}, {4}},
        {"never more than is asked", {{30}}, {oneWay(outside, 0, 5), oneWay(0, outside, 20)}, {5, 20}, {15}},
        {"this step's inflow counts, as rationed", {{0}, {2}, {0}},
         {oneWay(0, 2, 10), oneWay(1, 0, 4)}, {2, 2}, {0, 0, 2}},
        {"no rationing where a stock may go negative", {{1, true}}, {oneWay(0, outside, 3)}, {3}, {-2}},
        {"a one-way pipe asks for no less than 0", {{2}},
         {oneWay(0, outside, -9), oneWay(0, outside, 4)}, {0, 2}, {0}},
        {"a reverse flow gets what its sink has", {{0}, {2.37}}, {twoWay(0, 1, -4)}, {-2.37}, {2.37, 0}},
        {"reverse flows share", {{6}}, {twoWay(outside, 0, -4), twoWay(outside, 0, -8)}, {-2, -4}, {0}},
        {"and come before outflows", {{10}}, {twoWay(outside, 0, -8), oneWay(0, outside, 4)}, {-8, 2}, {0}},
        {"the ratio applies to the net demand", {{6}},
         {twoWay(0, outside, 20), twoWay(0, outside, -5)}, {8, -2}, {0}},
        {"a reverse flow that fails pays for nothing", {{3}, {1}},
         {oneWay(0, outside, 10), twoWay(0, 1, -15)}, {4, -1}, {0, 0}},
        {"a held flow keeps its rate", {{0}, {50}}, {held(0, 1, -9, -2)}, {-2}, {2, 48}},
        {"a ring passes on what it is given", {{1}, {0}},
         {oneWay(0, 1, 10), oneWay(1, 0, 4)}, {5, 4}, {0, 1}},
        {"an empty ring with a leak gives nothing", {{0}, {0}},
         {oneWay(0, 1, 10), oneWay(1, 0, 10), oneWay(1, outside, 10)}, {0, 0, 0}, {0, 0}},
        {"a pipe into its own source", {{3}}, {oneWay(0, 0, 10)}, {10}, {3}},
        {"no number carries nothing", {{5}}, {twoWay(0, outside, std::nan(""))}, {0}, {5}},
        {"an endless wish gets no hundredth", {{5}, {0}}, {oneWay(0, 1, infinity)}, {0}, {5, 0}},
        // Rings whose rations, worked out round by round, would come near their answer by less
        // than a thousandth a round.
        {"a ring with a leak rations exactly", {{0}, {2.5}},
         {oneWay(0, 1, 400), oneWay(1, 0, 400), oneWay(1, outside, 4)}, {250, 250, 2.5}, {0, 0}},
        {"round three containers, to a hundredth", {{0}, {0}, {0.15}},
         {oneWay(0, 1, 100), oneWay(1, 2, 100), oneWay(2, 0, 100), oneWay(2, outside, 0.25)},
         {60, 60, 60, 0.15}, {0, 0, 0}},
        {"a container that feeds itself", {{4.375}},
         {oneWay(0, 0, 8000), oneWay(0, outside, 25)}, {1400, 4.375}, {0}},
        // Networks that neither rounds nor solving settle, where a backward flow lets a ratio
        // lower its own supply: the rule's answer that rounds from the lowered shares or a search
        // find, or, where the rule has none, the first shares down from the whole with which no
        // container gives more than it has.
        {"a pipe that draws its source into itself: 0.62 asks 0.63, 0.63 asks 0.60", {{7.9}},
         {oneWay(0, outside, 12.7), twoWay(0, 0, -8.9)}, {7.874, -5.518}, {0.026}},
        {"a ring that rounds to none, where a draw takes all", {{1.4}, {2}},
         {twoWay(outside, 1, -5600), twoWay(1, 0, 2400000), oneWay(0, 1, 19500000),
          oneWay(outside, 0, 5200)},
         {-2, 0, 0, 5200}, {5201.4, 0}},
        {"an answer of the rule next to the lowered shares", {{8.8}, {0}},
         {oneWay(1, 1, 11000000), twoWay(outside, 1, -9.8), twoWay(outside, 0, 19.1),
          oneWay(0, outside, 3733.5), twoWay(0, 1, -8.9)},
         {0, 0, 19.1, 27.9, 0}, {0, 0}},
        {"an exact ratio that rounds go round: 0.67 asks 0.74, 0.68 asks 0.65", {{0}},
         {twoWay(0, 0, -9), oneWay(outside, 0, 6.77), oneWay(0, outside, 10)},
         {-6.093, 6.77, 6.77}, {0}},
        // Bounds wide enough to hold answers that the rule doesn't have take long to part, and
        // solving from the first of them finds this one.
        {"a container that draws itself into itself a million times over", {{1.3404448559878064}},
         {twoWay(0, 0, -3160461.7910461864), oneWay(0, 0, 14218.088897024294),
          twoWay(outside, 0, -8.2656121121425503), oneWay(0, 0, 13989.688019087151)},
         {-512536.1186523427, 0, -1.3404448559528321, 0}, {0}},
        {"and one that a start from the middle misses", {{4.543616839796198}, {9.2667526619145821}},
         {twoWay(0, 0, -2062058.6810065387), twoWay(1, 0, -3345132.924704094),
          oneWay(outside, 1, 1938.3861853815033), oneWay(0, 1, 5701.9046077779512),
          twoWay(1, outside, 14.149717048520511), twoWay(1, outside, 7763549.1250943756)},
         {-2062058.6810065387, 0, 1938.3861853815033, 4.543616839684546, 0, 0},
         {0, 1952.1965548831024}},
        {"where the rule has none for one part, the other still gets its answer",
         {{7.9}, {1.3404448559878064}},
         {oneWay(0, outside, 12.7), twoWay(0, 0, -8.9), twoWay(1, 1, -3160461.7910461864),
          oneWay(1, 1, 14218.088897024294), twoWay(outside, 1, -8.2656121121425503),
          oneWay(1, 1, 13989.688019087151)},
         {7.874, -5.518, -512536.1186523427, 0, -1.3404448559528321, 0}, {0.026, 0}},
        {"and a pipe that asks for nothing joins no parts", {{7.9}, {1.3404448559878064}},
         {oneWay(0, outside, 12.7), twoWay(0, 0, -8.9), twoWay(1, 1, -3160461.7910461864),
          oneWay(1, 1, 14218.088897024294), twoWay(outside, 1, -8.2656121121425503),
          oneWay(1, 1, 13989.688019087151), oneWay(0, 1, -4)},
         {7.874, -5.518, -512536.1186523427, 0, -1.3404448559528321, 0, 0}, {0.026, 0}},
        // What comes back through a pipe from a container into itself leaves the cut of what is
        // drawn back as it was, and what it feeds itself leaves at its ratio: bounds that the
        // rule draws back from those find that the leak gets what the draw leaves.
        {"a container that draws nine million into itself gives its leak what is left", {{7}},
         {twoWay(0, 0, -9000000), twoWay(0, outside, 20), twoWay(outside, 0, 2.7),
          oneWay(0, 0, 4910), twoWay(outside, 0, -9.6)},
         {-9000000, 0.09999999962747097, 2.7, 24.549999908544123, -9.6}, {0}},
        // Round a ring that passes on 999 in 1,000 of what it gets, and a container that feeds
        // itself as much, the greatest ratios fall by a hair a round; the rule has no answer for
        // the container that draws itself back, so the search must close the ring's bounds
        // before it can tell, and the lowered shares stand.
        {"a slow ring beside a container that draws itself back with no answer",
         {{9}, {6}, {10}, {8}},
         {oneWay(1, 1, 10000000), oneWay(2, 3, 10000000), twoWay(0, 3, 8700),
          twoWay(1, outside, 10000), twoWay(3, 2, 10000000), twoWay(0, 0, -7000),
          oneWay(3, 1, 10000)},
         {0, 0, 0, 0, 0, 0, 0}, {9, 6, 10, 8}},
        // A container that feeds all it asks for back into itself takes any hundredth as its
        // ratio: the search must find the ring's answer beside it before it picks one of those,
        // or show afresh for each that the ring has none there.
        {"a ring that draws on a container feeding itself twenty million", {{4}, {0}, {1}},
         {twoWay(0, 0, -4700), twoWay(0, 1, 1400), twoWay(1, 2, -8), oneWay(2, 2, 20000000),
          twoWay(0, 1, 4000), twoWay(1, 0, 11000)},
         {-1152.3703703703702, 343.25925925925924, -0.96, 10000000, 980.7407407407406, 1320},
         {0, 4.959999999999809, 0.03999999910593033}},
        // One that feeds itself all but half a millionth of what it asks takes any hundredth too,
        // and the ring beside it has its answer only where the first container gives all it is
        // asked for, which the search, the lesser first, comes to last: it must come to it before
        // it parts those hundredths.
        {"a container that draws itself back beside one feeding itself ten million",
         {{0}, {0}, {13}},
         {oneWay(0, 2, 18), twoWay(2, 2, -3188), oneWay(1, 2, 5), oneWay(2, 0, 4953),
          twoWay(1, 1, 10000000), oneWay(outside, 1, 17)},
         {18, -21.562285483545327, 2.5, 33.5, 5000000, 17}, {15.5, 14.5, 0}},
        // One that feeds itself all but 13 of 8,513 and is fed from the ring it feeds takes any
        // hundredth up to what the ring gives it, and the ring has no answer at most of them:
        // the search must part the ring before those hundredths, or show afresh for each that
        // the ring has none there.
        {"a ring through a container feeding itself all but a hair", {{9}, {14}, {8}},
         {oneWay(2, 2, 8500), oneWay(0, 2, 12), twoWay(1, 1, -3100), twoWay(2, 1, 13),
          oneWay(1, 0, 4400)},
         {6885, 12, -17.2825, 10.530000000000001, 24.53}, {21.53, 0, 9.470000000000255}},
    };
    // clang-format on
    for (const Case& each : cases) {
        const StepAccount account = accountStep(each.stocks, each.flows, 1);
        EXPECT_THAT(account.carried, Pointwise(DoubleNear(1e-12), each.carried)) << each.name;
        EXPECT_THAT(account.amounts, Pointwise(DoubleNear(1e-12), each.amounts)) << each.name;
    }
}

TEST(FlowAccounting, ForcesTheRatesThatContainersImpose) {
    struct Case {
        const char* name;
        Stock stock;
        Flow flow;
        std::optional<double> forcedValue;
        bool forcedNegative = false;
    };
    const std::vector<Case> cases{
        {"an outflow, also in plenty", {100}, oneWay(0, outside, 4), 4},
        {"an outflow in need", {2}, oneWay(0, outside, 4), 2},
        {"not out of a stock that may go negative", {2, true}, oneWay(0, outside, 4), {}},
        {"not a negative total", {2}, twoWay(0, outside, -4), {}},
        {"not an inflow", {2}, oneWay(outside, 0, 4), {}},
        {"not a reverse flow that is served", {4}, twoWay(outside, 0, -4), {}},
        {"one that is not, to a tenth", {2.37}, twoWay(outside, 0, -4), -2.4, true},
        {"and from then on", {50}, held(outside, 0, -4, -2.4), -2.4, true},
    };
    for (const Case& each : cases) {
        const Forcing forcing = accountStep({each.stock}, {each.flow}, 1).forcings.front();
        EXPECT_EQ(forcing.forcedValue, each.forcedValue) << each.name;
        EXPECT_EQ(forcing.forcedNegative, each.forcedNegative) << each.name;
    }
}

TEST(FlowAccounting, AnInflowSavesATrickleFromBeingHeldButNoWholeParticle) {
    const auto isHeld = [](double rate) {
        const std::vector flows{twoWay(outside, 0, rate), oneWay(outside, 0, 5)};
        const StepAccount account = accountStep({{0}}, flows, 1);
        EXPECT_EQ(account.carried.front(), rate);
        return account.forcings.front().forcedNegative;
    };
    EXPECT_FALSE(isHeld(-0.3));
    EXPECT_TRUE(isHeld(-2));
}

struct Network {
    std::vector<Stock> stocks;
    std::vector<Flow> flows;
};

// Small and dense, so that rings, self-loops, shortages and reverse flows all meet.
Network randomNetwork(Random& random) {
    Network network;
    for (std::size_t left = 1 + random.index(6); left > 0; --left)
        network.stocks.push_back({random.index(3) * random.between(0, 9), random.index(6) == 0});
    const auto end = [&] {
        return random.index(7) == 0 ? outside : End(random.index(network.stocks.size()));
    };
    for (std::size_t left = random.index(14); left > 0; --left) {
        const double rate = random.between(-10, 20) * std::pow(1000, random.index(7) / 3);
        network.flows.push_back((random.index(2) ? oneWay : twoWay)(end(), end(), rate));
    }
    return network;
}

TEST(FlowAccounting, ConservesLiquidInAnyNetwork) {
    Random random(1);
    for (int trial = 0; trial < 3000; ++trial) {
        const auto [stocks, flows] = randomNetwork(random);
        const StepAccount account = accountStep(stocks, flows, 1);
        for (std::size_t tank = 0; tank < stocks.size(); ++tank) {
            double expected = stocks[tank].amount;
            double turnover = 1;
            for (std::size_t i = 0; i < flows.size(); ++i) {
                expected +=
                    account.carried[i] * ((flows[i].sink == tank) - (flows[i].source == tank));
                turnover += std::abs(account.carried[i]);
            }
            ASSERT_NEAR(account.amounts[tank], expected, 1e-13 * turnover) << "trial " << trial;
            ASSERT_TRUE(stocks[tank].canGoNegative || account.amounts[tank] >= 0);
        }
        for (std::size_t i = 0; i < flows.size(); ++i) {
            ASSERT_GE(account.carried[i], std::min(flows[i].rate, 0.0)) << "trial " << trial;
            ASSERT_LE(account.carried[i], std::max(flows[i].rate, 0.0)) << "trial " << trial;
        }
    }
}

TEST(FlowAccounting, GivesTheSameBitsInAnyOrder) {
    Random random(2);
    for (int trial = 0; trial < 3000; ++trial) {
        auto [stocks, flows] = randomNetwork(random);
        const StepAccount account = accountStep(stocks, flows, 1);

        std::ranges::reverse(stocks);
        std::ranges::reverse(flows);
        for (Flow& flow : flows) {
            for (End* end : {&flow.source, &flow.sink})
                *end = *end ? End(stocks.size() - 1 - **end) : outside;
        }
        StepAccount reversed = accountStep(stocks, flows, 1);
        std::ranges::reverse(reversed.carried);
        std::ranges::reverse(reversed.amounts);
        ASSERT_EQ(reversed.carried, account.carried) << "trial " << trial;
        ASSERT_EQ(reversed.amounts, account.amounts) << "trial " << trial;
    }
}

TEST(FlowAccounting, PassesAShortageDownALongChainInOneStep) {
    constexpr std::size_t length = 5000;
    std::vector<Stock> stocks(length);
    stocks.front().amount = 3;
    std::vector<Flow> flows;
    for (std::size_t i = 0; i + 1 < length; ++i)
        flows.push_back(oneWay(i, i + 1, 10));
    const StepAccount account = accountStep(stocks, flows, 1);
    EXPECT_DOUBLE_EQ(account.amounts.back(), 3);
    EXPECT_DOUBLE_EQ(std::reduce(account.amounts.begin(), account.amounts.end()), 3);
}

} // namespace
} // namespace quibra
