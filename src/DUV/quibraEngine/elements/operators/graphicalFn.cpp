/*
 * Computes a value by reading a curve, and keeps the curve's horizontal range and axis title
 * suited to what feeds it. A new input sets the range in addedNewFactor, after it has become a
 * factor; losing the last one brings back model time in factorsChanged. The curve editor works on
 * the same record that update reads, so its changes count from the next update.
 */
#include "DUV/quibraEngine/elements/operators/graphicalFn.hpp"

#include "DUV/quibraEngine/editEvents.hpp"
#include "DUV/quibraEngine/editSession.hpp"
#include "DUV/quibraEngine/elements/controls/slider.hpp"
#include "DUV/quibraEngine/model.hpp"
#include "DUV/quibraEngine/rules/values.hpp"

namespace quibra {

GraphicalFn::GraphicalFn(const NodeContext& context, const EditSession& session, EditEvents& events,
                         const ElementRecord& record)
    : Operator(context, record, std::get<GraphicalFnRecord>(record.own).pill), session_(session),
      events_(events), record_(std::get<GraphicalFnRecord>(record.own)) {}

void GraphicalFn::update() {
    setValue(readCurve(record_,
                       factors().empty() ? context().model.timeCount : factors().front()->value()));
}

void GraphicalFn::updateInputTitle() {
    // Without an input the title comes from a default record, so the default is kept in one place.
    record_.xAxisTitle =
        factors().empty() ? GraphicalFnRecord{}.xAxisTitle : factors().front()->title();
}

void GraphicalFn::addedNewFactor() {
    // Must be called after addFactor, as it reads the first slot without a check.
    const Node& input = *factors().front();
    // Doubling 0 would give a range without width, so the range stays as it was.
    if (input.initValue() == 0)
        return;
    if (const auto* slider = dynamic_cast<const Slider*>(&input)) {
        record_.xMin = slider->settings().minValue;
        record_.xMax = slider->settings().maxValue;
    } else {
        const double doubled = 2 * input.initValue();
        record_.xMin = 0;
        // An initial value of 50 gives 0 to 100. One so large that doubling overflows to infinity
        // is used undoubled.
        record_.xMax = std::isfinite(doubled) ? doubled : input.initValue();
    }
    updateInputTitle();
}

void GraphicalFn::factorsChanged() {
    // Also called when an input is added; the range is then left to addedNewFactor.
    if (!factors().empty())
        return;
    record_.xMin = context().model.settings.startTime;
    record_.xMax = context().model.settings.stopTime;
    updateInputTitle();
}

void GraphicalFn::doubleTapResponse() {
    if (session_.mode() != CanvasMode::AdvanceSelect)
        events_.curveEditorOpened.emit(*this);
}

} // namespace quibra
