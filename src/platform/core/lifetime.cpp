#include "platform/core/lifetime.hpp"

#include "platform/core/signal.hpp"

namespace quibra {

// One stretch of an owner's life, which its watches see end.
struct Watch::Life {
    Signal<> gone;
};

Watch Owner::watch() const {
    if (!life_ && !ended_)
        life_ = std::make_shared<Watch::Life>();
    return Watch(life_);
}

Owner::~Owner() {
    disown();
}

void Owner::disown() {
    if (!life_)
        return;
    // The listeners are told after the life is over, and may end or destroy anything, this too.
    const Signal<> gone = std::move(life_->gone);
    life_.reset();
    gone.emit();
}

void whenGone(const Owner& target, const Owner& owner, std::function<void()> callback) {
    if (target.watch())
        target.life_->gone.connect(owner, std::move(callback));
}

} // namespace quibra
