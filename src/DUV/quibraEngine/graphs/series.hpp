// What a graph plots, and the rules of its axes and its read-out.
#pragma once

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace quibra {

// The next round number above a value; there is none from 10^8 on.
std::optional<double> getNeatAxisMax(double value);
// The same below a negative value, and 0 for any other.
std::optional<double> getNeatAxisMin(double value);

struct AxisRange {
    double min = 0;
    double max = 0;

    // 0 at the minimum and 1 at the maximum. All of an empty range is 0.
    double shareOf(double value) const;
    // Grows to neat bounds around a value, if that is finite.
    void include(double value);

    bool operator==(const AxisRange&) const = default;
};

struct Reading {
    double time = 0;
    double value = 0;

    std::string text() const;
};

struct Series {
    std::string titleString;
    Color colour;
    AxisRange xAxis;
    AxisRange yAxis;
    // The value at the start time and after every step so far.
    std::vector<double> values;

    void add(double value);
    // The number of the step that ends nearest to a model time; 0 for the start.
    double stepAt(double time) const;

    // The line on axes of this size, from their origin with y downwards. It is in several pieces
    // where values are not finite.
    std::vector<std::vector<Point>> linePoints(Size axes) const;
    // What a finger reads at a share of the x axis; nothing where the run has not been yet.
    std::optional<Reading> readAt(double share) const;
};

} // namespace quibra
