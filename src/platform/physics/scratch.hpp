// Memory that a step fills whole before it reads it, such as the links and their closenesses.
// Growing it neither clears nor copies what it held: the workers that fill it are then the first to
// touch its fresh pages, each those of its own band, rather than one thread all of them.
#pragma once

#include "platform/core/freshMemory.hpp"

#include <memory>
#include <vector>

namespace quibra {

// Leaves what it makes as it comes, for types whose default is no value at all.
template <class T>
struct Uncleared {
    using value_type = T;

    Uncleared() = default;
    template <class U>
    explicit Uncleared(const Uncleared<U>& /*other*/) {}

    T* allocate(std::size_t count) { return std::allocator<T>().allocate(count); }
    void deallocate(T* memory, std::size_t count) { std::allocator<T>().deallocate(memory, count); }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        if constexpr (sizeof...(Arguments) == 0)
            ::new (static_cast<void*>(place)) U;
        else
            ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }

    bool operator==(const Uncleared& /*other*/) const = default;
};

template <class T>
using Scratch = std::vector<T, Uncleared<T>>;

// With room to spare, as for the step's other buffers, since a liquid that settles packs a little
// tighter in each frame. The room is left untouched for the workers that fill it.
template <class T>
void resizeScratch(Scratch<T>& scratch, std::size_t size) {
    makeRoomAnew(scratch, size);
    scratch.resize(size);
}

} // namespace quibra
