/*
 * Presses a button by touch or, with auto-fire, by model time, and gives one of two levels to
 * match. Both ways go through the button, whose change signal leads to updateValue. A hold by
 * touch ends in letGo, whichever of its three causes comes first.
 */
#include "DUV/quibraEngine/elements/controls/pulse.hpp"

#include "DUV/quibraEngine/behaviour/multiTouch.hpp"
#include "DUV/quibraEngine/editSession.hpp"
#include "DUV/quibraEngine/model.hpp"
#include "DUV/quibraEngine/rules/values.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "DUV/widgets.hpp"
#include "platform/input/input.hpp"
#include "platform/time/timers.hpp"

#include <utility>

namespace quibra {

Pulse::Pulse(const NodeContext& context, const EditSession& session, Input& input,
             MultiTouch& multiTouch, const ElementRecord& record)
    : Control(context, record), session_(session), input_(input), multiTouch_(multiTouch),
      record_(std::get<PulseRecord>(record.own)),
      button_(main().add<PushButton>(context.element.coordinates.getScreenDim(record_.radF))) {
    updateValue();
    button_.onChange.connect(*this, [this] { updateValue(); });
    visual().onTouch(*this, [this](const TouchEvent& touch) {
        touched(touch);
        return false;
    });
}

void Pulse::touched(const TouchEvent& touch) {
    // Runs on moves without a hold too; letGo then leaves the button as it is.
    if (touch.phase == Phase::Moved && session_.mode() == CanvasMode::Connect)
        letGo();
    if (touch.phase != Phase::Began || multiTouch_.numTouches() > 1)
        return;

    isHeld_ = true;
    button_.ghostPressDown();
    multiTouch_.pinchBegan.connect(whileHeld_, [this] { letGo(); });
    // The input tells of other fingers as well, so the id picks out the one that began the hold.
    const auto endsTheHold = [this, id = touch.id](const TouchEvent& ended) {
        if (ended.id == id)
            letGo();
    };
    input_.touchFinished.connect(whileHeld_, endsTheHold);
}

void Pulse::letGo() {
    whileHeld_.reset();
    // Without a hold the button is not raised, so a press by auto-fire outlasts a stray call.
    if (std::exchange(isHeld_, false))
        button_.ghostPressUp();
}

void Pulse::setSettings(const PulseRecord& settings) {
    record_ = settings;
    updateValue();
}

void Pulse::updateValue() {
    setValue(record_.levels.valueWhen(button_.isPressed()));
}

void Pulse::update() {
    if (!record_.autoFire)
        return;
    const Model& model = context().model;
    // Acts on a difference alone, so a button already in the due state is not pressed or raised
    // again.
    if (const bool isDue = isPulseDue(record_, model.timeCount); isDue != button_.isPressed())
        isDue ? button_.ghostPressDown() : button_.ghostPressUp();
    // A pulse still down at the stop time has no later step to raise it, so a timer does.
    if (model.timeCount == model.settings.stopTime)
        context().timers.after(100ms, releaseTimer_, [this] { button_.ghostPressUp(); });
}

} // namespace quibra
