// Searches along a model's links. They work on any kind of id, given a function that lists the ids
// that one leads to. Each visits an element once and none recurses, so no model can hang them or
// overflow the stack.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quibra {

// Walks depth first from each root in turn. `meet(at, next, closesCycle)` is told of every link and
// says whether to follow it; `leave(at)` comes after all that an element leads to.
template <class Id, class Next, class Meet, class Leave>
void walkDepthFirst(const std::vector<Id>& roots, Next&& nextOf, Meet&& meet, Leave&& leave) {
    struct Visit {
        Id id;
        std::vector<Id> next;
        std::size_t followed = 0;
    };
    std::unordered_map<Id, bool> isOnPath;
    std::vector<Visit> path;
    const auto enter = [&](Id id) {
        if (isOnPath.emplace(id, true).second)
            path.push_back({id, nextOf(id)});
    };
    for (const Id root : roots) {
        enter(root);
        while (!path.empty()) {
            Visit& visit = path.back();
            if (visit.followed == visit.next.size()) {
                isOnPath[visit.id] = false;
                leave(visit.id);
                path.pop_back();
                continue;
            }
            const Id next = visit.next[visit.followed++];
            const auto known = isOnPath.find(next);
            if (meet(visit.id, next, known != isOnPath.end() && known->second))
                enter(next);
        }
    }
}

// The roots and all that they lead to, each after everything that it leads to.
template <class Id, class Next>
std::vector<Id> dependencyOrder(const std::vector<Id>& roots, Next&& inputsOf) {
    std::vector<Id> order;
    walkDepthFirst(
        roots, inputsOf, [](Id, Id, bool) { return true; }, [&](Id id) { order.push_back(id); });
    return order;
}

template <class Id>
struct Link {
    Id from;
    Id to;
    int step = 0; // how many links lie between the search's target and this one

    bool operator==(const Link&) const = default;
};

// The links of every chain of inputs by which `target` feeds `origin`, nearest the target first.
// A new link from origin to target would close each of them into a circle.
template <class Id, class Next>
std::vector<Link<Id>> findCircularConnections(Id origin, Id target, Next&& inputsOf) {
    std::unordered_map<Id, std::vector<Id>> feeds;
    const auto note = [&](Id at, Id input, bool) {
        feeds[input].push_back(at);
        return input != target;
    };
    walkDepthFirst(std::vector{origin}, inputsOf, note, [](Id) {});

    std::vector<Link<Id>> links;
    std::unordered_set<Id> reached{target};
    for (const Id fed : feeds[target])
        links.push_back({target, fed, 0});
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Link<Id> link = links[i];
        if (!reached.insert(link.to).second)
            continue;
        for (const Id fed : feeds[link.to])
            links.push_back({link.to, fed, link.step + 1});
    }
    return links;
}

// The links that lead from `target` round to `origin`: one loop for each element that the search
// finds fed by the target.
template <class Id, class Next>
std::vector<Link<Id>> findFeedbackLoops(Id origin, Id target, Next&& upstreamOf) {
    std::unordered_map<Id, Id> reachedFrom{{origin, origin}};
    std::unordered_set<Id> onALoop{origin};
    std::vector<Link<Id>> links;
    const auto note = [&](Id at, Id upstream, bool) {
        if (upstream != target) {
            reachedFrom.emplace(upstream, at);
            return true;
        }
        links.push_back({target, at});
        for (; onALoop.insert(at).second; at = reachedFrom.at(at))
            links.push_back({at, reachedFrom.at(at)});
        return false;
    };
    walkDepthFirst(std::vector{origin}, upstreamOf, note, [](Id) {});
    return links;
}

} // namespace quibra
