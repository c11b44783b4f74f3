// The part of Node that refuses circular logic and announces feedback loops.
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/elements/node.hpp"
#include "DUV/quibraEngine/rules/searches.hpp"
#include "modules/ui.hpp"

#include <utility>

namespace quibra {
namespace {

// Null where a pipe is attached to a container instead.
Connector* findConnector(const Node& from, const Node& to) {
    const auto& connectors = to.connectorList();
    const auto found = std::find_if(connectors.rbegin(), connectors.rend(), [&](Connector* one) {
        return one->origin() == &from && one->terminal() == &to;
    });
    return found == connectors.rend() ? nullptr : *found;
}

// A flash runs round the circle, a member every 100 ms.
void flashInTurn(const std::vector<Link<Node*>>& links, Timers& timers) {
    const auto flash = [&timers](QuibraElement& member, int place) {
        timers.after(place * 100ms, member, [&member] { member.highlight(Highlight::Bad); });
    };
    flash(*links.front().from, 1);
    for (const Link<Node*>& link : links) {
        flash(*findConnector(*link.from, *link.to), 2 * link.step + 2);
        flash(*link.to, 2 * link.step + 3);
    }
}

void announceLoops(Node& origin, Node& target, DuvAlert& duvAlert) {
    auto links = findFeedbackLoops(&origin, &target, std::mem_fn(&Node::upstream));
    if (links.empty())
        return;
    links.push_back({&origin, &target});
    for (const Link<Node*>& link : links) {
        link.to->highlight(Highlight::Good);
        if (Connector* connector = findConnector(*link.from, *link.to))
            connector->highlight(Highlight::Good);
    }
    duvAlert.showMessage("Feedback loop created.", ToastMode::Good, 1700ms);
}

} // namespace

bool Node::canConnect(Node& origin) {
    if (inputs().size() >= traitsOf(kind()).inputLimit)
        return false;
    const auto circle = findCircularConnections(&origin, this, std::mem_fn(&Node::inputs));
    if (circle.empty())
        return true;

    // A finger that lingers asks again and again, and is warned once a second.
    if (!std::exchange(circularChecked_, true)) {
        const Ui& ui = context().ui;
        const bool takesAny = traitsOf(kind()).inputLimit == anyNumber;
        // The two texts differ only by the full stop, and both are kept word for word.
        ui.duvAlert.showMessage(takesAny ? "That'll create circular logic. No can do"
                                         : "That'll create circular logic. No can do.",
                                ToastMode::Bad);
        flashInTurn(circle, ui.runtime.timers);
        ui.runtime.timers.after(1000ms, *this, [this] { circularChecked_ = false; });
    }
    return false;
}

void Node::highlightFeedbackLoops(Node& target) {
    context().ui.runtime.timers.after(100ms, *this, [this, end = Handle(target)] {
        if (end && std::ranges::count(end->upstream(), this) > 0)
            announceLoops(*this, *end, context().ui.duvAlert);
    });
}

} // namespace quibra
