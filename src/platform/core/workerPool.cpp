/*
 * Runs numbered tasks on the calling thread and on workers that are kept between jobs. The caller
 * publishes a job under a new generation number, wakes helpers and works along with them. All of
 * them claim task numbers from one atomic counter. Whichever thread finishes the last outstanding
 * tasks signals the caller, which then rethrows the first recorded failure. The mutex guards the
 * job, its generation and the failure, while the atomics carry the progress.
 */
#include "platform/core/workerPool.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

namespace quibra {
namespace {

// The jobs of one physics step or one picture follow each other within microseconds, so a thread
// that has just finished one stays awake that long for the next rather than sleep and be woken.
constexpr auto awakeWait = std::chrono::microseconds(50);

// Spins until the condition holds or the time is up, and tells which. The clock is read once in 64
// tests, and a last test catches a change at the deadline.
template <class Condition>
bool waitAwake(const Condition& holds) {
    const auto until = std::chrono::steady_clock::now() + awakeWait;
    do {
        for (int turn = 0; turn < 64; ++turn) {
            if (holds())
                return true;
#if defined(__x86_64__)
            __builtin_ia32_pause();
#endif
        }
    } while (std::chrono::steady_clock::now() < until);
    return holds();
}

} // namespace

int WorkerPool::machineThreads() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

WorkerPool::WorkerPool(int threads, std::size_t leastShare)
    : threads_(std::max(1, threads)), leastShare_(std::max<std::size_t>(1, leastShare)),
      crew_(threads_) {}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Clearing joins the threads here, while the mutex and condition variables they use still
    // exist.
    workers_.clear();
}

void WorkerPool::startWorkers() {
    workers_.reserve(threads_ - 1);
    for (int worker = 1; worker < threads_; ++worker)
        workers_.emplace_back([this] { serve(); });
}

void WorkerPool::run(const Job& job) {
    if (crew_ == 1 || job.count <= 1) {
        for (std::size_t index = 0; index < job.count; ++index)
            job.call(job.context, index);
        return;
    }
    if (workers_.empty())
        startWorkers();
    std::uint32_t generation = 0;
    {
        const std::scoped_lock lock(mutex_);
        generation = ++generation_;
        job_ = job;
        tasksDone_.store(0, std::memory_order_relaxed);
        seats_.store(crew_ - 1, std::memory_order_relaxed);
        // Only this store opens the new job for claiming, so the count of finished tasks is reset
        // before it. Generation 3 starts at 3 << 32, which is task 0.
        nextTask_.store(std::uint64_t{generation} << 32, std::memory_order_release);
        published_.store(generation, std::memory_order_release);
    }
    // The caller takes a task itself, so fewer tasks than threads need fewer woken.
    const std::size_t helpers = std::min(job.count - 1, std::size_t(crew_ - 1));
    if (helpers < workers_.size()) {
        for (std::size_t woken = 0; woken < helpers; ++woken)
            wake_.notify_one();
    } else {
        wake_.notify_all();
    }
    work(job, generation);
    const auto allDone = [&] { return tasksDone_.load(std::memory_order_acquire) == job.count; };
    if (!waitAwake(allDone)) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, allDone);
    }
    std::exception_ptr failure;
    {
        const std::scoped_lock lock(mutex_);
        // Taking the failure out leaves none behind for the next job to throw.
        failure = std::exchange(failure_, nullptr);
    }
    if (failure)
        std::rethrow_exception(failure);
}

void WorkerPool::serve() {
    std::uint32_t seen = 0;
    for (;;) {
        waitAwake([&] { return published_.load(std::memory_order_acquire) != seen; });
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_)
                return;
            seen = generation_;
            job = job_;
        }
        // The old value decides: with a crew of 3 there are 2 seats, so workers that read 2 and 1
        // get in, and one that reads 0 goes back to waiting.
        if (seats_.fetch_sub(1, std::memory_order_acq_rel) > 0)
            work(job, seen);
    }
}

std::optional<std::size_t> WorkerPool::claim(std::uint32_t generation, std::size_t count) {
    std::uint64_t next = nextTask_.load(std::memory_order_acquire);
    for (;;) {
        const std::size_t index = next & 0xFFFF'FFFF;
        if (next >> 32 != generation || index >= count)
            return std::nullopt;
        // A failed exchange reloads next, so the generation and the bound are tested again before
        // another try.
        if (nextTask_.compare_exchange_weak(next, next + 1, std::memory_order_acq_rel))
            return index;
    }
}

void WorkerPool::work(const Job& job, std::uint32_t generation) {
    std::size_t done = 0;
    while (const std::optional<std::size_t> index = claim(generation, job.count)) {
        try {
            job.call(job.context, *index);
        } catch (...) {
            const std::scoped_lock lock(mutex_);
            if (!failure_)
                failure_ = std::current_exception();
        }
        // A task that threw counts as done too, or the caller would wait forever.
        ++done;
    }
    if (done == 0)
        return;
    // The old total plus this thread's share shows who finished last: of 10 tasks, a thread adding
    // 4 to 6 signals the caller.
    if (tasksDone_.fetch_add(done, std::memory_order_acq_rel) + done == job.count) {
        // Under the lock, so that the caller can't miss it between its test and its wait.
        const std::scoped_lock lock(mutex_);
        finished_.notify_one();
    }
}

} // namespace quibra
