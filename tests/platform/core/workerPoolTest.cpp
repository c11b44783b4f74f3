/*
 * Runs jobs on a worker pool and checks that forEach does each task exactly once and returns only
 * when all are done, even if one throws, and that idle workers hardly use the processor. The tasks
 * write to separate elements of a plain vector and so need no lock; reading the counts afterwards
 * relies on forEach having waited.
 */
#include "platform/core/workerPool.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <thread>

namespace quibra {
namespace {

TEST(WorkerPool, DoesEveryTaskOnceInJobAfterJob) {
    for (const int threads : {1, 4}) {
        WorkerPool workers(threads);
        // With fewer tasks than threads, or none, a job must still end.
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
                                     // Counted before the throw, so that task 37 also shows up as
                                     // done below.
                                     ++done[task];
                                     if (task == 37)
                                         throw std::runtime_error("task 37");
                                 }),
                 std::runtime_error);
    EXPECT_EQ(std::ranges::count(done, 1), 100);
    // The pool must remain usable after an exception.
    workers.forEach(done.size(), [&](std::size_t task) { ++done[task]; });
    EXPECT_EQ(std::ranges::count(done, 2), 100);
}

// Processor time, of all the process's threads.
double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

TEST(WorkerPool, SleepsBetweenJobs) {
    WorkerPool workers(4);
    std::vector<int> done(100);
    workers.forEach(done.size(), [&](std::size_t task) { ++done[task]; });
    const double before = processorSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Three threads awake would take 0.9 s.
    EXPECT_LT(processorSeconds() - before, 0.05);
}

} // namespace
} // namespace quibra
