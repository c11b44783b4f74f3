/*
 * Turns records into elements of the model, one at a time or a whole set. Records name each other
 * by title, so a set is built in stages: all elements are made first, then nodes get their factors
 * and pipes their containers, then symbols are drawn, and connectors are tied to their ends last.
 * Each stage finds in the model what the first one put there.
 */
#include "DUV/quibraEngine/elements/modelElements.hpp"

#include "DUV/quibraEngine/elements/auxiliary.hpp"
#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/elements/controls/pulse.hpp"
#include "DUV/quibraEngine/elements/controls/slider.hpp"
#include "DUV/quibraEngine/elements/controls/step.hpp"
#include "DUV/quibraEngine/elements/controls/switch.hpp"
#include "DUV/quibraEngine/elements/operators/arithmetic.hpp"
#include "DUV/quibraEngine/elements/operators/graphicalFn.hpp"
#include "DUV/quibraEngine/elements/pipe/pipe.hpp"
#include "DUV/quibraEngine/model.hpp"

namespace quibra {
namespace {

std::unique_ptr<QuibraElement> make(const ElementServices& services, const ElementRecord& record) {
    // Binds by position, so these names must follow the order of the fields in ElementServices.
    const auto& [node, handles, events, session, input, multiTouch, fluidInfra, random] = services;
    switch (record.kind) {
    case Kind::Container:
        return std::make_unique<Container>(node, handles, fluidInfra, random, record);
    case Kind::Pipe:
        return std::make_unique<Pipe>(node, handles, fluidInfra, record);
    case Kind::Connector:
        return std::make_unique<Connector>(node.element, handles, events, record);
    case Kind::Auxiliary:
        return std::make_unique<Auxiliary>(node, handles, record);
    case Kind::GraphicalFn:
        return std::make_unique<GraphicalFn>(node, session, events, record);
    case Kind::Slider:
        return std::make_unique<Slider>(node, input, multiTouch, record);
    case Kind::Switch:
        return std::make_unique<Switch>(node, session, record);
    case Kind::Step:
        return std::make_unique<Step>(node, record);
    case Kind::Pulse:
        return std::make_unique<Pulse>(node, session, input, multiTouch, record);
    case Kind::Addition:
    case Kind::Subtraction:
    case Kind::Multiplication:
    case Kind::Division:
        // The four kinds of arithmetic share one class, which gets the whole record. With no
        // default case, a compiler can warn of a kind that is not listed.
        break;
    }
    return std::make_unique<Arithmetic>(node, events, record);
}

// Each title in the record must belong to an element that is already in the model and of the type
// asked for.
void restoreLinks(const Model& model, const ElementRecord& record) {
    std::vector<Node*> factors;
    for (const std::string& title : record.node.factors)
        factors.push_back(model.find<Node>(title));
    model.find<Node>(record.title)->restoreFactors(std::move(factors));

    // A pipe listed in the outflows of one container and the inflows of another gets the first as
    // its source and the second as its sink. An end that no container lists is not set here.
    if (const auto* flows = std::get_if<ContainerRecord>(&record.own)) {
        auto* container = model.find<Container>(record.title);
        for (const std::string& title : flows->inflows)
            model.find<Pipe>(title)->setSink(container);
        for (const std::string& title : flows->outflows)
            model.find<Pipe>(title)->setSource(container);
    }
}

} // namespace

// The model takes ownership. Links are not restored here, so a caller with a linked record has to
// see to them.
QuibraElement& makeElement(const ElementServices& services, const ElementRecord& record) {
    return services.node.element.model.add(make(services, record));
}

void buildElements(const ElementServices& services, const std::vector<ElementRecord>& records) {
    const Model& model = services.node.element.model;
    for (const ElementRecord& record : records)
        makeElement(services, record);
    // A loop of its own, since a record may name an element whose record comes later in the list.
    for (const ElementRecord& record : records) {
        if (record.kind != Kind::Connector)
            restoreLinks(model, record);
    }
    // The formulas give the pills their widths, which the connectors then meet.
    for (Node* node : model.all<Node>())
        node->drawSymbols();
    for (const ElementRecord& record : records) {
        if (const auto* ends = std::get_if<ConnectorRecord>(&record.own)) {
            auto* connector = model.find<Connector>(record.title);
            connector->restoreEnds(*model.find<Node>(ends->origin.element),
                                   *model.find<Node>(ends->terminal.element));
            connector->refresh();
        }
    }
}

} // namespace quibra
