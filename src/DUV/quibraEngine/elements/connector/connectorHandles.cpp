/*
 * Places the two handles at one end of a connector and turns a drag of either into the one dragged
 * signal. show() puts the square handle only part of the way to the control point, and its drag
 * scales the distance back up, so listeners deal in full handle lengths.
 */
#include "DUV/quibraEngine/elements/connector/connectorHandles.hpp"

#include "DUV/quibraEngine/render/resizeHandle.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "platform/display/shapes.hpp"

namespace quibra {
namespace {

// The square handle lies at this share of the way to the control point.
constexpr double handleCompression = 0.4;
constexpr Color lineColor{0, 0, 1, 0.5};

} // namespace

ConnectorHandles::ConnectorHandles(Stage& stage, const HandleContext& context)
    : Group(stage), line_(add<Line>(std::vector<Point>{},
                                    Stroke{context.coordinates.getScreenDim(0.002), lineColor})),
      endHandle_(add<ResizeHandle>(context)), controlHandle_(add<ResizeHandle>(context)) {
    endHandle_.hideSquare();
    endHandle_.setScale(1.5);
    endHandle_.dragged.connect(
        *this, [this](Phase phase) { dragged.emit(phase, endHandle_.position(), std::nullopt); });
    controlHandle_.dragged.connect(*this, [this](Phase phase) {
        const Point place = controlHandle_.position();
        // Undoes the share that show() applies: a control point 100 away puts the square at 40,
        // and dragging it to 60 asks for 60 / 0.4 = 150.
        dragged.emit(phase, place, distance(endHandle_.position(), place) / handleCompression);
    });
}

void ConnectorHandles::show(Point end, Point control) {
    endHandle_.setPosition(end);
    controlHandle_.setPosition(end + (control - end) * handleCompression);
    line_.setPoints({end, controlHandle_.position()});
}

} // namespace quibra
