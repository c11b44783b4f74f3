// The edit screen's delete button. It tells a tap from a hold, and blinks red while continuous
// delete is on.
#pragma once

#include "modules/hold.hpp"
#include "modules/ui.hpp"
#include "platform/display/image.hpp"

namespace quibra {

class DeleteButton : public Group {
public:
    DeleteButton(Stage& stage, const Ui& ui);

    // Watches for holds for as long as the owner lives.
    void listenForHold(const Owner& owner, std::function<void()> held);

    void startContinuousLook();
    void stopContinuousLook();

private:
    void pulse();
    void blinkTo(double scale);

    const Ui& ui_;
    // The picture blinks by itself, so that press feedback can scale the button meanwhile.
    Image& picture_;
    Hold hold_;
};

} // namespace quibra
