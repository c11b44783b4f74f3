// Keeps the memory of removed things until the event in progress is over, so that anything may be
// removed from inside its own callback.
#pragma once

#include <memory>
#include <vector>

namespace quibra {

class Graveyard {
public:
    Graveyard() = default;
    Graveyard(const Graveyard&) = delete;
    Graveyard& operator=(const Graveyard&) = delete;
    ~Graveyard() { empty(); }

    template <class T>
    void bury(std::unique_ptr<T> removed) {
        remains_.emplace_back(std::move(removed));
    }

    // Frees everything, also what the destructors bury in their turn.
    void empty() {
        while (!remains_.empty()) {
            std::vector<std::shared_ptr<void>> freed;
            freed.swap(remains_);
        }
    }

private:
    std::vector<std::shared_ptr<void>> remains_;
};

} // namespace quibra
