// News that goes up: the lower object declares a Signal, and the upper ones connect to it.
#pragma once

#include "platform/core/listeners.hpp"

#include <functional>
#include <utility>

namespace quibra {

template <class... Args>
class Signal : public Listeners<void(Args...)> {
public:
    void connect(const Owner& owner, std::function<void(Args...)> callback) {
        this->add(owner, std::move(callback));
    }

    void emit(Args... args) const {
        this->forEach([&](const auto& callback) { callback(args...); });
    }
};

} // namespace quibra
