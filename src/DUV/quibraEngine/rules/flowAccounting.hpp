// The books of one step: what every pipe carries and what every container then holds. What a pipe
// takes from one container is exactly what the other gets, a container that can't go negative never
// gives more than it has, and no result depends on the order of the lists, even in its last bit.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace quibra {

struct Stock {
    double amount = 0;
    bool canGoNegative = false;
};

// A rate that a container imposes on a pipe, which the pipe shows in place of its own.
struct Forcing {
    std::optional<double> forcedValue;
    // A reverse flow has run its sink dry, and keeps the forced rate until its own turns positive.
    bool forcedNegative = false;
};

struct Flow {
    // Places in the list of stocks.
    std::optional<std::size_t> source;
    std::optional<std::size_t> sink;
    bool canGoNegative = false;
    double desired = 0; // the value of its input, or its constant
    double rate = 0;    // the value that it showed after the last step
    bool forcedNegative = false;
};

struct StepAccount {
    // By flow: the amount that went from source to sink, negative if the other way.
    std::vector<double> carried;
    std::vector<Forcing> forcings;
    // By stock.
    std::vector<double> amounts;
};

// A container can give what it holds and what comes in during the step. When its outflows ask for
// more, each gets the same ratio of its wish: in hundredths, or exact where those would overdraw.
// A rate that is no number carries nothing.
StepAccount accountStep(const std::vector<Stock>& stocks, const std::vector<Flow>& flows,
                        double dt);

} // namespace quibra
