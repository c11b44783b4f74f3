// A card that slides in over a backdrop, which darkens as it comes, and out again as that clears.
// Both belong to the user, who answers a tap beside the card and removes them once it is out.
#pragma once

#include "platform/core/duration.hpp"
#include "platform/display/displayObject.hpp"

#include <functional>

namespace quibra {

class Runtime;

struct CardSlide {
    Duration time;
    double backdropAlpha; // while the card is in
    double shownY;        // of the card's position
    double hiddenY;
};

class SlidingCard {
public:
    // Clears the backdrop and puts the card out of sight, ready to slide in.
    SlidingCard(Runtime& runtime, DisplayObject& backdrop, DisplayObject& card, CardSlide slide);

    void slideIn();
    // While the owner lives, a tap beside the card calls `tapped`.
    void onTapBeside(const Owner& owner, std::function<void()> tapped);
    // Calls `out`, unless its owner has ended first, once the card is out of sight.
    void slideOut(const Owner& owner, std::function<void()> out);

private:
    Runtime& runtime_;
    DisplayObject& backdrop_;
    DisplayObject& card_;
    CardSlide slide_;
};

} // namespace quibra
