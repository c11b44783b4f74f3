/*
 * Attaches touch and tap listeners to display objects. The state of a button's press lives in a
 * shared PressFeedback, which the touch listener keeps alive and, during a press, the
 * touchFinished connection too. Listeners consume their events by returning true.
 */
#include "modules/effects.hpp"

#include "platform/input/input.hpp"

namespace quibra::effects {
namespace {

class PressFeedback : public std::enable_shared_from_this<PressFeedback> {
public:
    PressFeedback(DisplayObject& button, Input& input) : button_(button), input_(input) {}

    void press(int finger) {
        // Taken at the first press only. A second finger that lands on the shrunken button would
        // otherwise make 0.95 the rest scale and shrink it to 0.9025.
        if (!restScale_)
            restScale_ = button_->scale();
        button_->setScale(*restScale_ * 0.95);
        input_.setFocus(*button_);
        // The press ends with its finger, also if the button has lost the focus or stopped
        // listening by then.
        input_.touchFinished.connect(whilePressed_,
                                     [self = shared_from_this(), finger](const TouchEvent& touch) {
                                         // The signal also reports other fingers, whose end must
                                         // not release this press.
                                         if (touch.id == finger)
                                             self->release();
                                     });
    }

private:
    void release() {
        // Comes before the check of the button, so that the connection goes even when the button
        // is gone.
        whilePressed_.reset();
        if (!button_)
            return;
        button_->setScale(*restScale_);
        // Another object may have taken the focus since the press, and then it keeps it.
        if (input_.focus() == button_.get())
            input_.releaseFocus();
    }

    // A handle, since a press can outlast the button; release tests it before use.
    Handle<DisplayObject> button_;
    Input& input_;
    std::optional<Point> restScale_;
    Scope whilePressed_;
};

} // namespace

void click(DisplayObject& button, Input& input, const Owner& owner) {
    const auto feedback = std::make_shared<PressFeedback>(button, input);
    button.onTouch(owner, [feedback](const TouchEvent& touch) {
        if (touch.phase == Phase::Began)
            feedback->press(touch.id);
        return true;
    });
}

void block(DisplayObject& backdrop, Input& input, const Owner& owner) {
    // Takes its event as auto because it serves both the touch and the tap listener.
    const auto endEdit = [&input](const auto&) {
        input.dropKeyboardFocus();
        return true;
    };
    backdrop.onTouch(owner, endEdit);
    backdrop.onTap(owner, endEdit);
}

void onTap(DisplayObject& button, const Owner& owner, std::function<void()> action) {
    button.onTap(owner, [action = std::move(action)](const TapEvent&) {
        action();
        return true;
    });
}

} // namespace quibra::effects
