// The system hands memory over a page at a time, at the first write to each page, and that costs
// far more than the write: a large buffer that one thread fills waits for its pages one by one.
// Here the workers share out those first writes, each over pages of its own, before anything is
// put in the buffer.
#pragma once

#include "platform/core/workerPool.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace quibra {

// Writes to every page of memory that holds nothing yet. Too little to be worth waking the workers
// for is left to whoever fills it.
void takePages(std::span<std::byte> memory, WorkerPool& workers);

// Makes room for at least `count` in the buffer, keeping what it holds, and growing it at least
// twofold as the vector itself would. A jump, such as a pour, gets a quarter to spare, since the
// liquid goes on growing a little in the frames after, and each move copies the lot. The workers
// take the pages of the room up to `count`; those beyond are left to whoever needs them later.
template <class T, class Allocator>
void reserveOnWorkers(std::vector<T, Allocator>& buffer, std::size_t count, WorkerPool& workers) {
    if (count <= buffer.capacity())
        return;
    buffer.reserve(std::max(count + count / 4, 2 * buffer.capacity()));
    // The room beyond the elements is the vector's memory, but holds no value.
    std::byte* const room = reinterpret_cast<std::byte*>(buffer.data() + buffer.size());
    takePages({room, (count - buffer.size()) * sizeof(T)}, workers);
}

} // namespace quibra
