// The rule for a new connector: whether it may end where the finger is. It only answers; the
// gesture that asks decides what the user is told.
#pragma once

#include "DUV/quibraEngine/rules/searches.hpp"

#include <cstddef>

namespace quibra {

template <class Id>
struct ConnectVerdict {
    enum Answer {
        Allowed,
        Full,     // the target takes no more inputs
        Circular, // the target already feeds the origin
    };

    Answer answer = Allowed;
    // For Circular: the links by which the target feeds the origin, as findCircularConnections
    // gives them.
    std::vector<Link<Id>> circle;

    bool operator==(const ConnectVerdict&) const = default;
};

// Whether a link from origin to target may be added to a target that takes at most `inputLimit`
// inputs. A full target is refused before any search.
template <class Id, class Next>
ConnectVerdict<Id> connectVerdict(Id origin, Id target, std::size_t inputLimit, Next&& inputsOf) {
    if (inputsOf(target).size() >= inputLimit)
        return {ConnectVerdict<Id>::Full, {}};
    auto circle = findCircularConnections(origin, target, inputsOf);
    if (circle.empty())
        return {};
    return {ConnectVerdict<Id>::Circular, std::move(circle)};
}

} // namespace quibra
