/*
 * Adds a shape to a group, sets its place and hands it back for further changes.
 */
#include "modules/placing.hpp"

#include "platform/display/stage.hpp"

namespace quibra {

Text& addText(Group& parent, std::string text, TextStyle style, Point position, Point anchor) {
    auto& added = parent.add<Text>(std::move(text), style);
    added.setAnchor(anchor);
    added.setPosition(position);
    return added;
}

Rect& addRect(Group& parent, const Box& box, Color color, double cornerRadius) {
    auto& added = parent.add<Rect>(box.size(), color, cornerRadius);
    // No anchor is set here, so the box is filled only while a Rect's default anchor is its
    // centre.
    added.setPosition(box.centre());
    return added;
}

Rect& addBackdrop(Group& parent, Color color) {
    auto& backdrop = parent.add<Rect>(parent.stage().size(), color);
    backdrop.setAnchor(anchors::topLeft);
    return backdrop;
}

} // namespace quibra
