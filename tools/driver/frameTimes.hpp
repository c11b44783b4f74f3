// How long frames took, for the probe and the benchmarks.
#pragma once

#include <vector>

namespace quibra {

class FrameTimes {
public:
    void add(double milliseconds) { times_.push_back(milliseconds); }
    std::size_t count() const { return times_.size(); }

    // In milliseconds; 0 while there are no frames.
    double median() const { return quantile(0.5); }
    double p99() const { return quantile(0.99); }
    double max() const { return quantile(1); }

private:
    double quantile(double share) const;

    std::vector<double> times_;
};

} // namespace quibra
