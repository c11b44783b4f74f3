/*
 * Builds each toast as a group with text over a coloured frame, slides it in from below the screen
 * and sets a timer for its fade and removal. Calls don't wait for one another: there is no queue,
 * and each makes a toast of its own.
 */
#include "modules/duvAlert.hpp"

#include "modules/palette.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/runtime.hpp"

namespace quibra {
namespace {

constexpr auto slideTime = 200ms;
constexpr auto fadeTime = 200ms;

Color frameColor(ToastMode mode) {
    if (mode == ToastMode::Plain)
        return palette::brandPink;
    return mode == ToastMode::Good ? palette::goodGreen : Color::hex(0xF48FB1);
}

Group& addToast(Group& parent, const ScaleManager& screen, const std::string& message,
                Color color) {
    const double unit = screen.duvAR3200ScaleFactor;
    auto& toast = parent.add<Group>();
    toast.setName("toast");

    auto& text =
        toast.add<Text>(message, TextStyle{.font = Font::ArchitectsDaughter, .size = 80 * unit});
    // Only a message that is too wide gets a wrap width, so a short one keeps a narrow frame.
    if (const double widthLimit = 0.6 * screen.sW; text.size().width > widthLimit)
        text.setWrapWidth(widthLimit);

    // Measured after the wrapping, which changes the size that the frame is built around.
    const auto [width, height] = text.size();
    const Size frameSize{width + 0.05 * screen.sW * unit, height + 0.02 * screen.sW * unit};
    toast.add<Rect>(frameSize, color, 0.3 * height).toBack();
    return toast;
}

} // namespace

DuvAlert::DuvAlert(Runtime& runtime, const ScaleManager& screen, Group& layer)
    : runtime_(runtime), screen_(screen), layer_(layer) {}

void DuvAlert::showMessage(const std::string& message, ToastMode mode, Duration time,
                           Group* parentGroup) {
    Group& toast =
        addToast(parentGroup ? *parentGroup : layer_, screen_, message, frameColor(mode));
    const double height = toast.localBounds().height();
    // With sH at 1000 and a toast 100 high, y starts at 1200 and slides to 950 - 50 = 900.
    toast.setPosition({screen_.sW / 2, screen_.sH + 2 * height});

    Transitions& transitions = runtime_.transitions;
    transitions.to(toast, slideTime, {.y = 0.95 * screen_.sH - height / 2});
    // Both callbacks hold a bare reference to the toast, so the toast is also named as their
    // owner. With the default time, the fade starts at 5000 ms and the toast is removed at about
    // 5200.
    runtime_.timers.after(time, toast, [&transitions, &toast] {
        transitions.to(toast, fadeTime, {.alpha = 0}).then(toast, [&toast] { toast.removeSelf(); });
    });
    messageShown.emit(message, mode);
}

} // namespace quibra
