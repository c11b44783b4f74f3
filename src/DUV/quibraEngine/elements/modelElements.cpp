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

using Maker = std::unique_ptr<QuibraElement> (*)(const ElementContext&, const ElementRecord&);

template <class Element>
std::unique_ptr<QuibraElement> make(const ElementContext& context, const ElementRecord& record) {
    return std::make_unique<Element>(context, record);
}

// In the order of Kind.
constexpr std::array modelElements{
    Maker{make<Container>},  Maker{make<Pipe>},       Maker{make<Connector>},
    Maker{make<Auxiliary>},  Maker{make<Arithmetic>}, Maker{make<Arithmetic>},
    Maker{make<Arithmetic>}, Maker{make<Arithmetic>}, Maker{make<GraphicalFn>},
    Maker{make<Slider>},     Maker{make<Switch>},     Maker{make<Step>},
    Maker{make<Pulse>}};
static_assert(modelElements.size() == kinds.size());

void restoreLinks(const Model& model, const ElementRecord& record) {
    std::vector<Node*> factors;
    for (const std::string& title : record.node.factors)
        factors.push_back(model.find<Node>(title));
    model.find<Node>(record.title)->restoreFactors(std::move(factors));

    if (const auto* flows = std::get_if<ContainerRecord>(&record.own)) {
        auto* container = model.find<Container>(record.title);
        for (const std::string& title : flows->inflows)
            model.find<Pipe>(title)->setSink(container);
        for (const std::string& title : flows->outflows)
            model.find<Pipe>(title)->setSource(container);
    }
}

} // namespace

QuibraElement& makeElement(const ElementContext& context, const ElementRecord& record) {
    return context.model.add(modelElements[static_cast<std::size_t>(record.kind)](context, record));
}

void buildElements(const ElementContext& context, const std::vector<ElementRecord>& records) {
    const Model& model = context.model;
    for (const ElementRecord& record : records)
        makeElement(context, record);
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
