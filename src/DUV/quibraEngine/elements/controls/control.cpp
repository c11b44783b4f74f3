/*
 * Finds where connectors meet a control's box, shrunk by its outline share, and places the value
 * label at 0.55 of its height.
 */
#include "DUV/quibraEngine/elements/controls/control.hpp"

#include "DUV/quibraEngine/utils.hpp"
#include "platform/display/text.hpp"

namespace quibra {

Point Control::getConnectorPoint(double angle) const {
    return leaveBox(Box::around(position(), size() * outlineShare()), angle);
}

Text& Control::addLabel() {
    Text& label = addValueLabel(1);
    label.setY(0.55 * size().height);
    label.setVisible(true);
    return label;
}

} // namespace quibra
