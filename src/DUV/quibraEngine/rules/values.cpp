/*
 * Turns operands, curves, slider positions and model times into numbers from the arguments alone,
 * so no call depends on an earlier one.
 */
#include "DUV/quibraEngine/rules/values.hpp"

#include "platform/core/numbers.hpp"

#include <functional>
#include <numeric>

namespace quibra {

std::optional<double> calculate(Kind arithmetic, std::span<const double> operands) {
    if (arithmetic == Kind::Addition)
        return std::accumulate(operands.begin(), operands.end(), 0.0);
    if (arithmetic == Kind::Multiplication)
        return std::accumulate(operands.begin(), operands.end(), 1.0, std::multiplies{});
    if (operands.size() != 2)
        return std::nullopt;
    if (arithmetic == Kind::Subtraction)
        return operands[0] - operands[1];
    if (operands[1] == 0)
        return std::nullopt;
    return operands[0] / operands[1];
}

double readCurve(const GraphicalFnRecord& curve, double x) {
    // A NaN x would otherwise pass for an empty range below and read the first height.
    if (std::isnan(x))
        return x;
    const auto segments = static_cast<double>(curve.numSegments());
    // With xMin 0, xMax 10 and 5 segments, x = 3 lies 1.5 segments along, halfway between
    // outputValues[1] and outputValues[2].
    const double along = (x - curve.xMin) * segments / (curve.xMax - curve.xMin);
    // An empty range gives no number at its one point, which then reads the first height.
    const double place = std::isnan(along) ? 0 : std::clamp(along, 0.0, segments);
    const auto index = static_cast<std::size_t>(place);
    const double here = curve.outputValues[index];
    // At the right end index + 1 would pass the last height; the fraction is 0 there, so reusing
    // that height changes nothing.
    const double next = curve.outputValues[std::min(index + 1, curve.numSegments())];
    const double height = here + (place - std::floor(place)) * (next - here);
    return curve.yMin + height * (curve.yMax - curve.yMin);
}

double sliderValue(double minValue, double maxValue, double fraction) {
    const double range = maxValue - minValue;
    // Ends too far apart overflow the difference to infinity; lerp works without it.
    if (!std::isfinite(range))
        return std::lerp(minValue, maxValue, fraction);
    // From 0 to 1, a fraction of 0.437 gives 4.37 tenths, which rounds to 0.4.
    const double stepsPerUnit = range <= 0.101 ? 100 : range <= 1.001 ? 10 : 1;
    return minValue + roundHalfUp(stepsPerUnit * range * fraction) / stepsPerUnit;
}

double stepValue(const StepRecord& step, double time) {
    return time > step.stepTime ? step.startValue + step.stepHeight : step.startValue;
}

bool isPulseDue(const PulseRecord& pulse, double time) {
    const double elapsed = time - pulse.startTime;
    const double cycle = pulse.timePeriod + pulse.holdTime;
    // With startTime 2, holdTime 1 and timePeriod 3, time 6 is 0 into its cycle and due; time 7 is
    // 1 into it and not.
    return elapsed >= 0 && cycle != 0 &&
           elapsed - std::trunc(elapsed / cycle) * cycle < pulse.holdTime;
}

} // namespace quibra
