// What all controls are: a value that the learner feeds into the model. A control takes no input
// and shows no title.
#pragma once

#include "DUV/quibraEngine/elements/node.hpp"

namespace quibra {

class Control : public Node {
public:
    Size size() const override { return main().localBounds().size(); }
    Point getConnectorPoint(double angle) const override;

protected:
    using Node::Node;

    // Adds the value label under the widget, and shows it.
    Text& addLabel();
    // The share of the widget's size at which connectors meet it.
    virtual double outlineShare() const { return 0.98; }
};

} // namespace quibra
