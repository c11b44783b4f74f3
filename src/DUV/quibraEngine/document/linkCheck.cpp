/*
 * Checks a document's records in passes, each relying on the ones before. Titles are indexed and
 * completed first, since every link is looked up by title. Connectors are then matched to their
 * ends and circles among them broken, after which each node's factors and the flows of containers
 * and pipes are brought into line. Records to be dropped are only marked on the way and leave the
 * vector at the end, because the passes share pointers into it.
 */
#include "DUV/quibraEngine/document/linkCheck.hpp"

#include "DUV/quibraEngine/rules/searches.hpp"
#include "platform/core/strings.hpp"

#include <set>
#include <utility>

namespace quibra {
namespace {

class LinkCheck {
public:
    explicit LinkCheck(std::vector<ElementRecord>& records) : records_(records) {}

    // True if a record was dropped or a link lost. Giving a title to a nameless record doesn't
    // count.
    bool run() {
        // Titles from the file are indexed before new ones are made up, so that a made-up title
        // can't take one that a later record bears.
        indexTitles();
        nameTheNameless();
        checkConnectors();
        breakCycles();
        // Comes after breakCycles, so that connectors dropped there no longer count as inputs.
        for (ElementRecord& record : records_) {
            if (record.kind != Kind::Connector && !dropped_.contains(&record))
                orderFactors(record);
        }
        checkFlows(&ContainerRecord::inflows, &PipeRecord::sink);
        checkFlows(&ContainerRecord::outflows, &PipeRecord::source);
        removeDropped();
        return lostALink_ || !dropped_.empty();
    }

private:
    void indexTitles() {
        for (ElementRecord& record : records_) {
            if (record.title.empty())
                continue;
            // The first record to bear a title keeps it, and links by that title lead there. Later
            // ones are never indexed, so findNode can't return a dropped node.
            if (record.title == missingInput || !byTitle_.emplace(record.title, &record).second)
                dropped_.insert(&record);
        }
    }

    void nameTheNameless() {
        const auto isTaken = [this](const std::string& title) { return byTitle_.contains(title); };
        for (ElementRecord& record : records_) {
            if (!record.title.empty())
                continue;
            const auto numbered = [&record](int number) {
                return numberedTitle(record.kind, number);
            };
            record.title = firstFreeName(numbered, isTaken);
            // Indexed at once, so that the next nameless record of the same kind gets another
            // number.
            byTitle_.emplace(record.title, &record);
        }
    }

    ElementRecord* findNode(const std::string& title) const {
        const auto found = byTitle_.find(title);
        const bool isNode = found != byTitle_.end() && found->second->kind != Kind::Connector;
        return isNode ? found->second : nullptr;
    }

    // Takes connectors only, as std::get throws for any other record. Null if the origin isn't a
    // node.
    ElementRecord* originOf(const ElementRecord* connector) const {
        return findNode(std::get<ConnectorRecord>(connector->own).origin.element);
    }

    void checkConnectors() {
        for (ElementRecord& record : records_) {
            const auto* connector = std::get_if<ConnectorRecord>(&record.own);
            if (!connector || dropped_.contains(&record))
                continue;
            ElementRecord* terminal = findNode(connector->terminal.element);
            // Both ends must be nodes, and different ones. Connectors are taken in the order of
            // the records: with an inputLimit of 2, the third to arrive is dropped.
            if (terminal && originOf(&record) && originOf(&record) != terminal &&
                arriving_[terminal].size() < traitsOf(terminal->kind).inputLimit)
                arriving_[terminal].push_back(&record);
            else
                dropped_.insert(&record);
        }
    }

    // Walks from nodes to their connectors and on to those connectors' origins.
    void breakCycles() {
        std::vector<ElementRecord*> nodes;
        for (ElementRecord& record : records_) {
            if (record.kind != Kind::Connector)
                nodes.push_back(&record);
        }
        const auto upstreamOf = [this](ElementRecord* at) {
            // The origin can't be null here, since arriving_ only holds connectors that passed
            // checkConnectors.
            return at->kind == Kind::Connector ? std::vector{originOf(at)} : arriving_[at];
        };
        const auto meet = [this](ElementRecord* at, ElementRecord*, bool closesCycle) {
            // A connector has one terminal, so a circle closes on the step from a connector to its
            // origin, and what is dropped is that connector. If c1 leads from A to B and c2 from B
            // to A, the walk from A goes c2, B, c1 and meets A again: c1 goes.
            if (closesCycle)
                dropped_.insert(at);
            return true;
        };
        walkDepthFirst(nodes, upstreamOf, meet, [](ElementRecord*) {});
    }

    // A node's own list gives the order of its inputs; any others follow in the order of their
    // connectors.
    void orderFactors(ElementRecord& node) {
        std::vector<std::string> origins;
        for (const ElementRecord* connector : arriving_[&node]) {
            if (!dropped_.contains(connector))
                origins.push_back(originOf(connector)->title);
        }
        // A multiset, because two connectors may come from the same origin. Each extract below
        // uses up one of them.
        std::multiset<std::string> unplaced(origins.begin(), origins.end());
        const std::vector<std::string> listed = std::exchange(node.node.factors, {});
        std::vector<std::string>& factors = node.node.factors;

        for (const std::string& title : listed) {
            if (unplaced.extract(title)) {
                factors.push_back(title);
                continue;
            }
            lostALink_ |= title != missingInput;
            // Keeps a lone second input in its place. With B as the only origin, both "missing, B"
            // and "Gone, B" become "missing, B", but only the latter counts as a lost link.
            if (factors.empty() && hasOrderedInputs(node.kind) && origins.size() == 1)
                factors.emplace_back(missingInput);
        }
        // The placeholder makes sense only before a listed input. If the list was just "missing"
        // and B arrives, the result is B alone.
        if (factors.size() == 1 && factors.front() == missingInput)
            factors.clear();
        for (const std::string& title : origins) {
            if (unplaced.extract(title))
                factors.push_back(title);
        }
    }

    template <class Own>
    Own* findOwn(const std::string& title) const {
        ElementRecord* node = findNode(title);
        return node ? std::get_if<Own>(&node->own) : nullptr;
    }

    // The containers' lists hold. A pipe's own key only decides between two that both list it.
    void checkFlows(std::vector<std::string> ContainerRecord::*list,
                    std::optional<std::string> PipeRecord::*end) {
        // Maps each pipe to the title of the container that keeps it. It is new for each call, so
        // inflows and outflows are settled apart.
        std::unordered_map<const PipeRecord*, std::string> holders;
        for (ElementRecord& record : records_) {
            auto* container = std::get_if<ContainerRecord>(&record.own);
            if (!container || dropped_.contains(&record))
                continue;
            const auto cannotStand = [&](const std::string& title) {
                const auto* pipe = findOwn<PipeRecord>(title);
                if (!pipe)
                    return true;
                const auto* named = findOwn<ContainerRecord>((pipe->*end).value_or(""));
                // If A and B both list a pipe whose key names B, A loses it. If the key names a
                // container that doesn't list it, the first to list it keeps it. The list being
                // erased from is never counted, as named must differ from container.
                const bool belongsElsewhere =
                    named && named != container && std::ranges::count(named->*list, title) > 0;
                // Also claims the pipe for this container, so a title listed twice is erased the
                // second time.
                return belongsElsewhere || !holders.emplace(pipe, record.title).second;
            };
            lostALink_ |= std::erase_if(container->*list, cannotStand) > 0;
        }
        for (ElementRecord& record : records_) {
            auto* pipe = std::get_if<PipeRecord>(&record.own);
            if (!pipe)
                continue;
            const auto holder = holders.find(pipe);
            const auto held =
                holder == holders.end() ? std::nullopt : std::optional(holder->second);
            // A key that was absent is filled in quietly; one that contradicts the lists counts as
            // a lost link.
            lostALink_ |= pipe->*end && pipe->*end != held;
            pipe->*end = held;
        }
    }

    // Must come last: it moves the records, after which the pointers in the maps and in dropped_
    // are no longer valid.
    void removeDropped() {
        std::vector<ElementRecord> kept;
        for (ElementRecord& record : records_) {
            if (!dropped_.contains(&record))
                kept.push_back(std::move(record));
        }
        records_ = std::move(kept);
    }

    std::vector<ElementRecord>& records_;
    std::unordered_map<std::string, ElementRecord*> byTitle_;
    // May still hold connectors that breakCycles dropped, so readers must check dropped_.
    std::unordered_map<const ElementRecord*, std::vector<ElementRecord*>> arriving_;
    std::unordered_set<const ElementRecord*> dropped_;
    bool lostALink_ = false;
};

} // namespace

bool dropWhatCannotStand(std::vector<ElementRecord>& records) {
    return LinkCheck(records).run();
}

} // namespace quibra
