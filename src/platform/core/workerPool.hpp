// Threads that share out a job of numbered tasks with the thread that hands it over, and sleep
// between jobs. Which thread takes which task varies from one job to the next, so a job gives the
// same result with any number of threads only when its tasks write apart from one another and
// each one works in a fixed order.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quibra {

class WorkerPool {
public:
    // As many threads as the machine runs at once.
    static int machineThreads();

    // With one thread every job runs on the caller. The others are started by the first job that
    // can use them. The least share is in the units of shareOut's work.
    explicit WorkerPool(int threads = machineThreads(), std::size_t leastShare = 1);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The caller among them.
    int threads() const { return threads_; }

    // The jobs from now on take at most one thread for each least share of work, and at least
    // one: a short job shared out widely costs more in waking threads than it saves. It changes no
    // result.
    void shareOut(std::size_t work) {
        crew_ = static_cast<int>(std::clamp<std::size_t>(work / leastShare_, 1, threads_));
    }

    // Calls task(i) once for each i below count, and returns when all are done. The caller takes
    // its share. An exception that a task throws is thrown again here, once the others are done.
    template <class Task>
    void forEach(std::size_t count, const Task& task) {
        const auto call = [](const void* context, std::size_t index) {
            (*static_cast<const Task*>(context))(index);
        };
        run({call, &task, count});
    }

    // Cuts the numbers below count into stretches of the given length, the last perhaps shorter,
    // and calls task(begin, end) for each.
    template <class Task>
    void forEachStretch(std::size_t count, std::size_t length, const Task& task) {
        forEach((count + length - 1) / length, [&](std::size_t stretch) {
            task(stretch * length, std::min(count, (stretch + 1) * length));
        });
    }

private:
    struct Job {
        void (*call)(const void* context, std::size_t index) = nullptr;
        const void* context = nullptr;
        std::size_t count = 0;
    };

    void run(const Job& job);
    void startWorkers();
    void serve();
    // Takes tasks of the job until there are none left, and counts those it did.
    void work(const Job& job, std::uint32_t generation);
    // The next task of that job, or none.
    std::optional<std::size_t> claim(std::uint32_t generation, std::size_t count);

    int threads_;
    std::size_t leastShare_;
    int crew_; // the caller among them
    std::vector<std::jthread> workers_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    Job job_;                      // guarded by the mutex
    std::uint32_t generation_ = 0; // of the job; guarded by the mutex
    bool stopping_ = false;        // guarded by the mutex
    std::exception_ptr failure_;   // guarded by the mutex

    // The job's generation in the upper half, and its next task in the lower. A worker that comes
    // late to a job finds another generation here, and takes nothing.
    std::atomic<std::uint64_t> nextTask_{0};
    std::atomic<std::uint32_t> published_{0}; // the generation, for workers that wait awake
    std::atomic<std::size_t> tasksDone_{0};
    std::atomic<int> seats_{0}; // for workers in the job
};

} // namespace quibra
