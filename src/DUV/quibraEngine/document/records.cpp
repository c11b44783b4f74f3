/*
 * Builds the starting record of each kind, for new elements and as the base that readElement fills
 * from a file. Whatever a file leaves out therefore keeps the value chosen here.
 */
#include "DUV/quibraEngine/document/records.hpp"

#include "DUV/quibraEngine/document/modelDocument.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "modules/fontawesome.hpp"
#include "platform/core/random.hpp"

namespace quibra {
namespace {

constexpr std::array<std::uint32_t, 15> colorOptions{
    0xE91E63, 0xF44336, 0x9C27B0, 0x673AB7, 0x3F51B5, 0x2196F3, 0x03A9F4, 0x00BCD4,
    0x4CAF50, 0x8BC34A, 0xCDDC39, 0xFFEB3B, 0xFFC107, 0xFF9800, 0x000000};

// A titleF of 1 is half a height from the centre, at the element's edge. An auxiliary of radius
// 0.04 with an offset of 0.02 has its title 0.06 from the centre.
NodeRecord titledBelow(double offsetF, double fontSize, bool showTitle = true) {
    return {.showTitle = showTitle,
            .titleF = {0, 1},
            .titleOffsetF = {0, offsetF},
            .fontSize = fontSize};
}

} // namespace

ElementRecord defaultRecord(Kind kind, const ModelSettings& settings, Random& random) {
    const auto record = [kind](const NodeRecord& node, auto own) {
        return ElementRecord{.kind = kind, .node = node, .own = std::move(own)};
    };
    const NodeRecord operatorNode = titledBelow(0.02, 70, false);
    const NodeRecord controlNode = titledBelow(0.03, 50);
    switch (kind) {
    case Kind::Container:
        return record({.font = "Roboto-Bold", .initValue = 300}, ContainerRecord{});
    case Kind::Pipe:
        return record({.titleF = {0, -0.25}, .font = "Roboto-Bold"}, PipeRecord{});
    case Kind::Connector:
        return record({}, ConnectorRecord{});
    case Kind::Auxiliary:
        // The braces evaluate in order, so the icon is drawn before the colour.
        return record(titledBelow(0.02, 70),
                      AuxiliaryRecord{.iconKey = std::string(fontawesome::getRandomKey(random)),
                                      .iconColor = hex2rgb(random.pick(colorOptions))});
    case Kind::GraphicalFn:
        // The settings must be read before the elements, or the curve wouldn't span the file's own
        // times.
        return record(operatorNode, GraphicalFnRecord{.xMin = settings.startTime,
                                                      .xMax = settings.stopTime,
                                                      .outputValues = risingLine(20)});
    case Kind::Slider:
        return record(controlNode, SliderRecord{});
    case Kind::Switch:
        return record(controlNode, SwitchRecord{});
    case Kind::Step:
        return record(controlNode, StepRecord{});
    case Kind::Pulse:
        return record(controlNode, PulseRecord{});
    case Kind::Addition:
    case Kind::Subtraction:
    case Kind::Multiplication:
    case Kind::Division:
        break;
    }
    return record(operatorNode, OperatorRecord{});
}

// Needs at least one segment, as zero would divide by zero. Four segments give five heights: 0,
// 0.25, 0.5, 0.75 and 1.
std::vector<double> risingLine(std::size_t numSegments) {
    std::vector<double> heights;
    for (std::size_t point = 0; point <= numSegments; ++point)
        heights.push_back(static_cast<double>(point) / static_cast<double>(numSegments));
    return heights;
}

} // namespace quibra
