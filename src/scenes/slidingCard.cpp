#include "scenes/slidingCard.hpp"

#include "modules/effects.hpp"
#include "platform/runtime.hpp"

namespace quibra {

SlidingCard::SlidingCard(Runtime& runtime, DisplayObject& backdrop, DisplayObject& card,
                         CardSlide slide)
    : runtime_(runtime), backdrop_(backdrop), card_(card), slide_(slide) {
    backdrop_.setAlpha(0);
    card_.setY(slide_.hiddenY);
}

void SlidingCard::slideIn() {
    runtime_.transitions.to(backdrop_, slide_.time, {.alpha = slide_.backdropAlpha});
    runtime_.transitions.to(card_, slide_.time, {.y = slide_.shownY});
}

void SlidingCard::onTapBeside(const Owner& owner, std::function<void()> tapped) {
    effects::onTap(backdrop_, owner, std::move(tapped));
}

void SlidingCard::slideOut(const Owner& owner, std::function<void()> out) {
    runtime_.transitions.to(backdrop_, slide_.time, {.alpha = 0});
    runtime_.transitions.to(card_, slide_.time, {.y = slide_.hiddenY}).then(owner, std::move(out));
}

} // namespace quibra
