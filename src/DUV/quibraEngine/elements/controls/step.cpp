/*
 * Shows a picture whose value is worked out afresh from the settings and model time at each
 * update, with no state kept between steps.
 */
#include "DUV/quibraEngine/elements/controls/step.hpp"

#include "DUV/quibraEngine/model.hpp"
#include "DUV/quibraEngine/rules/values.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "platform/display/image.hpp"

namespace quibra {
namespace {

constexpr const char* picture = "images/step.png";

} // namespace

Step::Step(const NodeContext& context, const ElementRecord& record)
    : Control(context, record), record_(std::get<StepRecord>(record.own)) {
    main().add<Image>(picture).fitWidth(context.element.coordinates.getScreenDim(record_.wF));
    // Gives a value before the first run; within a constructor, no subclass's override would be
    // reached.
    Step::update();
    addLabel();
}

Symbol Step::symbolForOperator() const {
    return PictureSymbol{picture};
}

void Step::update() {
    setValue(stepValue(record_, context().model.timeCount));
}

} // namespace quibra
