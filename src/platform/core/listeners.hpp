// Owned callbacks, which may add and end callbacks, or destroy the list, while they are called.
// Display objects hold their listeners of touches and taps in such lists; news of a change goes by
// the `Signal` built on them.
#pragma once

#include "platform/core/lifetime.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace quibra {

template <class Signature>
class Listeners {
public:
    using Callback = std::function<Signature>;

    void add(const Owner& owner, Callback callback) {
        std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
        entries_.push_back(std::make_shared<const Entry>(owner.watch(), std::move(callback)));
    }

    bool empty() const {
        return std::ranges::none_of(entries_, [](const auto& entry) { return bool(entry->owner); });
    }

    // Hands `call` each callback that was listed at the start and still lives at its turn.
    template <class Call>
    void forEach(Call&& call) const {
        const auto entries = entries_;
        for (const auto& entry : entries) {
            if (entry->owner)
                call(entry->callback);
        }
    }

private:
    struct Entry {
        Entry(Watch watch, Callback function)
            : owner(std::move(watch)), callback(std::move(function)) {}

        Watch owner;
        Callback callback;
    };

    std::vector<std::shared_ptr<const Entry>> entries_;
};

} // namespace quibra
