#include "DUV/quibraEngine/rules/flowAccounting.hpp"

#include "platform/core/numbers.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace quibra {
namespace {

// Amounts that differ by no more than this share differ by rounding alone.
constexpr double roundingNoise = 1e-14;
// Round a ring of short containers the rations may shrink for ever, by less each time.
constexpr std::size_t roundsForRings = 2000;

// Adds its terms from the least to the greatest, so that their order makes no difference.
class Sum {
public:
    void add(double term) { terms_.push_back(term); }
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

double rationingRatio(double available, double demand) {
    if (demand == 0)
        return available < 0 ? 0 : 1;
    const double exact = cover(available, demand);
    const double hundredths =
        exact < 1 ? roundHalfUp(100 * std::max(available, 0.0) / demand) : 100;
    return hundredths / 100 <= exact * (1 + roundingNoise) ? hundredths / 100 : exact;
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

class Network {
public:
    Network(const std::vector<Stock>& stocks, const std::vector<Flow>& flows, double dt);

    // Tells whether all rations came to agree.
    bool settleRations();
    void stopOverdrafts();
    StepAccount account() const;

private:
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
Ration Network::workOutRation(const Tank& tank) const {
    if (tank.canGoNegative)
        return {};
    Sum arriving;
    Sum drawnBack;
    for (const std::size_t i : tank.inflows)
        asks_[i] > 0 ? arriving.add(carried(i)) : drawnBack.add(-rationed(i));
    const double drawn = drawnBack.total();

    Ration ration;
    if (tank.demand)
        ration.ratio = rationingRatio(tank.amount + (arriving.total() - drawn), *tank.demand);
    Sum leaving;
    for (const std::size_t i : tank.outflows) {
        const double amount = scaled(asks_[i], ration.ratio);
        if (amount > 0)
            leaving.add(amount);
        else
            arriving.add(scaled(-amount, rationAt(flows_[i].sink).backward));
    }
    const double supply = tank.amount + arriving.total();
    ration.backward = cover(supply, drawn);
    ration.forward = cover(std::max(supply - drawn, 0.0), leaving.total());
    return ration;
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

// A container that would be overdrawn gives no more than it held before the step. That is safe
// whatever the others do, so it happens to each at most once.
void Network::stopOverdrafts() {
    std::vector<bool> isCapped(tanks_.size());
    std::vector<std::pair<std::size_t, double>> cuts;
    do {
        cuts.clear();
        for (std::size_t i = 0; i < tanks_.size(); ++i) {
            const Tank& tank = tanks_[i];
            const auto [in, out] = turnoverOf(tank);
            if (!tank.canGoNegative && !isCapped[i] && cover(tank.amount + in, out) < 1)
                cuts.emplace_back(i, cover(tank.amount, out));
        }
        for (const auto& [i, cut] : cuts) {
            isCapped[i] = true;
            tanks_[i].ration.forward *= cut;
            tanks_[i].ration.backward *= cut;
        }
    } while (!cuts.empty());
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
    if (!network.settleRations())
        network.stopOverdrafts();
    return network.account();
}

} // namespace quibra
