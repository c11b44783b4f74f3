/*
 * Answers lookups from either side, pipe or container, by searching one list of links. link()
 * removes the old entry of a pipe's end before it adds another, so an end has at most one entry
 * and containerOf() can stop at the first match.
 */
#include "DUV/quibraEngine/flows.hpp"

#include <algorithm>

namespace quibra {

Container* Flows::containerOf(const Pipe& pipe, FlowEnd end) const {
    const auto found = std::ranges::find_if(
        links_, [&](const Link& link) { return link.pipe == &pipe && link.end == end; });
    return found == links_.end() ? nullptr : found->container;
}

std::vector<Pipe*> Flows::pipesOf(const Container& container, FlowEnd end) const {
    std::vector<Pipe*> pipes;
    for (const Link& link : links_) {
        if (link.container == &container && link.end == end)
            pipes.push_back(link.pipe);
    }
    return pipes;
}

void Flows::link(Pipe& pipe, FlowEnd end, Container* container) {
    // Attaching again to the same container must not move the link to the back, which would change
    // the order that pipesOf() returns.
    if (containerOf(pipe, end) == container)
        return;
    std::erase_if(links_, [&](const Link& link) { return link.pipe == &pipe && link.end == end; });
    if (container)
        links_.push_back({&pipe, end, container});
}

} // namespace quibra
