/*
 * Picks a quantile by nearest rank from a copy: of 10 times, p99 is the 10th smallest.
 */
#include "driver/frameTimes.hpp"

#include <algorithm>
#include <cmath>

namespace quibra {

double FrameTimes::quantile(double share) const {
    if (times_.empty())
        return 0;
    std::vector<double> times = times_;
    const auto rank = times.begin() + std::lround(std::ceil(share * times.size())) - 1;
    std::ranges::nth_element(times, rank);
    return *rank;
}

} // namespace quibra
