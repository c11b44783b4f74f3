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

// Makes room for at least `count` in the buffer, keeping what it holds, with as much again to
// spare: a pour is followed by frames in which the liquid and its picture go on growing, and each
// move copies the lot. Room that is never written costs no memory. The workers take the pages of
// the room up to `count`; those beyond are left to whoever needs them later.
template <class T, class Allocator>
void reserveOnWorkers(std::vector<T, Allocator>& buffer, std::size_t count, WorkerPool& workers) {
    if (count <= buffer.capacity())
        return;
    buffer.reserve(2 * count);
    // The room beyond the elements is the vector's memory, but holds no value.
    takePages(
        std::as_writable_bytes(std::span(buffer.data() + buffer.size(), count - buffer.size())),
        workers);
}

// Makes room for at least `count` in a buffer that is about to be filled anew, with as much again
// to spare: should it move, what it holds is dropped rather than copied into the fresh memory by
// one thread.
template <class T, class Allocator>
void makeRoomAnew(std::vector<T, Allocator>& buffer, std::size_t count) {
    if (count > buffer.capacity()) {
        buffer.clear();
        buffer.reserve(2 * count);
    }
}

// The same, with the workers taking the pages of the room up to `count`.
template <class T, class Allocator>
void reserveAnewOnWorkers(std::vector<T, Allocator>& buffer, std::size_t count,
                          WorkerPool& workers) {
    if (count > buffer.capacity())
        buffer.clear();
    reserveOnWorkers(buffer, count, workers);
}

} // namespace quibra
