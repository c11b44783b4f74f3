/*
 * Sorts a model's nodes once, at construction, and then drives them through a run in that fixed
 * order. A step takes two calls: moveLiquid has accountStep work out the flows, hands them to the
 * pipes and keeps the resulting amounts in expected_, which finishStep then gives to the
 * containers. Setting first values, finishing a step and taking the last count each end by
 * recording every node.
 */
#include "DUV/quibraEngine/run/runArray.hpp"

#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/elements/pipe/pipe.hpp"
#include "DUV/quibraEngine/model.hpp"
#include "DUV/quibraEngine/rules/searches.hpp"

#include <cmath>

namespace quibra {

RunArray::RunArray(const Model& model)
    : nodes_(dependencyOrder(model.all<Node>(), [](Node* node) { return node->inputs(); })) {
    // Stable, so that the nodes behind the containers still come after their inputs.
    std::stable_partition(nodes_.begin(), nodes_.end(),
                          [](Node* node) { return node->kind() == Kind::Container; });
    for (Node* node : nodes_) {
        if (auto* container = dynamic_cast<Container*>(node)) {
            // The size before the push is the container's index in containers_, and so in stocks
            // and expected_ too.
            placeOf_.emplace(container, containers_.size());
            containers_.push_back(container);
        } else if (auto* pipe = dynamic_cast<Pipe*>(node)) {
            pipes_.push_back(pipe);
        } else if (node->kind() == Kind::Auxiliary) {
            auxiliaries_.push_back(node);
        }
    }
}

std::vector<Node*> RunArray::graphed() const {
    std::vector<Node*> graphed(containers_.begin(), containers_.end());
    graphed.insert(graphed.end(), pipes_.begin(), pipes_.end());
    graphed.insert(graphed.end(), auxiliaries_.begin(), auxiliaries_.end());
    return graphed;
}

void RunArray::initialize() {
    for (Node* node : nodes_) {
        node->initialize();
        // Cleared before record() below, so that the run data begins with this first value.
        node->clearRunData();
        node->showValueLabel();
    }
    record();
}

// A tank pours a particle for each whole unit. So many tanks, or such stocks, that the first of
// them would fill the world are known before any liquid is poured, however long that would take.
bool RunArray::pour(int room) {
    // Negative stocks count by their size: 3.7 and -2.5 need 3 + 2 = 5 particles.
    double particles = 0;
    for (const Container* container : containers_)
        particles += std::floor(std::abs(container->value()));
    if (particles > room)
        return false;
    for (Container* container : containers_)
        container->liquid().pour(container->value());
    return true;
}

// The links are read afresh, since a pipe can be dragged off or onto a container in mid-run.
void RunArray::moveLiquid() {
    std::vector<Stock> stocks;
    for (const Container* container : containers_)
        stocks.push_back({container->value(), container->canGoNegative()});
    // A null pointer or a container outside this run is not in the map, which leaves that end of
    // the flow empty.
    const auto placeOf = [this](const Container* container) {
        const auto found = placeOf_.find(container);
        return found == placeOf_.end() ? std::nullopt : std::optional(found->second);
    };
    std::vector<Flow> flows;
    for (const Pipe* pipe : pipes_) {
        flows.push_back({placeOf(pipe->source()), placeOf(pipe->sink()), pipe->canGoNegative(),
                         pipe->getDesiredValue(), pipe->value(), pipe->forcing().forcedNegative});
    }

    // Every value is read before any pipe carries, so all flows are judged on the same state. The
    // results come back in the order of pipes_, in which flows was filled.
    StepAccount account = accountStep(stocks, flows, timeStep);
    for (std::size_t i = 0; i < pipes_.size(); ++i)
        pipes_[i]->carry(account.carried[i], account.forcings[i]);
    expected_ = std::move(account.amounts);
}

void RunArray::finishStep() {
    for (std::size_t i = 0; i < containers_.size(); ++i) {
        // Needs a moveLiquid before it, since expected_ is empty until then.
        containers_[i]->countSetValue(expected_[i]);
        containers_[i]->checkForUndefinedFlows();
    }
    // In this order a change passes through a whole chain of operators in one sweep.
    for (Node* node : nodes_)
        node->update();
    record();
}

void RunArray::emptyInflows() {
    for (Container* container : containers_)
        container->emptyInflows();
}

void RunArray::takeLastCount() {
    // No books were done for this count, and expected_ still belongs to the last step, so each
    // container's own value is passed.
    for (Container* container : containers_)
        container->countSetValue(container->value());
    record();
}

void RunArray::record() {
    for (Node* node : nodes_) {
        node->saveRunData();
        node->updateValueLabel();
    }
}

} // namespace quibra
