#include "platform/core/workerPool.hpp"

#include <gmock/gmock.h>

#include <stdexcept>

namespace quibra {
namespace {

TEST(WorkerPool, DoesEveryTaskOnceInJobAfterJob) {
    for (const int threads : {1, 4}) {
        WorkerPool workers(threads);
        for (const std::size_t count : {0, 1, 2, 7, 1000}) {
            for (int job = 0; job < 20; ++job) {
                std::vector<int> done(count);
                workers.forEach(count, [&](std::size_t task) { ++done[task]; });
                EXPECT_EQ(std::ranges::count(done, 1), std::ssize(done)) << threads << " threads";
            }
        }
    }
}

TEST(WorkerPool, HandsOnAnExceptionOnceTheOtherTasksAreDone) {
    WorkerPool workers(4);
    std::vector<int> done(100);
    EXPECT_THROW(workers.forEach(done.size(),
                                 [&](std::size_t task) {
                                     ++done[task];
                                     if (task == 37)
                                         throw std::runtime_error("task 37");
                                 }),
                 std::runtime_error);
    EXPECT_EQ(std::ranges::count(done, 1), 100);
    workers.forEach(done.size(), [&](std::size_t task) { ++done[task]; });
    EXPECT_EQ(std::ranges::count(done, 2), 100);
}

} // namespace
} // namespace quibra
