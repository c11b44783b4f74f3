// The two handles at one end of a selected connector, and the line between them: an unseen one on
// the outline, and a square one towards the curve's control point.
#pragma once

#include "DUV/quibraEngine/elements/elementContext.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/group.hpp"

namespace quibra {

class Line;
class ResizeHandle;

class ConnectorHandles : public Group {
public:
    ConnectorHandles(Stage& stage, const HandleContext& context);

    void show(Point end, Point control);

    // With the handle's place in model coordinates and, when it is the square one, the distance
    // from the end to the control point that it asks for.
    Signal<Phase, Point, std::optional<double>> dragged;

private:
    Line& line_;
    ResizeHandle& endHandle_;
    ResizeHandle& controlHandle_;
};

} // namespace quibra
