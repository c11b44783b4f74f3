#include "platform/core/freshMemory.hpp"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <numeric>

namespace quibra {
namespace {

// How many of the whole pages within the buffer's room for `count` the system has handed over.
std::pair<std::size_t, std::size_t> pagesTaken(std::vector<std::uint64_t>& buffer,
                                               std::size_t count) {
    const auto pageBytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* const start = reinterpret_cast<std::byte*>(buffer.data());
    const std::size_t skipped =
        (pageBytes - reinterpret_cast<std::uintptr_t>(start) % pageBytes) % pageBytes;
    const std::size_t pages = (count * sizeof(std::uint64_t) - skipped) / pageBytes;
    std::vector<unsigned char> resident(pages);
    EXPECT_EQ(mincore(start + skipped, pages * pageBytes, resident.data()), 0);
    return {std::size_t(std::ranges::count_if(resident,
                                              [](unsigned char page) { return (page & 1) != 0; })),
            pages};
}

// Larger than any block that the allocator keeps for reuse, so that its memory is always fresh.
constexpr std::size_t freshCount = (64 << 20) / sizeof(std::uint64_t);

TEST(FreshMemory, TheWorkersTakeEveryPageOfTheNewRoomAndTheBufferKeepsWhatItHeld) {
    WorkerPool workers(4);
    std::vector<std::uint64_t> buffer(1000);
    std::iota(buffer.begin(), buffer.end(), 0);
    reserveOnWorkers(buffer, freshCount, workers);
    ASSERT_GE(buffer.capacity(), freshCount);
    const auto [taken, pages] = pagesTaken(buffer, freshCount);
    EXPECT_EQ(taken, pages);
    ASSERT_EQ(buffer.size(), 1000);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], i);

    // Room enough already: nothing changes.
    const std::uint64_t* const memory = buffer.data();
    reserveOnWorkers(buffer, freshCount, workers);
    EXPECT_EQ(buffer.data(), memory);
}

// A buffer that grows a little at a time must not be moved every time.
TEST(FreshMemory, RoomGrowsAtLeastTwofold) {
    WorkerPool workers(1);
    std::vector<std::uint64_t> buffer(100);
    const std::size_t capacity = buffer.capacity();
    reserveOnWorkers(buffer, capacity + 1, workers);
    EXPECT_GE(buffer.capacity(), 2 * capacity);
}

} // namespace
} // namespace quibra
