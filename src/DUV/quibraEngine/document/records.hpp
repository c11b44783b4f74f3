// What a model document says about each element, with the defaults of a new one. Elements name one
// another by title. A field whose name ends in F is a fraction of the canvas width, and positions
// count from the canvas centre, so that a model keeps its shape on any screen.
#pragma once

#include "DUV/quibraEngine/kind.hpp"
#include "modules/palette.hpp"
#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"

#include <string>
#include <variant>
#include <vector>

namespace quibra {

// Stands in a list of inputs for an empty first slot, so no element may bear it as its title.
constexpr std::string_view missingInput = "missing";

// The sizes that an element can be given and that a document is believed.
constexpr double smallestSizeF = 0.0001;
constexpr double largestSizeF = 100;
// Likewise for positions and offsets.
constexpr double farthestF = 10000;

// What all kinds but the connector have.
struct NodeRecord {
    Point positionF;
    bool showTitle = true;
    std::string unit;
    Point titleF;       // from the centre, in half widths and half heights
    Point titleOffsetF; // added to that
    std::string font = "Roboto";
    double fontSize = 80; // times duvAR3200ScaleFactor
    double titleWidthF = 0;
    int xDir = 1; // -1: mirrored
    int yDir = 1;
    // The corner where the resize handle was left.
    std::optional<int> handleXDir;
    std::optional<int> handleYDir;
    double initValue = 1;
    // A living element keeps its links as pointers, and fills these in when it is written.
    std::vector<std::string> factors;
    std::vector<std::string> connectorList;
};

// What containers and pipes share.
struct VesselRecord {
    Size sizeF;
    // Like `hasLid` it has no value, which counts as false, until a file or the user gives one.
    std::optional<bool> canGoNegative;
    Color liquidColor = Color::hex(0xE91E63);
};

struct ContainerRecord {
    VesselRecord vessel{{0.35, 0.25}};
    std::optional<bool> hasLid;
    std::vector<std::string> inflows;
    std::vector<std::string> outflows;
};

struct PipeRecord {
    VesselRecord vessel{{0.18, 0.1}};
    // These repeat what the containers' lists say.
    std::optional<std::string> source;
    std::optional<std::string> sink;
    // Where each end last met its container, in that container's widths and heights.
    std::optional<Point> sourceF;
    std::optional<Point> sinkF;
};

struct AuxiliaryRecord {
    double radF = 0.04;
    double strokeF = 0; // only written
    std::string iconKey;
    Color iconColor;
};

// The four arithmetic operators.
struct OperatorRecord {
    Size sizeF{0.07, 0.05};
};

struct GraphicalFnRecord {
    OperatorRecord pill;
    double xMin = 0;
    double xMax = 100;
    double yMin = 0;
    double yMax = 10;
    std::string xAxisTitle = "Time";
    // The curve's heights, from 0 to 1, at equal steps from xMin to xMax. There are at least two.
    std::vector<double> outputValues;

    std::size_t numSegments() const { return outputValues.size() - 1; }
};

struct SliderRecord {
    static constexpr Size sizeF{0.18, 0.04};

    double minValue = 0;
    double maxValue = 10;
    double value = 5;
    Color sliderFill = palette::sliderBlue;
};

// The two values of a switch or a pulse.
struct Levels {
    double offValue = 0;
    double onValue = 1;

    double valueWhen(bool on) const { return on ? onValue : offValue; }
};

struct SwitchRecord {
    double wF = 0.07;
    Levels levels;
    bool isOn = true;
};

struct StepRecord {
    double wF = 0.07;
    double startValue = 0;
    double stepHeight = 1;
    double stepTime = 0;
};

struct PulseRecord {
    double radF = 0.03;
    Levels levels;
    bool autoFire = false;
    double startTime = 0;
    double timePeriod = 20;
    double holdTime = 5;
};

enum class Thickness { Small, Medium, Large };

// One end of a connector. Angles are degrees, counter-clockwise from the right.
struct ConnectorEnd {
    std::string element;
    std::optional<double> outlineAngle; // where it meets the element, seen from that one's centre
    Point point;                        // that place, in model coordinates
    double curveAngle = 0;              // from there towards the curve's control point
    double handleLengthF = 0.07;        // and how far
};

struct ConnectorRecord {
    ConnectorEnd origin{.curveAngle = 30};
    ConnectorEnd terminal{.curveAngle = 270};
    Thickness size = Thickness::Medium;
    bool straightLine = false;
    int polaritySide = 1;
    // Always that of the link's polarity, whether the model shows polarity or not: what is drawn
    // depends on those settings, which no file keeps, and what is stored never does.
    Color color;
    // These follow from the rest, and are only written.
    Point midpointF;
    double arrivalAngle = 0;
};

struct ElementRecord {
    Kind kind = Kind::Container;
    std::string title;
    std::optional<std::string> description;
    NodeRecord node; // means nothing for a connector
    std::variant<ContainerRecord, PipeRecord, ConnectorRecord, AuxiliaryRecord, OperatorRecord,
                 GraphicalFnRecord, SliderRecord, SwitchRecord, StepRecord, PulseRecord>
        own;
};

class Random;
struct ModelSettings;

// The record of a new element, still without a title. An auxiliary draws its icon and colour by
// chance, and a graphical function spans the model's time.
ElementRecord defaultRecord(Kind kind, const ModelSettings& settings, Random& random);

// A curve that rises evenly from 0 to 1.
std::vector<double> risingLine(std::size_t numSegments);

} // namespace quibra
