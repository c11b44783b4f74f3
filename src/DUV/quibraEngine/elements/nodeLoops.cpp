// The part of Node that answers the connection rule and announces feedback loops.
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/elements/node.hpp"
#include "DUV/quibraEngine/rules/connecting.hpp"
#include "modules/duvAlert.hpp"
#include "platform/time/timers.hpp"

namespace quibra {
namespace {

void announceLoops(Node& origin, Node& target, DuvAlert& duvAlert) {
    // Follows upstream and not inputs, so that loops through a container's pipes are found too.
    auto links = findFeedbackLoops(&origin, &target, std::mem_fn(&Node::upstream));
    if (links.empty())
        return;
    // The new link closes the loops, so it is highlighted along with the links found.
    links.push_back({&origin, &target});
    for (const Link<Node*>& link : links) {
        link.to->highlight(Highlight::Good);
        // A pipe attached to a container has no connector to highlight.
        if (Connector* connector = link.to->connectorFrom(*link.from))
            connector->highlight(Highlight::Good);
    }
    duvAlert.showMessage("Feedback loop created.", ToastMode::Good, 1700ms);
}

} // namespace

ConnectVerdict<Node*> connectVerdict(Node& origin, Node& target) {
    return connectVerdict(&origin, &target, traitsOf(target.kind()).inputLimit,
                          std::mem_fn(&Node::inputs));
}

void Node::highlightFeedbackLoops(Node& target) {
    // Within the 100 ms the target may be deleted or the link removed again, so both are checked
    // before anything is announced.
    context().timers.after(100ms, *this, [this, end = Handle(target)] {
        if (end && std::ranges::count(end->upstream(), this) > 0)
            announceLoops(*this, *end, toasts_);
    });
}

} // namespace quibra
