#include "platform/core/freshMemory.hpp"

#include <cstdint>

namespace quibra {
namespace {

// The smallest page of the machines that the app runs on; where pages are larger, some of the
// writes fall on a page already taken, and cost little.
constexpr std::size_t pageBytes = 4096;
// A task's share, and the least that the workers are woken for.
constexpr std::size_t pagesPerTask = 64;

} // namespace

void takePages(std::span<std::byte> memory, WorkerPool& workers) {
    const auto start = reinterpret_cast<std::uintptr_t>(memory.data());
    const std::size_t skipped = (pageBytes - start % pageBytes) % pageBytes;
    if (memory.size() <= skipped + pagesPerTask * pageBytes)
        return;
    const std::size_t pages = (memory.size() - skipped + pageBytes - 1) / pageBytes;
    workers.forEachStretch(pages, pagesPerTask, [&](std::size_t begin, std::size_t end) {
        for (std::size_t page = begin; page < end; ++page)
            *static_cast<volatile std::byte*>(&memory[skipped + page * pageBytes]) = std::byte{0};
    });
}

} // namespace quibra
