// How the operators and the controls come by their values.
#pragma once

#include "DUV/quibraEngine/document/records.hpp"

#include <span>

namespace quibra {

// Nothing where the operator keeps its value: a subtraction or division without exactly two
// operands, or a division by zero.
std::optional<double> calculate(Kind arithmetic, std::span<const double> operands);

// The curve's height at x, scaled to its output range; level beyond its two ends.
double readCurve(const GraphicalFnRecord& curve, double x);

// With its knob at that fraction of the track. A narrower range moves in finer steps.
double sliderValue(double minValue, double maxValue, double fraction);

double stepValue(const StepRecord& step, double time);

// Held for the first holdTime of each cycle from startTime on, then up for timePeriod.
bool isPulseDue(const PulseRecord& pulse, double time);

} // namespace quibra
