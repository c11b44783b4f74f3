// An element that has a place and a value: every kind but the connector. Nodes feed one another
// through connectors, are dragged about, and take part in a run.
#pragma once

#include "DUV/quibraEngine/elements/nodeLabels.hpp"
#include "DUV/quibraEngine/elements/quibraElement.hpp"
#include "DUV/quibraEngine/elements/symbol.hpp"

namespace quibra {

class Connector;
class Text;
template <class Id>
struct ConnectVerdict;

enum class Polarity { None, Positive, Negative };

class Node : public QuibraElement {
public:
    Point position() const override;
    // Of the main shape, in model units.
    virtual Size size() const = 0;
    ElementRecord getElementData() const override;

    double value() const { return value_; }
    double initValue() const { return node_.initValue; }
    // Sets the present value too.
    virtual void setInitValue(double value);
    const std::string& unit() const { return node_.unit; }
    void setUnit(std::string unit) { node_.unit = std::move(unit); }

    // The inputs in slot order. The first slot of a subtraction or division may be null.
    const std::vector<Node*>& factors() const { return factors_; }
    // The inputs without an empty slot.
    std::vector<Node*> inputs() const;
    // Every node that has this one as an input, once for each slot.
    const std::vector<Node*>& affects() const { return affects_; }
    // The finished connectors that start or end here.
    const std::vector<Connector*>& connectorList() const { return connectorList_; }
    // The latest finished connector from the origin to here; null where there is none, as where a
    // pipe is attached to a container instead.
    Connector* connectorFrom(const Node& origin) const;
    // What a feedback loop may pass through on its way here: the inputs, or a container's pipes.
    virtual std::vector<Node*> upstream() const { return inputs(); }

    // The mark of a connector that comes from the origin, also while it is still being drawn.
    virtual Polarity calcPolarity(const Node& origin) const;
    // Where a connector at that angle from the centre meets the outline, in model coordinates.
    virtual Point getConnectorPoint(double angle) const = 0;
    // What stands for this node in a formula.
    virtual Symbol symbolForOperator() const = 0;

    // The connector keeps these; an input takes the empty first slot if there is one.
    void addConnector(Connector& connector);
    void removeConnector(Connector& connector);
    void addFactor(Node& input);
    void removeFactor(Node& input);
    // The user has just finished a connector to this node.
    virtual void addedNewFactor() {}
    // For the loader: sets all inputs, and later, when every node has them, has them shown.
    void restoreFactors(std::vector<Node*> factors);
    virtual void drawSymbols() {}

    // Shortly after, announces the loops that the new link from this node to the target closes.
    void highlightFeedbackLoops(Node& target);
    void highlight(Highlight mode) override;

    // One drag; the offset counts from its start, in model units. Connectors keep their shape
    // relative to the line between their two nodes.
    virtual void startingDrag();
    virtual void dragBy(Point offset);
    virtual void endingDrag() {}

    // A node that fails marks itself. The log holds what the last check found, and is never shown.
    virtual bool checkHealth() { return errorLog_.empty(); }
    const std::vector<std::string>& errorLog() const { return errorLog_; }
    void purgeErrorLog() { errorLog_.clear(); }
    // The value at the start of a run, and after each step. The inputs have had their turn.
    virtual void initialize() { update(); }
    virtual void update() {}

    // The value at the start time and after every step.
    const std::vector<double>& runData() const { return runData_; }
    void clearRunData() { runData_.clear(); }
    void saveRunData() { runData_.push_back(value_); }

    // These do nothing for a kind without a value label.
    void showValueLabel();
    virtual void hideValueLabel();
    void updateValueLabel();

protected:
    // How far outside its outline connectors meet a node that leaves a gap, in model units.
    static constexpr double connectorMargin = 5;
    // For a kind that has no resize handle to show that it is selected.
    static constexpr Color selectedOutline{0, 0.2, 0.8, 0.8};

    Node(const NodeContext& context, const ElementRecord& record);

    // The node's whole record, given that of its kind.
    ElementRecord withOwn(const auto& own) const {
        ElementRecord record = Node::getElementData();
        record.own = own;
        return record;
    }

    NodeRecord& node() { return node_; }
    const NodeRecord& node() const { return node_; }
    // The group within the visual that holds the main shape, and pops when highlighted.
    Group& main() const { return main_; }
    Box box() const { return Box::around(position(), size()); }

    void setValue(double value) { value_ = value; }
    void logError(std::string problem) { errorLog_.push_back(std::move(problem)); }
    // The value of the one input, or the node's own constant when it has none.
    double inputOrConstant() const;

    // Moves the node; its connectors meet it at the angles they had.
    void moveTo(Point position);
    // Call after a change of size.
    void refreshConnectors();
    // Call after a change of symbol: redraws every formula that shows this node, its own too.
    void updateOperators();
    // Called after an input has come or gone.
    virtual void factorsChanged() {}

    // A kind's constructor adds those of the two texts that it has. The value label is hidden.
    Text& addTitle();
    Text& addValueLabel(double sizeFactor = 0.8);
    // Places the title as the record says, and the value label under it.
    void redrawTitle() override;
    virtual Point titlePosition() const;
    virtual double valueLabelGap() const { return 0; }
    virtual std::string valueText() const;

    void unlink() override;

private:
    void setPosition(Point position);

    DuvAlert& toasts_;
    NodeRecord node_;
    double value_;
    std::vector<Node*> factors_;
    std::vector<Node*> affects_;
    std::vector<Connector*> connectorList_;
    std::vector<double> runData_;
    std::vector<std::string> errorLog_;

    Group& main_;
    NodeLabels labels_;
    Point dragStart_;
    bool isPopping_ = false;
};

// Whether a connector from the origin may end on the target, by the rule of the target's kind.
ConnectVerdict<Node*> connectVerdict(Node& origin, Node& target);

} // namespace quibra
