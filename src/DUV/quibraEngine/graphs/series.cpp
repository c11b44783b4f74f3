/*
 * Holds the arithmetic of a graph: axis limits that grow with the data, the points of its line,
 * and the reading at a touched place. Values are stored one per time step, so an index and a time
 * convert into each other through xAxis.min and timeStep. add() widens the y range as it stores,
 * which means that linePoints() finds a range covering every finite value.
 */
#include "DUV/quibraEngine/graphs/series.hpp"

#include "DUV/quibraEngine/document/modelDocument.hpp"
#include "platform/core/numbers.hpp"

#include <limits>
#include <utility>

namespace quibra {

// Finds the first decade above a value that is not negative, then the first tenth of it beyond the
// value. For 3.2 the decade is 10 and the result 4; for 3 it is also 4, and for 9.5 it is 10. Very
// large values get no neat limit.
std::optional<double> getNeatAxisMax(double value) {
    // A value this close below a round number counts as on it, and gets the next.
    constexpr double margin = 0.00001;
    if (value == 0)
        return 1;
    for (double decade = 0.1; decade <= 1e8; decade *= 10) {
        if (value < decade) {
            int tenths = 1;
            while (tenths < 10 && tenths * decade / 10 <= value + margin)
                ++tenths;
            return tenths * decade / 10;
        }
    }
    return std::nullopt;
}

std::optional<double> getNeatAxisMin(double value) {
    if (value >= 0)
        return 0;
    const std::optional<double> bound = getNeatAxisMax(-value);
    return bound ? std::optional(-*bound) : std::nullopt;
}

// A range without extent gives 0 instead of a division by zero. Values outside the range are not
// clamped, so their share lies below 0 or above 1.
double AxisRange::shareOf(double value) const {
    // By halves, since the difference of two finite numbers may not be finite.
    const double halfSpan = max / 2 - min / 2;
    return halfSpan > 0 ? (value / 2 - min / 2) / halfSpan : 0;
}

// The range only ever grows. Values that are not finite are ignored, as one infinity would flatten
// the rest of the line for good.
void AxisRange::include(double value) {
    if (!std::isfinite(value))
        return;
    // Used where no neat limit exists, so 2e8 gives a maximum of 2.4e8. The cap keeps the product
    // from overflowing to infinity.
    const double withHeadroom = std::min(1.2 * value, std::numeric_limits<double>::max());
    max = std::max(max, getNeatAxisMax(value).value_or(withHeadroom));
    min = std::min(min, getNeatAxisMin(value).value_or(value));
}

std::string Reading::text() const {
    return "value: " + numberText(roundHalfUp(value, 2)) + " \t\ttime: " + numberText(time);
}

void Series::add(double value) {
    values.push_back(value);
    yAxis.include(value);
}

double Series::stepAt(double time) const {
    return roundHalfUp((time - xAxis.min) / timeStep);
}

std::vector<std::vector<Point>> Series::linePoints(Size axes) const {
    std::vector<std::vector<Point>> pieces;
    bool isBroken = true;
    for (std::size_t step = 0; step < values.size(); ++step) {
        const Point point{axes.width * xAxis.shareOf(xAxis.min + step * timeStep),
                          -axes.height * yAxis.shareOf(values[step])};
        // A gap ends the piece, and the next good point opens a new one: 1, 2, infinity, 4, 5
        // becomes two pieces of two points. The flag starts as true so that back() has a piece to
        // return.
        if (!std::isfinite(values[step]) || !isFinite(point)) {
            isBroken = true;
            continue;
        }
        if (std::exchange(isBroken, false))
            pieces.emplace_back();
        pieces.back().push_back(point);
    }
    return pieces;
}

std::optional<Reading> Series::readAt(double share) const {
    const double touched = std::lerp(xAxis.min, xAxis.max, std::clamp(share, 0.0, 1.0));
    // A finger on a step's time reads that step, however its share rounded on the way there.
    constexpr double roundingAllowance = 1e-9;
    // The time goes down to a whole step: with times from 0, a touch 3.7 steps along reads step 3.
    const double time = std::floor(touched / timeStep + roundingAllowance) * timeStep;
    const double step = stepAt(time);
    const double lastStep = static_cast<double>(values.size()) - 1;
    // Times that the run hasn't reached have no reading. For an empty series lastStep is -1, which
    // no step satisfies; the size is made a double before the subtraction so that it can't wrap
    // round.
    if (step >= 0 && step <= lastStep && time <= xAxis.min + lastStep * timeStep)
        return Reading{time, values[static_cast<std::size_t>(step)]};
    return std::nullopt;
}

} // namespace quibra
