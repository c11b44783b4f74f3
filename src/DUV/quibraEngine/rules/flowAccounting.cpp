#include "DUV/quibraEngine/rules/flowAccounting.hpp"

#include "platform/core/numbers.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <set>
#include <span>
#include <tuple>
#include <utility>

namespace quibra {
namespace {

// Amounts that differ by no more than this share differ by rounding alone.
constexpr double roundingNoise = 1e-14;
// Round a ring of short containers the rations may shrink for ever, by less each time. After
// these rounds the rations still moving are solved for.
constexpr std::size_t roundsForRings = 2000;
// A solved ratio agrees with what the rule makes of it when they differ by rounding alone, which
// the solving of a whole ring spreads over more digits than one sum does.
constexpr double solvingNoise = 1e-11;

// Adds its terms from the least to the greatest, so that their order makes no difference.
class Sum {
public:
    void add(double term) { terms_.push_back(term); }
    void clear() { terms_.clear(); }
    double total() {
        std::ranges::sort(terms_);
        return std::accumulate(terms_.begin(), terms_.end(), 0.0);
    }

private:
    std::vector<double> terms_;
};

// The share of a demand that a supply covers, from 0 to 1, whatever the two are.
double cover(double supply, double demand) {
    if (!(supply < demand * (1 - roundingNoise)))
        return 1;
    return supply > 0 ? supply / demand : 0;
}

// Where the ratio is exact, it moves with the supply; everywhere else it stands on a number of its
// own, a hundredth, 1 or 0.
bool isExactRatio(double available, double demand) {
    if (demand == 0 || !(available > 0))
        return false;
    const double exact = cover(available, demand);
    return exact < 1 && roundHalfUp(100 * available / demand) / 100 > exact * (1 + roundingNoise);
}

double rationingRatio(double available, double demand) {
    if (demand == 0)
        return available < 0 ? 0 : 1;
    const double exact = cover(available, demand);
    const double hundredths =
        exact < 1 ? roundHalfUp(100 * std::max(available, 0.0) / demand) : 100;
    return hundredths / 100 <= exact * (1 + roundingNoise) ? hundredths / 100 : exact;
}

// Solves rows of factors followed by their right-hand side, taking the unknowns in the order given;
// none when they have no single answer, or one that is no number. Where `pivotHolds` is given, the
// rows are taken in that order too, unswapped, and there is none where the k-th pivot fails it.
std::optional<std::vector<long double>>
solveLinear(std::vector<std::vector<long double>> rows, const std::vector<std::size_t>& order,
            const std::function<bool(std::size_t, long double)>& pivotHolds = {}) {
    const std::size_t size = rows.size();
    std::vector<std::size_t> rowOrder = order;
    for (std::size_t k = 0; k < size; ++k) {
        const std::size_t column = order[k];
        std::size_t pivot = k;
        for (std::size_t m = k + 1; m < size && !pivotHolds; ++m) {
            if (std::abs(rows[rowOrder[m]][column]) > std::abs(rows[rowOrder[pivot]][column]))
                pivot = m;
        }
        std::swap(rowOrder[k], rowOrder[pivot]);
        const std::vector<long double>& top = rows[rowOrder[k]];
        if (pivotHolds && !pivotHolds(k, top[column]))
            return std::nullopt;
        if (top[column] == 0)
            return std::nullopt;
        for (std::size_t m = k + 1; m < size; ++m) {
            std::vector<long double>& row = rows[rowOrder[m]];
            const long double share = row[column] / top[column];
            if (share == 0)
                continue;
            for (std::size_t j = k; j < size; ++j)
                row[order[j]] -= share * top[order[j]];
            row[size] -= share * top[size];
        }
    }
    std::vector<long double> answer(size);
    for (std::size_t k = size; k-- > 0;) {
        const std::vector<long double>& row = rows[rowOrder[k]];
        long double rest = row[size];
        for (std::size_t j = k + 1; j < size; ++j)
            rest -= row[order[j]] * answer[order[j]];
        answer[order[k]] = rest / row[order[k]];
        if (!std::isfinite(answer[order[k]]))
            return std::nullopt;
    }
    return answer;
}

// The shares of a ration, as places in a list of them.
enum Share : std::size_t { ratioShare, forwardShare, backwardShare, shareCount };
// In place of a share: one that is always whole.
constexpr std::size_t whole = std::numeric_limits<std::size_t>::max();

// The factor times two shares.
struct Term {
    double factor;
    std::size_t first;
    std::size_t second;
};

// Finds the unknown shares where their equations hold, from the shares as they stand. A term with
// two unknowns is taken as the straight line that touches it at the shares of the last answer.
bool solveShares(const std::vector<std::size_t>& unknowns,
                 const std::vector<std::vector<Term>>& equations, std::vector<double>& shares) {
    const std::size_t size = unknowns.size();
    std::vector<std::size_t> column(shares.size(), whole);
    for (std::size_t k = 0; k < size; ++k)
        column[unknowns[k]] = k;
    double lastStep = std::numeric_limits<double>::infinity();
    while (true) {
        const auto valueOf = [&shares](std::size_t share) {
            return share == whole ? 1.0 : shares[share];
        };
        const auto isUnknown = [&column](std::size_t share) {
            return share != whole && column[share] != whole;
        };
        std::vector<std::vector<Sum>> factors(size, std::vector<Sum>(size + 1));
        for (std::size_t k = 0; k < size; ++k) {
            std::vector<Sum>& row = factors[k];
            for (const auto& [factor, first, second] : equations[k]) {
                const double one = valueOf(first);
                const double other = valueOf(second);
                if (isUnknown(first))
                    row[column[first]].add(factor * other);
                if (isUnknown(second))
                    row[column[second]].add(factor * one);
                const int unknownsIn = int(isUnknown(first)) + int(isUnknown(second));
                row[size].add((unknownsIn - 1) * factor * one * other);
            }
        }
        std::vector<std::vector<long double>> rows(size, std::vector<long double>(size + 1));
        using Key = std::tuple<std::size_t, double, std::vector<double>, std::vector<double>>;
        std::vector<Key> keys(size);
        for (std::size_t k = 0; k < size; ++k) {
            for (std::size_t j = 0; j <= size; ++j)
                rows[k][j] = factors[k][j].total();
        }
        for (std::size_t k = 0; k < size; ++k) {
            std::vector<double> across;
            std::vector<double> down;
            for (std::size_t j = 0; j < size; ++j) {
                across.push_back(static_cast<double>(rows[k][j]));
                down.push_back(static_cast<double>(rows[j][k]));
            }
            std::ranges::sort(across);
            std::ranges::sort(down);
            keys[k] = {unknowns[k] % shareCount, static_cast<double>(rows[k][size]),
                       std::move(across), std::move(down)};
        }
        std::vector<std::size_t> order(size);
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(
            order, [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        // A share that multiplies only shares that came out as 0 is free to take any value, and
        // the last answer stands.
        const std::optional<std::vector<long double>> answer = solveLinear(rows, order);
        if (!answer)
            return std::isfinite(lastStep);
        double step = 0;
        for (std::size_t k = 0; k < size; ++k) {
            const double share = std::clamp(static_cast<double>((*answer)[k]), 0.0, 1.0);
            step = std::max(step, std::abs(share - shares[unknowns[k]]));
            shares[unknowns[k]] = share;
        }
        if (!(step > 0 && step < lastStep))
            return true;
        lastStep = step;
    }
}

// None of an infinite amount is nothing.
double scaled(double amount, double share) {
    return share == 0 ? 0 : amount * share;
}

// The shares of what is asked that one container lets through.
struct Ration {
    double ratio = 1; // of all its outflows, whichever way they run
    // Further cuts, needed only where pipes run backwards: of what leaves through its outflows,
    // and of what is drawn back through its inflows.
    double forward = 1;
    double backward = 1;

    bool operator==(const Ration&) const = default;
};

struct Tank : Stock {
    std::vector<std::size_t> inflows;
    std::vector<std::size_t> outflows;
    // What its outflows desire together. They are rationed only if that is not negative.
    std::optional<double> demand;
    Ration ration;
};

// What a container gets and gives in the step.
struct Turnover {
    double in = 0;
    double out = 0;
};

// The least and the greatest value that a share can take in an answer of the rule.
struct Span {
    double low = 0;
    double high = 1;

    double middle() const { return std::midpoint(low, high); }
    // The point that lies this share of the way from the least to the greatest.
    double at(double along) const { return std::lerp(low, high, along); }
    double width() const { return high - low; }
    bool operator==(const Span&) const = default;
};

// Bounds on the shares of one container: its ratio, the share of what its outflows ask that leaves
// (the ratio times the cut of what leaves), and the cut of what is drawn back from it.
struct Bounds {
    Span ratio;
    Span leaving;
    Span backward;
};

struct CutScratch;

class Network {
public:
    Network(const std::vector<Stock>& stocks, const std::vector<Flow>& flows, double dt);

    // Tells whether all rations came to agree.
    bool settleRations();
    // Tells whether the rations were found.
    bool solveRations();
    // The same for the containers marked, where the others' shares stand as they are; with
    // `toRounding`, a share agrees with the rule to the rounding of all that flows through its
    // container.
    bool solveRations(const std::vector<bool>& solved, bool toRounding = false);
    // Where neither found the rations: shares with which no container gives more than it has.
    void lowerRations();
    // Tells whether rounds from the lowered shares found the rations.
    bool settleFromLowered();
    // Tells whether a search through bounds on the shares found the rations.
    bool searchRations();
    StepAccount account() const;

private:
    struct Balance {
        double drawn = 0;
        double available = 0;
        double ratio = 1;
        double supply = 0;
        double leaving = 0;
    };

    template <class RatioFor>
    Balance balanceOf(const Tank& tank, RatioFor ratioFor) const;
    bool narrow(std::vector<Bounds>& bounds, std::vector<std::vector<Span>>& parted,
                const std::vector<bool>& inPart, const std::vector<std::size_t>& order,
                bool cutsBack) const;
    bool boundRings(std::vector<Bounds>& bounds, const std::vector<std::size_t>& order,
                    double by) const;
    void cutBack(std::size_t tank, const std::vector<Bounds>& bounds,
                 const std::vector<bool>& narrowable, double noise, double ask,
                 std::vector<Bounds>& cut, CutScratch& scratch) const;
    std::vector<std::vector<bool>> separateParts() const;
    bool searchPart(const std::vector<bool>& inPart);
    // What a search through bounds on the shares of a part of the network came to.
    enum class Outcome { found, none, undecided };
    // Looks through no more bounds than are `left`, and takes those it looks through from them.
    // Where it cuts back and `whateverComesIn`, it parts last the ratio of every container that
    // feeds itself all but a hair of what it asks, whatever comes in to it.
    Outcome lookThrough(const std::vector<bool>& inPart, bool cutsBack, std::size_t& left,
                        bool whateverComesIn = false);
    Outcome lookUpstream(const std::vector<bool>& inPart, std::size_t& left);
    std::vector<bool> upstreamOf(std::size_t tank, const std::vector<bool>& inPart) const;
    double openAmount(const std::vector<Bounds>& bounds, std::size_t tank,
                      Span Bounds::*share) const;
    std::vector<std::size_t> tanksByOwnNumbers() const;
    std::array<std::optional<double>, shareCount> standingShares(const Tank& tank) const;
    std::vector<Term> equationOf(std::size_t tank, std::size_t share) const;
    std::array<double, shareCount> roundingOf(const Tank& tank) const;
    double throughputOf(const Tank& tank) const;
    double amountAt(const Flow& flow, double rate) const;
    double askOf(const Flow& flow) const;
    Ration rationAt(std::optional<std::size_t> tank) const;
    double rationed(std::size_t flow) const;
    double carried(std::size_t flow) const;
    Ration workOutRation(const Tank& tank) const;
    Turnover turnoverOf(const Tank& tank) const;
    std::vector<std::size_t> andNeighbours(const std::vector<std::size_t>& tanks) const;
    Forcing forcingOf(std::size_t flow) const;
    double amountAfter(const Tank& tank) const;

    const std::vector<Flow>& flows_;
    double dt_;
    std::vector<Tank> tanks_;
    std::vector<double> asks_;
};

Network::Network(const std::vector<Stock>& stocks, const std::vector<Flow>& flows, double dt)
    : flows_(flows), dt_(dt) {
    for (const Stock& stock : stocks)
        tanks_.push_back({stock});
    for (std::size_t i = 0; i < flows.size(); ++i) {
        if (flows[i].source)
            tanks_[*flows[i].source].outflows.push_back(i);
        if (flows[i].sink)
            tanks_[*flows[i].sink].inflows.push_back(i);
    }
    for (Tank& tank : tanks_) {
        Sum desired;
        for (const std::size_t i : tank.outflows)
            desired.add(amountAt(flows[i], flows[i].desired));
        if (const double demand = desired.total(); !tank.canGoNegative && demand >= 0)
            tank.demand = demand;
    }
    for (const Flow& flow : flows)
        asks_.push_back(askOf(flow));
}

double Network::amountAt(const Flow& flow, double rate) const {
    return rate > 0 || (rate < 0 && flow.canGoNegative) ? rate * dt_ : 0;
}

// The rate that a rationed pipe shows is that of the step before, so its source asks afresh.
double Network::askOf(const Flow& flow) const {
    const Tank* source = flow.source ? &tanks_[*flow.source] : nullptr;
    const bool asksAfresh =
        source && !source->canGoNegative && (source->demand || !flow.forcedNegative);
    return amountAt(flow, asksAfresh ? flow.desired : flow.rate);
}

Ration Network::rationAt(std::optional<std::size_t> tank) const {
    return tank ? tanks_[*tank].ration : Ration{};
}

double Network::rationed(std::size_t flow) const {
    return scaled(asks_[flow], rationAt(flows_[flow].source).ratio);
}

double Network::carried(std::size_t flow) const {
    return scaled(rationed(flow), asks_[flow] > 0 ? rationAt(flows_[flow].source).forward
                                                  : rationAt(flows_[flow].sink).backward);
}

// What is drawn back through the inflows is served before the outflows.
// What a container has and is asked for, at the ratio that `ratioFor` gives it from what it has
// before its outflows: what is drawn back through its inflows, what it has once that is served, and
// what leaves through its outflows and what comes back through them.
template <class RatioFor>
Network::Balance Network::balanceOf(const Tank& tank, RatioFor ratioFor) const {
    Sum arriving;
    Sum drawnBack;
    for (const std::size_t i : tank.inflows)
        asks_[i] > 0 ? arriving.add(carried(i)) : drawnBack.add(-rationed(i));
    Balance balance;
    balance.drawn = drawnBack.total();
    balance.available = tank.amount + (arriving.total() - balance.drawn);
    balance.ratio = ratioFor(balance.available);
    Sum leaving;
    for (const std::size_t i : tank.outflows) {
        const double amount = scaled(asks_[i], balance.ratio);
        if (amount > 0)
            leaving.add(amount);
        else
            arriving.add(scaled(-amount, rationAt(flows_[i].sink).backward));
    }
    balance.supply = tank.amount + arriving.total();
    balance.leaving = leaving.total();
    return balance;
}

Ration Network::workOutRation(const Tank& tank) const {
    if (tank.canGoNegative)
        return {};
    const Balance balance = balanceOf(tank, [&tank](double available) {
        return tank.demand ? rationingRatio(available, *tank.demand) : Ration{}.ratio;
    });
    return {.ratio = balance.ratio,
            .forward = cover(std::max(balance.supply - balance.drawn, 0.0), balance.leaving),
            .backward = cover(balance.supply, balance.drawn)};
}

// Starts from "everything flows" and works out each round from the last alone, so that no container
// comes before another.
bool Network::settleRations() {
    std::vector<std::size_t> due(tanks_.size());
    std::iota(due.begin(), due.end(), 0);
    for (std::size_t round = 0; round < tanks_.size() + roundsForRings && !due.empty(); ++round) {
        std::vector<std::size_t> changed;
        std::vector<Ration> rations;
        for (const std::size_t i : due) {
            if (const Ration ration = workOutRation(tanks_[i]); ration != tanks_[i].ration) {
                changed.push_back(i);
                rations.push_back(ration);
            }
        }
        for (std::size_t k = 0; k < changed.size(); ++k)
            tanks_[changed[k]].ration = rations[k];
        due = andNeighbours(changed);
    }
    return due.empty();
}

// The shares of a container's ration at the rations as they stand: the number that each stands on
// (a hundredth, 1 or 0), or none where it is the exact quotient of others, and moves with them.
std::array<std::optional<double>, shareCount> Network::standingShares(const Tank& tank) const {
    if (tank.canGoNegative)
        return {1.0, 1.0, 1.0};
    const Balance balance = balanceOf(tank, [&tank](double) { return tank.ration.ratio; });
    const auto standingCover = [](double part, double whole) -> std::optional<double> {
        if (part > 0 && part < whole * (1 - roundingNoise))
            return std::nullopt;
        return cover(part, whole);
    };
    std::optional<double> ratio = 1.0;
    if (tank.demand) {
        ratio = isExactRatio(balance.available, *tank.demand)
                    ? std::nullopt
                    : std::optional(rationingRatio(balance.available, *tank.demand));
    }
    return {ratio, standingCover(std::max(balance.supply - balance.drawn, 0.0), balance.leaving),
            standingCover(balance.supply, balance.drawn)};
}

// The share's rule as an equation whose terms add up to 0: the share times what it divides, less
// what covers it.
std::vector<Term> Network::equationOf(std::size_t t, std::size_t share) const {
    const Tank& tank = tanks_[t];
    const auto at = [](std::optional<std::size_t> tank, std::size_t share) {
        return tank ? shareCount * *tank + share : whole;
    };
    const std::size_t self = shareCount * t + share;
    std::vector<Term> terms{{-tank.amount, whole, whole}};
    const bool countsDrawn = share != backwardShare;
    for (const std::size_t i : tank.inflows) {
        const std::optional<std::size_t> source = flows_[i].source;
        if (asks_[i] > 0)
            terms.push_back({-asks_[i], at(source, ratioShare), at(source, forwardShare)});
        else if (share == backwardShare)
            terms.push_back({-asks_[i], self, at(source, ratioShare)});
        else if (countsDrawn)
            terms.push_back({-asks_[i], at(source, ratioShare), whole});
    }
    if (share == ratioShare)
        terms.push_back({*tank.demand, self, whole});
    for (const std::size_t i : tank.outflows) {
        if (share == ratioShare)
            break;
        if (asks_[i] > 0 && share == forwardShare)
            terms.push_back({asks_[i], self, at(t, ratioShare)});
        else if (asks_[i] < 0)
            terms.push_back({asks_[i], at(t, ratioShare), at(flows_[i].sink, backwardShare)});
    }
    return terms;
}

// All that a container holds and that its pipes ask to carry, whichever way: what the rounding of
// its books is a share of.
double Network::throughputOf(const Tank& tank) const {
    double turnover = std::abs(tank.amount);
    for (const std::size_t i : tank.inflows)
        turnover += std::abs(asks_[i]);
    for (const std::size_t i : tank.outflows)
        turnover += std::abs(asks_[i]);
    return turnover;
}

// How far a container's shares may lie from what the rule makes of them by rounding alone: a share
// is one amount over another, and the first is what is left of all that flows in and out, which
// may be far more than what is left.
std::array<double, shareCount> Network::roundingOf(const Tank& tank) const {
    const double turnover = throughputOf(tank);
    if (tank.canGoNegative || !std::isfinite(turnover))
        return {};
    const Balance balance = balanceOf(tank, [&tank](double) { return tank.ration.ratio; });
    const auto over = [noise = turnover * roundingNoise](double whole) {
        return whole > 0 ? noise / whole : 0;
    };
    return {tank.demand ? over(*tank.demand) : 0, over(balance.leaving), over(balance.drawn)};
}

// Where shares are exact in a ring, each follows from the others, and they all come out of one
// set of equations, which is solved at once however slowly rounds would come near its answer. The
// equations are linear where a term holds one unknown share; where it holds two, they are solved
// again about each answer until it stands still. A share that the answer takes to a hundredth, 1 or
// 0 then stands on that, and all is solved again, until the answer holds by the rules for every
// container. The equations are taken in an order that the containers' own numbers decide, so that
// the order of the lists makes no difference.
bool Network::solveRations() {
    return solveRations(std::vector<bool>(tanks_.size(), true));
}

bool Network::solveRations(const std::vector<bool>& solved, bool toRounding) {
    std::set<std::vector<double>> tried;
    while (true) {
        std::vector<std::size_t> unknowns;
        std::vector<std::vector<Term>> equations;
        std::vector<double> shares;
        std::vector<double> posed;
        for (std::size_t t = 0; t < tanks_.size(); ++t) {
            const Ration& ration = tanks_[t].ration;
            const std::array<std::optional<double>, shareCount> standing =
                solved[t] ? standingShares(tanks_[t])
                          : std::array<std::optional<double>, shareCount>{
                                ration.ratio, ration.forward, ration.backward};
            for (const double share : {ration.ratio, ration.forward, ration.backward}) {
                const std::size_t place = shares.size();
                if (const std::optional<double> value = standing[place % shareCount]) {
                    shares.push_back(*value);
                    posed.push_back(*value);
                } else {
                    unknowns.push_back(place);
                    equations.push_back(equationOf(t, place % shareCount));
                    shares.push_back(share);
                    posed.push_back(-1);
                }
            }
        }
        // Shares that stand on their own take a hundredth, 1 or 0, so there are only so many ways
        // to pose the equations, and posed once more they would give the same answer.
        if (!tried.insert(std::move(posed)).second || !solveShares(unknowns, equations, shares))
            return false;
        for (std::size_t t = 0; t < tanks_.size(); ++t)
            tanks_[t].ration = {shares[shareCount * t + ratioShare],
                                shares[shareCount * t + forwardShare],
                                shares[shareCount * t + backwardShare]};

        // The unknowns keep their answer where the rule agrees with it to rounding.
        std::vector<bool> isUnknown(shares.size());
        for (const std::size_t u : unknowns)
            isUnknown[u] = true;
        bool holds = true;
        std::vector<double> next;
        for (std::size_t t = 0; t < tanks_.size(); ++t) {
            const Ration ration = solved[t] ? workOutRation(tanks_[t]) : tanks_[t].ration;
            const std::array<double, shareCount> rounding =
                toRounding ? roundingOf(tanks_[t]) : std::array<double, shareCount>{};
            for (const auto& [share, value] :
                 {std::pair(ratioShare, ration.ratio), std::pair(forwardShare, ration.forward),
                  std::pair(backwardShare, ration.backward)}) {
                const double answer = shares[shareCount * t + share];
                const bool agrees = isUnknown[shareCount * t + share]
                                        ? std::abs(value - answer) <=
                                              std::max(answer * solvingNoise, rounding[share])
                                        : value == answer;
                holds = holds && agrees;
                next.push_back(agrees ? answer : value);
            }
        }
        if (holds)
            return true;
        for (std::size_t t = 0; t < tanks_.size(); ++t)
            tanks_[t].ration = {next[shareCount * t + ratioShare],
                                next[shareCount * t + forwardShare],
                                next[shareCount * t + backwardShare]};
    }
}

// A share that is lowered step by step: a cut goes first to the exact share that the books of the
// moment give, and then, like a ratio, a hundredth at a time.
class Lowering {
public:
    double value() const { return exact_ ? *exact_ : hundredths_ / 100.0; }

    // Tells whether the share went down.
    bool lower(std::optional<double> exact) {
        if (!(value() > 0))
            return false;
        if (exact && !exactTaken_) {
            exactTaken_ = true;
            if (*exact < value()) {
                exact_ = exact;
                return true;
            }
        }
        hundredths_ = exact_ ? static_cast<int>(std::ceil(*exact_ * 100)) - 1 : hundredths_ - 1;
        hundredths_ = std::max(hundredths_, 0);
        exact_.reset();
        return true;
    }

private:
    int hundredths_ = 100;
    std::optional<double> exact_;
    bool exactTaken_ = false;
};

// Where flows run backwards, a container's ration can lower its own supply, and the rule may have
// no answer: a pipe that draws back into the container that feeds it, say, overdraws at one ratio
// and takes less than half a hundredth at the next. There every share starts whole, and round by
// round each container that gives more than it has lowers one of its shares, all at once: first
// its ratio, a hundredth at a time, then the cut of what leaves it, then the cut of what is drawn
// back from it, which is served first. A share that is 0 lowers no further and a container whose
// shares are all 0 gives nothing, so the rounds end, at the first shares with which no container
// gives more than it has.
void Network::lowerRations() {
    std::vector<std::array<Lowering, shareCount>> lowerings(tanks_.size());
    for (Tank& tank : tanks_)
        tank.ration = {};
    while (true) {
        std::vector<std::pair<std::size_t, Ration>> cuts;
        for (std::size_t t = 0; t < tanks_.size(); ++t) {
            const Tank& tank = tanks_[t];
            const auto [in, out] = turnoverOf(tank);
            if (tank.canGoNegative || cover(tank.amount + in, out) == 1)
                continue;
            const Ration exact = workOutRation(tank);
            std::array<Lowering, shareCount>& shares = lowerings[t];
            const bool lowered = (tank.demand && shares[ratioShare].lower(std::nullopt)) ||
                                 shares[forwardShare].lower(exact.forward) ||
                                 shares[backwardShare].lower(exact.backward);
            if (lowered) {
                cuts.emplace_back(t,
                                  Ration{shares[ratioShare].value(), shares[forwardShare].value(),
                                         shares[backwardShare].value()});
            }
        }
        if (cuts.empty())
            return;
        for (const auto& [t, ration] : cuts)
            tanks_[t].ration = ration;
    }
}

// Shares with which no container is overdrawn may lie next to an answer of the rule that rounds
// from everything flowing never reached: rounds from them find it where it is. Where they don't
// settle, the lowered shares are put back.
bool Network::settleFromLowered() {
    std::vector<Ration> lowered;
    for (const Tank& tank : tanks_)
        lowered.push_back(tank.ration);
    if (settleRations())
        return true;
    for (std::size_t t = 0; t < tanks_.size(); ++t)
        tanks_[t].ration = lowered[t];
    return false;
}

// Shares closer than this to each other are told apart by rounding alone.
constexpr double boundsNoise = 1e-12;
// Bounds this narrow on every share hold no answer that solving from within them misses.
constexpr double searchedWidth = 1e-12;
// Where in bounds solving starts from, as shares of the way from their least to their greatest: of
// the ratios and what leaves, and of the cuts of what is drawn back. Solving comes near an answer
// from well away from it, so it starts from every bounds, however wide, before they are parted:
// from their middle, from both ends, and from the ends where the ratios and the cuts part ways,
// since what a container gives grows with the ratios of the others and falls with what they draw
// back.
constexpr std::array solvingStarts{std::pair(0.5, 0.5), std::pair(0.0, 0.0), std::pair(1.0, 1.0),
                                   std::pair(0.0, 1.0), std::pair(1.0, 0.0)};
// The bounds that a search that cuts back may look at, and again where it looks once more, before
// the lowered shares stand: a search that long would hold up the run.
constexpr std::size_t searchedBounds = 2000;
// Narrowing by turns alone decides most networks within a few bounds and finds what answers it
// finds within a few hundred, at little cost for each; where it has not decided within these, the
// search starts again and also cuts back.
constexpr std::size_t boundsBeforeCuts = 700;
// Narrowing bounds by turns comes near their answer slowly in a ring: where a round takes less than
// this share of the widest, halving does the rest.
constexpr double slowNarrowing = 0.01;
constexpr std::size_t narrowingRounds = 100;
// The least share of what goes round a ring that its containers must lose for its greatest shares
// to be solved for.
constexpr double leastLoss = 1e-6;
constexpr std::array shares{&Bounds::ratio, &Bounds::leaving, &Bounds::backward};

// The ratios that the rule gives where what a container has over what it is asked for lies between
// `low` and `high`: a hundredth where it lies at or above it by less than half a hundredth, and
// the exact quotient in the half below, where the hundredth would overdraw.
std::vector<Span> ratiosFor(double low, double high) {
    std::vector<Span> pieces;
    if (low < 0.005 + boundsNoise)
        pieces.push_back({0, 0});
    // Only the hundredths next to the quotients can give one of them.
    const int least = static_cast<int>(std::clamp(std::floor(100 * low) - 1, 1.0, 100.0));
    const int most = static_cast<int>(std::clamp(std::ceil(100 * high) + 1, 1.0, 100.0));
    for (int hundredths = least; hundredths <= most; ++hundredths) {
        const double below = (hundredths - 0.5) / 100;
        const double at = hundredths / 100.0;
        const double above =
            hundredths == 100 ? std::numeric_limits<double>::infinity() : (hundredths + 0.5) / 100;
        if (const Span exact{std::max(low, below), std::min(high, at)}; exact.low <= exact.high)
            pieces.push_back({exact.low - boundsNoise, exact.high + boundsNoise});
        if (high >= at - boundsNoise && low <= above + boundsNoise)
            pieces.push_back({at - boundsNoise, at + boundsNoise});
    }
    return pieces;
}

// The parts of the pieces within a span, joined where they touch.
std::vector<Span> within(const std::vector<Span>& pieces, Span span) {
    std::vector<Span> parts;
    for (const Span& piece : pieces) {
        const Span part{std::max(piece.low, span.low), std::min(piece.high, span.high)};
        if (part.low > part.high)
            continue;
        if (!parts.empty() && part.low <= parts.back().high)
            parts.back().high = std::max(parts.back().high, part.high);
        else
            parts.push_back(part);
    }
    return parts;
}

// A share of one container's, or what it leaves out, or none where it is whole.
struct Factor {
    std::optional<std::size_t> tank;
    Span Bounds::*share = &Bounds::ratio;
    bool isLeftOut = false;

    Span within(const std::vector<Bounds>& bounds) const {
        if (!tank)
            return {1, 1};
        const Span span = bounds[*tank].*share;
        return isLeftOut ? Span{1 - span.high, 1 - span.low} : span;
    }
};

// An amount times one or two shares: a term of what a container has.
struct Part {
    double amount;
    Factor first;
    Factor second;
};

// Memory that cutting back uses over and over, kept from one container and round to the next.
struct CutScratch {
    std::vector<Part> parts;
    std::vector<Span> reach;
    Sum least;
    Sum most;
    Sum amount;
};

// Where the terms of what a container has must add up to within `need`, each term lies within
// `need` less what the others can come to, and so does each of its shares: bounds that the rule
// draws back from a container's own share to the shares that make what it has. A container that
// draws itself back through a pipe of its own learns so much of its ratio at once. `cut` gets the
// shares' bounds, by container, where they are narrower than it holds. Tells whether the terms can
// add up to within `need` at all.
bool cutBack(const std::vector<Part>& parts, double constant, Span need, double noise,
             const std::vector<Bounds>& bounds, const std::vector<bool>& narrowed,
             std::vector<Bounds>& cut, CutScratch& scratch) {
    const auto spanOf = [&bounds](const Factor& factor) { return factor.within(bounds); };
    std::vector<Span>& reach = scratch.reach;
    reach.clear();
    for (const auto& [amount, first, second] : parts) {
        const Span one = spanOf(first);
        const Span other = spanOf(second);
        const double least = scaled(scaled(amount, one.low), other.low);
        const double most = scaled(scaled(amount, one.high), other.high);
        if (!std::isfinite(least) || !std::isfinite(most))
            return true;
        reach.push_back(amount > 0 ? Span{least, most} : Span{most, least});
    }
    const auto narrowTo = [&](const Factor& factor, double low, double high) {
        if (!factor.tank || !narrowed[*factor.tank])
            return;
        Span& span = cut[*factor.tank].*factor.share;
        const Span within = factor.isLeftOut ? Span{1 - high, 1 - low} : Span{low, high};
        span = {std::max(span.low, within.low - boundsNoise),
                std::min(span.high, within.high + boundsNoise)};
    };
    // What all the terms come to, less each one in turn: the rounding of the difference lies
    // well within the noise, which is that of all that flows.
    Sum& allLeast = scratch.least;
    Sum& allMost = scratch.most;
    allLeast.clear();
    allMost.clear();
    allLeast.add(constant);
    allMost.add(constant);
    for (const Span& span : reach) {
        allLeast.add(span.low);
        allMost.add(span.high);
    }
    const double least = allLeast.total();
    const double most = allMost.total();
    if (most < need.low - noise || least > need.high + noise)
        return false;
    for (std::size_t j = 0; j < parts.size(); ++j) {
        const double low = (need.low - (most - reach[j].high) - noise) / parts[j].amount;
        const double high = (need.high - (least - reach[j].low) + noise) / parts[j].amount;
        // What the term's shares multiply to.
        const Span product = parts[j].amount > 0 ? Span{low, high} : Span{high, low};
        if (std::isnan(product.low) || std::isnan(product.high))
            continue;
        const Span one = spanOf(parts[j].first);
        const Span other = spanOf(parts[j].second);
        const auto over = [](double value, double by) {
            return by > 0 ? value / by : std::numeric_limits<double>::infinity();
        };
        narrowTo(parts[j].first, other.high > 0 ? product.low / other.high : 0,
                 over(product.high, other.low));
        narrowTo(parts[j].second, one.high > 0 ? product.low / one.high : 0,
                 over(product.high, one.low));
    }
    return true;
}

// Each container's shares lie within what the rule makes of the bounds on the others, and bounds
// are narrowed to that, round after round, since an answer of the rule lies within them both. The
// rule gives a container more the more flows in to it and the less is drawn back from it, so the
// least and the greatest of what it can give follow from the bounds' ends. The ratios that it can
// give lie apart where its hundredths jump: `parted` gets the pieces, by container, where they do.
// Only the containers in the part are narrowed; `order` holds them, as their own numbers order
// them. Tells whether any room is left.
bool Network::narrow(std::vector<Bounds>& bounds, std::vector<std::vector<Span>>& parted,
                     const std::vector<bool>& inPart, const std::vector<std::size_t>& order,
                     bool cutsBack) const {
    const auto ratioOf = [&](std::optional<std::size_t> tank) {
        return tank ? bounds[*tank].ratio : Span{1, 1};
    };
    const auto leavingOf = [&](std::optional<std::size_t> tank) {
        return tank ? bounds[*tank].leaving : Span{1, 1};
    };
    const auto backwardOf = [&](std::optional<std::size_t> tank) {
        return tank ? bounds[*tank].backward : Span{1, 1};
    };
    // The least and the greatest of an amount times a share, kept from one container to the next.
    struct Reach {
        Sum least;
        Sum most;

        void add(double amount, Span share) {
            least.add(scaled(amount, share.low));
            most.add(scaled(amount, share.high));
        }
        Span total() {
            const Span span{least.total(), most.total()};
            least.clear();
            most.clear();
            return span;
        }
    };
    Reach arriving;
    Reach drawn;
    Reach returns;
    Sum asked;
    CutScratch scratch;
    std::vector<bool> narrowable(tanks_.size());
    for (std::size_t t = 0; t < tanks_.size(); ++t)
        narrowable[t] = inPart[t] && !tanks_[t].canGoNegative;
    std::vector<Bounds> cut;
    for (std::size_t round = 0; round < narrowingRounds; ++round) {
        parted.assign(tanks_.size(), {});
        std::vector<Bounds> narrowed = bounds;
        cut.assign(cutsBack ? tanks_.size() : 0, {});
        for (std::size_t t = 0; t < tanks_.size(); ++t) {
            const Tank& tank = tanks_[t];
            if (!narrowable[t])
                continue;
            const Span ratio = bounds[t].ratio;
            double turnover = tank.amount;
            for (const std::size_t i : tank.inflows) {
                const std::optional<std::size_t> source = flows_[i].source;
                if (asks_[i] > 0)
                    arriving.add(asks_[i], leavingOf(source));
                else
                    drawn.add(-asks_[i], ratioOf(source));
                turnover += std::abs(asks_[i]);
            }
            for (const std::size_t i : tank.outflows) {
                if (asks_[i] > 0) {
                    asked.add(asks_[i]);
                } else {
                    const Span back = backwardOf(flows_[i].sink);
                    returns.add(-asks_[i], {ratio.low * back.low, ratio.high * back.high});
                }
                turnover += std::abs(asks_[i]);
            }
            const double noise = turnover * roundingNoise;
            const auto [drawnLeast, drawnMost] = drawn.total();
            const Span came = arriving.total();
            const Span back = returns.total();
            const double ask = asked.total();
            asked.clear();
            const double availableLeast = tank.amount + came.low - drawnMost - noise;
            const double availableMost = tank.amount + came.high - drawnLeast + noise;
            const double leftLeast = availableLeast + back.low;
            const double leftMost = availableMost + back.high;
            if (!std::isfinite(leftLeast) || !std::isfinite(leftMost))
                continue;

            Bounds& next = narrowed[t];
            if (tank.demand) {
                std::vector<Span> ratios;
                if (*tank.demand > 0) {
                    ratios = ratiosFor(availableLeast / *tank.demand, availableMost / *tank.demand);
                } else {
                    if (availableLeast < 0)
                        ratios.push_back({0, 0});
                    if (availableMost >= 0)
                        ratios.push_back({1, 1});
                }
                const std::vector<Span> parts = within(ratios, ratio);
                if (parts.empty())
                    return false;
                next.ratio = {parts.front().low, parts.back().high};
                if (parts.size() > 1)
                    parted[t] = parts;
            }
            const Span leaving = next.ratio;
            if (ask > 0) {
                next.leaving = {
                    std::min(leaving.low, std::max(leftLeast, 0.0) / ask - boundsNoise),
                    std::min(leaving.high, std::max(leftMost, 0.0) / ask + boundsNoise)};
            } else {
                next.leaving = leaving;
            }
            const double suppliedLeast = std::max(leftLeast + drawnMost, 0.0);
            const double suppliedMost = leftMost + drawnLeast;
            next.backward = {drawnMost > 0 ? cover(suppliedLeast, drawnMost) - boundsNoise : 1,
                             drawnLeast > 0 ? cover(suppliedMost, drawnLeast) + boundsNoise : 1};
            for (const auto& [span, old] : {std::pair(&next.leaving, bounds[t].leaving),
                                            std::pair(&next.backward, bounds[t].backward)}) {
                *span = {std::max(span->low, old.low), std::min(span->high, old.high)};
                if (span->low > span->high)
                    return false;
            }

            if (cutsBack)
                cutBack(t, bounds, narrowable, noise, ask, cut, scratch);
        }
        for (std::size_t t = 0; t < tanks_.size(); ++t) {
            if (!cutsBack || !narrowable[t])
                continue;
            for (Span Bounds::*share : shares) {
                Span& span = narrowed[t].*share;
                span = {std::max(span.low, (cut[t].*share).low),
                        std::min(span.high, (cut[t].*share).high)};
                if (span.low > span.high)
                    return false;
            }
            if (!parted[t].empty()) {
                parted[t] = within(parted[t], narrowed[t].ratio);
                if (parted[t].size() < 2)
                    parted[t].clear();
            }
        }
        double moved = 0;
        double widest = 0;
        for (std::size_t t = 0; t < tanks_.size(); ++t) {
            if (!inPart[t])
                continue;
            for (Span Bounds::*share : shares) {
                const Span before = bounds[t].*share;
                const Span after = narrowed[t].*share;
                moved = std::max({moved, after.low - before.low, before.high - after.high});
                widest = std::max(widest, after.width());
            }
        }
        bounds = std::move(narrowed);
        if (!(moved > widest * slowNarrowing) &&
            !(cutsBack && boundRings(bounds, order, widest * slowNarrowing)))
            return true;
    }
    return true;
}

// Round a ring whose containers pass on nearly all that they get, or a container that feeds
// itself nearly all that it asks for, each round of narrowing lowers the greatest ratios by a hair,
// and halving can't close them either. A container's ratio is no more than what it has over what
// it is asked for, and what it has grows with what the others let leave, so the greatest shares
// that leave the containers of the part obey a set of linear inequalities at once, the others'
// shares standing at their bounds' ends: x <= A x + c, with A and c not negative. Where the ring
// loses some of what goes round (every pivot of 1 - A comes out above 0 in elimination), every
// answer lies at or below the solution of x = A x + c, however slowly rounds would come down to
// it. Lowers the greatest ratios and leaving shares to it; tells whether any fell by more than
// `by`. `order` holds the part's containers, as their own numbers order them.
bool Network::boundRings(std::vector<Bounds>& bounds, const std::vector<std::size_t>& order,
                         double by) const {
    std::vector<std::size_t> ring;
    std::vector<std::size_t> placeOf(tanks_.size(), whole);
    for (const std::size_t t : order) {
        const Tank& tank = tanks_[t];
        if (!tank.canGoNegative && tank.demand && *tank.demand > 0 && bounds[t].leaving.high > 0) {
            placeOf[t] = ring.size();
            ring.push_back(t);
        }
    }
    const std::size_t size = ring.size();
    if (size == 0)
        return false;
    // Rows of what each container is asked for times its share, less what the others' shares
    // bring in, and what comes in besides, less the least that is drawn back.
    std::vector<std::vector<long double>> rows(size, std::vector<long double>(size + 1));
    for (std::size_t k = 0; k < size; ++k) {
        const Tank& tank = tanks_[ring[k]];
        std::vector<Sum> factors(size);
        Sum besides;
        besides.add(tank.amount);
        for (const std::size_t i : tank.inflows) {
            const std::optional<std::size_t> source = flows_[i].source;
            if (asks_[i] > 0 && source && placeOf[*source] != whole)
                factors[placeOf[*source]].add(asks_[i]);
            else if (asks_[i] > 0)
                besides.add(scaled(asks_[i], source ? bounds[*source].leaving.high : 1));
            else if (asks_[i] < 0)
                besides.add(scaled(asks_[i], source ? bounds[*source].ratio.low : 1));
        }
        besides.add(throughputOf(tank) * roundingNoise);
        for (std::size_t j = 0; j < size; ++j)
            rows[k][j] = -static_cast<long double>(factors[j].total());
        // A ratio may lie above what is had over what is asked by rounding, and a solved one by
        // as much as it may differ from the rule; what is had may be less than nothing, where the
        // ratio is 0.
        rows[k][k] += *tank.demand * (1 - solvingNoise);
        rows[k][size] = std::max(besides.total(), 0.0);
        if (!std::isfinite(static_cast<double>(rows[k][size])) ||
            !std::isfinite(static_cast<double>(rows[k][k])))
            return false;
    }
    // Unswapped, so that every pivot of 1 - A is seen; closer to a ring that loses nothing, the
    // rounding of the solution would matter.
    std::vector<std::size_t> columns(size);
    std::iota(columns.begin(), columns.end(), 0);
    const std::optional<std::vector<long double>> solution =
        solveLinear(std::move(rows), columns, [&](std::size_t k, long double pivot) {
            return pivot > *tanks_[ring[k]].demand * leastLoss;
        });
    if (!solution)
        return false;
    const std::vector<long double>& most = *solution;
    for (const long double share : most) {
        if (!std::isfinite(static_cast<double>(share)))
            return false;
    }
    bool lowered = false;
    for (std::size_t k = 0; k < size; ++k) {
        const double high =
            static_cast<double>(most[k] + std::abs(most[k]) * solvingNoise) + boundsNoise;
        Bounds& own = bounds[ring[k]];
        lowered = lowered || high < own.ratio.high - by;
        own.ratio.high = std::min(own.ratio.high, high);
        own.leaving.high = std::min(own.leaving.high, high);
    }
    return lowered;
}

// The most that the terms can come to, less those with the given share, and the amount that
// multiplies that share alone.
std::pair<double, double> mostBesides(const std::vector<Part>& parts, double constant,
                                      const Factor& left, const std::vector<Bounds>& bounds,
                                      CutScratch& scratch) {
    const auto spanOf = [&bounds](const Factor& factor) { return factor.within(bounds); };
    Sum& most = scratch.most;
    Sum& amount = scratch.amount;
    most.clear();
    amount.clear();
    most.add(constant);
    for (const auto& [part, first, second] : parts) {
        if (first.tank == left.tank && first.share == left.share && !first.isLeftOut &&
            !second.tank) {
            amount.add(part);
            continue;
        }
        const Span one = spanOf(first);
        const Span other = spanOf(second);
        most.add(part > 0 ? scaled(scaled(part, one.high), other.high)
                          : scaled(scaled(part, one.low), other.low));
    }
    return {most.total(), amount.total()};
}

// Narrows, from the bounds on one container's shares, the bounds on the shares that make what it
// has, its own among them: its ratio bounds what it has before its outflows, the share of what
// leaves bounds what is left once what comes back through them is in, and the cut of what is
// drawn back bounds how much of what is drawn its supply covers. `ask` is what its outflows ask
// for, and `cut` gets the bounds.
void Network::cutBack(std::size_t t, const std::vector<Bounds>& bounds,
                      const std::vector<bool>& narrowable, double noise, double ask,
                      std::vector<Bounds>& cut, CutScratch& scratch) const {
    const Tank& tank = tanks_[t];
    bool holds = true;
    // What comes back through its outflows from the containers that they draw from.
    const auto addReturns = [&](std::vector<Part>& into) {
        for (const std::size_t i : tank.outflows) {
            if (asks_[i] < 0 && flows_[i].sink != t)
                into.push_back(
                    {-asks_[i], {t, &Bounds::ratio}, {flows_[i].sink, &Bounds::backward}});
        }
    };
    // What it has before its outflows, and what is left once what comes back through them is in.
    std::vector<Part>& parts = scratch.parts;
    parts.clear();
    for (const std::size_t i : tank.inflows) {
        const std::optional<std::size_t> source = flows_[i].source;
        if (asks_[i] > 0)
            parts.push_back({asks_[i], {source, &Bounds::leaving}, {}});
        else if (asks_[i] < 0)
            parts.push_back({asks_[i], {source, &Bounds::ratio}, {}});
    }
    const Span own = bounds[t].ratio;
    if (tank.demand && own.width() < 1) {
        const double demand = *tank.demand;
        Span need{-std::numeric_limits<double>::infinity(),
                  std::numeric_limits<double>::infinity()};
        if (demand > 0) {
            if (own.low > 0)
                need.low = own.low * demand * (1 - boundsNoise);
            if (own.high < 1)
                need.high = (own.high + 0.005) * demand * (1 + boundsNoise);
        } else {
            (own.low > 0 ? need.low : need.high) = 0;
        }
        holds = quibra::cutBack(parts, tank.amount, need, noise, bounds, narrowable, cut, scratch);
        // What a container feeds itself leaves at no more than its ratio, so a ratio above 0,
        // which it has at most, is covered by the rest at most.
        const auto [rest, fed] =
            mostBesides(parts, tank.amount, {t, &Bounds::leaving}, bounds, scratch);
        if (fed > 0 && narrowable[t] && std::isfinite(rest)) {
            const double over = demand - fed;
            const double most = rest + noise;
            if (over > 0)
                cut[t].ratio.high =
                    std::min(cut[t].ratio.high, std::max(most / over, 0.0) + boundsNoise);
            else if (over == 0 && most < 0)
                cut[t].ratio.high = std::min(cut[t].ratio.high, 0.0);
        }
    }
    if (ask > 0) {
        // What a pipe from the container into itself draws back, all but the cut of it comes
        // straight back.
        for (Part& part : parts) {
            if (part.amount < 0 && part.first.tank == t)
                part.second = {t, &Bounds::backward, true};
        }
        addReturns(parts);
        // Less leaves only where less is left, and all that is left leaves where less than the
        // ratio does.
        const Span leaves = bounds[t].leaving;
        Span need{-std::numeric_limits<double>::infinity(),
                  std::numeric_limits<double>::infinity()};
        if (leaves.low > 0)
            need.low = ask * leaves.low;
        if (leaves.high < own.low - boundsNoise)
            need.high = ask * leaves.high;
        if (std::isfinite(need.low) || std::isfinite(need.high))
            holds = holds && quibra::cutBack(parts, tank.amount, need, noise, bounds, narrowable,
                                             cut, scratch);
        // What leaves is no more than what is left, and what the container feeds itself comes
        // out of both.
        const auto [rest, fed] =
            mostBesides(parts, tank.amount, {t, &Bounds::leaving}, bounds, scratch);
        if (narrowable[t] && std::isfinite(rest)) {
            const double over = ask - fed;
            const double most = std::max(rest + noise, 0.0);
            if (over > 0)
                cut[t].leaving.high = std::min(cut[t].leaving.high, most / over + boundsNoise);
            else if (most == 0)
                cut[t].leaving.high = std::min(cut[t].leaving.high, 0.0);
        }
    }

    // What is drawn back through a pipe from the container into itself comes straight back, so
    // the cut of what is drawn back is what the rest that it gets covers of the rest that is
    // drawn: the container's supply never falls short of the cut times what is drawn, and where
    // the cut is less than whole, it comes to just that.
    std::vector<Part>& covering = parts;
    covering.clear();
    for (const std::size_t i : tank.inflows) {
        const std::optional<std::size_t> source = flows_[i].source;
        if (asks_[i] > 0)
            covering.push_back({asks_[i], {source, &Bounds::leaving}, {}});
        else if (asks_[i] < 0 && source != t)
            covering.push_back({asks_[i], {source, &Bounds::ratio}, {t, &Bounds::backward}});
    }
    addReturns(covering);
    Span need{0, std::numeric_limits<double>::infinity()};
    if (bounds[t].backward.high < 1)
        need.high = 0;
    holds = holds &&
            quibra::cutBack(covering, tank.amount, need, noise, bounds, narrowable, cut, scratch);
    // Bounds with no room hold no answer.
    if (!holds)
        cut[t].ratio = {1, 0};
}

// How much of what flows a share's bounds leave open: their width times the amounts that the share
// lets through. Halving the share that leaves the most open narrows the others the most.
double Network::openAmount(const std::vector<Bounds>& bounds, std::size_t t,
                           Span Bounds::*share) const {
    const Tank& tank = tanks_[t];
    Sum amounts;
    if (share == &Bounds::backward) {
        for (const std::size_t i : tank.inflows) {
            if (asks_[i] < 0) {
                const std::optional<std::size_t> source = flows_[i].source;
                amounts.add(scaled(-asks_[i], source ? bounds[*source].ratio.high : 1));
            }
        }
    } else {
        for (const std::size_t i : tank.outflows) {
            if (share == &Bounds::ratio || asks_[i] > 0)
                amounts.add(std::abs(asks_[i]));
        }
    }
    return scaled(amounts.total(), (bounds[t].*share).width());
}

// The containers in an order that their own numbers decide, so that the order of the lists makes
// no difference to where a search looks first.
std::vector<std::size_t> Network::tanksByOwnNumbers() const {
    using Key = std::tuple<double, double, std::vector<double>, std::vector<double>>;
    std::vector<Key> keys;
    for (const Tank& tank : tanks_) {
        std::vector<double> in;
        std::vector<double> out;
        for (const std::size_t i : tank.inflows)
            in.push_back(asks_[i]);
        for (const std::size_t i : tank.outflows)
            out.push_back(asks_[i]);
        std::ranges::sort(in);
        std::ranges::sort(out);
        keys.emplace_back(tank.amount, tank.demand.value_or(-1), std::move(in), std::move(out));
    }
    std::vector<std::size_t> order(tanks_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order,
                             [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

// Searches each part of the network in turn. Tells whether it found the rations of them all.
bool Network::searchRations() {
    bool found = true;
    for (const std::vector<bool>& part : separateParts())
        found = searchPart(part) && found;
    return found;
}

// Containers that no pipe joins, or that only join through a pipe that asks for nothing or
// through a container that may go negative and so gives whatever is asked of it, share nothing of
// their rations: each part of the network is searched on its own, so that one part's bounds don't
// multiply another's.
std::vector<std::vector<bool>> Network::separateParts() const {
    std::vector<std::size_t> partOf(tanks_.size());
    std::iota(partOf.begin(), partOf.end(), 0);
    const auto root = [&partOf](std::size_t t) {
        while (partOf[t] != t)
            t = partOf[t] = partOf[partOf[t]];
        return t;
    };
    for (std::size_t i = 0; i < flows_.size(); ++i) {
        const Flow& flow = flows_[i];
        if (asks_[i] != 0 && flow.source && flow.sink && !tanks_[*flow.source].canGoNegative &&
            !tanks_[*flow.sink].canGoNegative)
            partOf[root(*flow.source)] = root(*flow.sink);
    }
    std::vector<std::vector<bool>> parts;
    std::vector<std::size_t> placeOf(tanks_.size(), whole);
    for (std::size_t t = 0; t < tanks_.size(); ++t) {
        if (tanks_[t].canGoNegative)
            continue;
        std::size_t& place = placeOf[root(t)];
        if (place == whole) {
            place = parts.size();
            parts.emplace_back(tanks_.size());
        }
        parts[place][t] = true;
    }
    return parts;
}

// Where a backward flow lets a ratio lower its own supply, rounds may go round an answer of the
// rule without coming near it (at 0.67 it asks for 0.74, at 0.68 for 0.65, and the answer is the
// exact 0.677), and solving from where they stopped may find none. Every answer lies within bounds
// on the shares that narrowing keeps, so the search narrows them, solves from points within them,
// and where that finds no answer halves the widest (or parts a ratio where its hundredths jump) and
// looks in each half in turn, the lesser first. Bounds with no room hold none. Narrowing by turns
// alone can't tell a container that draws millions back into itself from one that gives what it
// has, and halves such bounds for ever; where it has not decided within several hundred bounds, the
// search starts again and also cuts back from each container's shares to the shares that make what
// it has, halves the share that leaves the most of what flows open (those of a container that
// feeds itself all but a hair last), and takes an answer to the rounding of all that flows through
// a container. It first looks through the upstream of each container on its own, where the part
// may have no answer at all, and where it has not decided, it looks again with the ratio of every
// container that feeds itself all but a hair parted last. Tells whether it found one for the
// part's containers; where the rule has none, or none was found within so many bounds, the shares
// they started from are put back.
bool Network::searchPart(const std::vector<bool>& inPart) {
    std::vector<Ration> lowered;
    for (const Tank& tank : tanks_)
        lowered.push_back(tank.ration);
    std::size_t beforeCuts = boundsBeforeCuts;
    Outcome outcome = lookThrough(inPart, false, beforeCuts);
    // The looks at the upstreams and at the whole part that cut back share one guard.
    std::size_t left = searchedBounds;
    if (outcome == Outcome::undecided)
        outcome = lookUpstream(inPart, left);
    if (outcome == Outcome::undecided)
        outcome = lookThrough(inPart, true, left);
    // A container that feeds itself all but a hair takes nearly any hundredth as its ratio, and
    // where the ring that feeds it has answers at few of them, the search must part that ring
    // before those hundredths; where what it sends on moves that ring's ratios much, the search
    // parts it first to close the ring's bounds. Where the first order has not decided, the search
    // looks once more, through as many bounds, parting last every such container.
    if (outcome == Outcome::undecided) {
        left = searchedBounds;
        outcome = lookThrough(inPart, true, left, true);
    }
    if (outcome == Outcome::found)
        return true;
    for (std::size_t t = 0; t < tanks_.size(); ++t) {
        if (inPart[t])
            tanks_[t].ration = lowered[t];
    }
    return false;
}

Network::Outcome Network::lookThrough(const std::vector<bool>& inPart, bool cutsBack,
                                      std::size_t& left, bool whateverComesIn) {
    std::vector<std::size_t> order = tanksByOwnNumbers();
    std::erase_if(order, [&inPart](std::size_t t) { return !inPart[t]; });
    std::vector<Bounds> start(tanks_.size());
    for (std::size_t t = 0; t < tanks_.size(); ++t) {
        const Tank& tank = tanks_[t];
        if (tank.canGoNegative)
            start[t] = {{1, 1}, {1, 1}, {1, 1}};
        else if (!tank.demand)
            start[t].ratio = {1, 1};
    }
    // A container whose every outflow feeds itself moves nothing to the others by its ratio, and
    // may have an answer of its own at every hundredth (one that feeds itself all it asks for
    // does): parting it first would have the search show afresh, for each hundredth, that the
    // others have none. So may one whose ratio reads only what it feeds itself and what comes from
    // outside, where what its other outflows ask for, less what they draw back, is under half a
    // hundredth of all it asks for: a hundredth of its ratio moves the others by a hair. Where the
    // search looks again, so may one whose ratio reads other containers too.
    std::vector<bool> feedsItself(tanks_.size());
    for (const std::size_t t : order) {
        const Tank& tank = tanks_[t];
        const bool readsOnlyItself = std::ranges::all_of(tank.inflows, [&](std::size_t i) {
            return asks_[i] == 0 || !flows_[i].source || flows_[i].source == t;
        });
        bool feedsOnlyItself = true;
        Sum others;
        for (const std::size_t i : tank.outflows) {
            if (flows_[i].sink != t) {
                others.add(asks_[i]);
                feedsOnlyItself = feedsOnlyItself && asks_[i] == 0;
            }
        }
        feedsItself[t] = feedsOnlyItself || ((readsOnlyItself || whateverComesIn) && tank.demand &&
                                             std::abs(others.total()) < 0.005 * *tank.demand);
    }
    std::vector<std::vector<Bounds>> due{std::move(start)};
    std::size_t looked = 0;
    for (; looked < left && !due.empty(); ++looked) {
        std::vector<Bounds> bounds = std::move(due.back());
        due.pop_back();
        std::vector<std::vector<Span>> parted;
        if (!narrow(bounds, parted, inPart, order, cutsBack))
            continue;
        // Where it cuts back, the search parts the ratio of a container that feeds itself so,
        // or halves one of its shares, only where it can't part or halve another's.
        const auto comesFirst = [&](std::size_t t) { return !cutsBack || !feedsItself[t]; };
        auto split = std::ranges::find_if(
            order, [&](std::size_t t) { return !parted[t].empty() && comesFirst(t); });

        Span Bounds::*widest = &Bounds::ratio;
        std::size_t widestTank = order.front();
        std::tuple<bool, double, double> widestReach{false, -1, -1};
        double width = 0;
        for (const std::size_t t : order) {
            for (Span Bounds::*share : shares) {
                const double open = (bounds[t].*share).width();
                width = std::max(width, open);
                // Only where no ratio is parted does the share to halve matter.
                const double amount =
                    cutsBack && split == order.end() ? openAmount(bounds, t, share) : open;
                const bool halvesFirst = comesFirst(t) && open >= searchedWidth;
                if (const std::tuple reach{halvesFirst, amount, open}; reach > widestReach) {
                    widestReach = reach;
                    widest = share;
                    widestTank = t;
                }
            }
        }
        if (split == order.end() && !std::get<bool>(widestReach))
            split = std::ranges::find_if(order,
                                         [&parted](std::size_t t) { return !parted[t].empty(); });
        // Cuts leave few bounds that hold no answer unnoticed, and the middle of each is enough.
        const std::size_t starts = cutsBack && looked > 0 ? 1 : solvingStarts.size();
        for (const auto& [along, backAlong] : std::span(solvingStarts).first(starts)) {
            for (const std::size_t t : order) {
                const double ratio = bounds[t].ratio.at(along);
                const double leaving = bounds[t].leaving.at(along);
                tanks_[t].ration = {ratio, ratio > 0 ? std::min(leaving / ratio, 1.0) : 1,
                                    bounds[t].backward.at(backAlong)};
            }
            if (solveRations(inPart, cutsBack)) {
                left -= looked + 1;
                return Outcome::found;
            }
        }
        if (width < searchedWidth)
            continue;

        std::vector<Bounds> lesser = bounds;
        std::vector<Bounds> greater = std::move(bounds);
        if (split != order.end()) {
            const std::vector<Span>& pieces = parted[*split];
            const std::size_t half = pieces.size() / 2;
            lesser[*split].ratio = {pieces.front().low, pieces[half - 1].high};
            greater[*split].ratio = {pieces[half].low, pieces.back().high};
        } else {
            const double middle = (greater[widestTank].*widest).middle();
            (lesser[widestTank].*widest).high = middle;
            (greater[widestTank].*widest).low = middle;
        }
        due.push_back(std::move(greater));
        due.push_back(std::move(lesser));
    }
    left -= looked;
    return due.empty() ? Outcome::none : Outcome::undecided;
}

// The containers of the part whose shares a container's rule reads, and theirs in turn, itself
// among them: what comes in to it, what is drawn back from it, and what comes back through its
// outflows. Their rations are those of a network of their own, whatever the rest of the part does.
std::vector<bool> Network::upstreamOf(std::size_t t, const std::vector<bool>& inPart) const {
    std::vector<bool> upstream(tanks_.size());
    std::vector<std::size_t> due{t};
    upstream[t] = true;
    const auto reach = [&](std::optional<std::size_t> tank) {
        if (tank && inPart[*tank] && !upstream[*tank]) {
            upstream[*tank] = true;
            due.push_back(*tank);
        }
    };
    while (!due.empty()) {
        const Tank& tank = tanks_[due.back()];
        due.pop_back();
        for (const std::size_t i : tank.inflows) {
            if (asks_[i] != 0)
                reach(flows_[i].source);
        }
        for (const std::size_t i : tank.outflows) {
            if (asks_[i] < 0)
                reach(flows_[i].sink);
        }
    }
    return upstream;
}

// Where the rule has no answer for the upstream of one container, it has none for the part. A
// container that draws itself back with no answer is shown so in a few bounds on its own, while the
// search of the whole part may halve for ever the bounds of the containers downstream of it, whose
// bounds close slowly. Looks through each upstream that is less than the part, the smallest first;
// tells whether one of them has none.
Network::Outcome Network::lookUpstream(const std::vector<bool>& inPart, std::size_t& left) {
    std::vector<std::vector<bool>> upstreams;
    for (const std::size_t t : tanksByOwnNumbers()) {
        if (!inPart[t] || tanks_[t].canGoNegative)
            continue;
        std::vector<bool> upstream = upstreamOf(t, inPart);
        if (upstream != inPart && std::ranges::find(upstreams, upstream) == upstreams.end())
            upstreams.push_back(std::move(upstream));
    }
    std::ranges::stable_sort(upstreams, std::less{}, [](const std::vector<bool>& upstream) {
        return std::ranges::count(upstream, true);
    });
    for (const std::vector<bool>& upstream : upstreams) {
        if (lookThrough(upstream, true, left) == Outcome::none)
            return Outcome::none;
    }
    return Outcome::undecided;
}

Turnover Network::turnoverOf(const Tank& tank) const {
    Sum in;
    Sum out;
    const auto book = [&](double gain) { gain > 0 ? in.add(gain) : out.add(-gain); };
    for (const std::size_t i : tank.inflows)
        book(carried(i));
    for (const std::size_t i : tank.outflows)
        book(-carried(i));
    return {in.total(), out.total()};
}

std::vector<std::size_t> Network::andNeighbours(const std::vector<std::size_t>& tanks) const {
    std::vector<std::size_t> found;
    for (const std::size_t tank : tanks) {
        for (const std::size_t i : tanks_[tank].inflows)
            found.push_back(flows_[i].source.value_or(tank));
        for (const std::size_t i : tanks_[tank].outflows)
            found.push_back(flows_[i].sink.value_or(tank));
    }
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

Forcing Network::forcingOf(std::size_t i) const {
    const Flow& flow = flows_[i];
    const double amount = carried(i);
    if (flow.sink && !tanks_[*flow.sink].canGoNegative) {
        // The sink is dry when it lacks a whole particle that is drawn, or fails to give it all.
        const double stock = tanks_[*flow.sink].amount;
        const double drawn = -rationed(i);
        if (drawn > 0 && (stock < std::floor(drawn) || -amount < drawn))
            return {0 - roundHalfUp(std::min(stock, -amount) / dt_, 1), true};
    }
    const bool staysHeld = flow.forcedNegative && flow.sink;
    const bool isRationed = flow.source && tanks_[*flow.source].demand;
    if (staysHeld || isRationed || amount != asks_[i])
        return {amount / dt_, staysHeld};
    return {};
}

double Network::amountAfter(const Tank& tank) const {
    const auto [in, out] = turnoverOf(tank);
    const double left = tank.amount + in - out;
    const bool isDrained = !tank.canGoNegative && left < out * roundingNoise;
    return isDrained ? 0 : left;
}

StepAccount Network::account() const {
    StepAccount account;
    for (std::size_t i = 0; i < flows_.size(); ++i) {
        account.carried.push_back(carried(i));
        account.forcings.push_back(forcingOf(i));
    }
    for (const Tank& tank : tanks_)
        account.amounts.push_back(amountAfter(tank));
    return account;
}

} // namespace

StepAccount accountStep(const std::vector<Stock>& stocks, const std::vector<Flow>& flows,
                        double dt) {
    Network network(stocks, flows, dt);
    if (!network.settleRations() && !network.solveRations()) {
        network.lowerRations();
        if (!network.settleFromLowered())
            network.searchRations();
    }
    return network.account();
}

} // namespace quibra
