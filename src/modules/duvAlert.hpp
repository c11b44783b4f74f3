// Toasts: short messages that slide up from the bottom of the screen, stay a while and fade.
#pragma once

#include "modules/scaleManager.hpp"
#include "platform/core/signal.hpp"

#include <string>

namespace quibra {

class Group;
class Runtime;

enum class ToastMode { Plain, Good, Bad };

class DuvAlert {
public:
    DuvAlert(Runtime& runtime, const ScaleManager& screen, Group& layer);

    // The time counts from the call. A toast that is given a parent group goes and hides with it.
    void showMessage(const std::string& message, ToastMode mode = ToastMode::Plain,
                     Duration time = 5000ms, Group* parentGroup = nullptr);

    Signal<const std::string&, ToastMode> messageShown;

private:
    Runtime& runtime_;
    const ScaleManager& screen_;
    Group& layer_;
};

} // namespace quibra
