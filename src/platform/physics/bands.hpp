// How the work of a step is shared out: the sorted particles are cut into bands of whole rows of
// cells, and each band's links and wall contacts are those of its particles. A link joins
// particles of one band or of two bands that follow each other, so the even bands can be worked at
// once, and then the odd ones, without two threads writing one particle. The cuts depend only on
// where the particles are, never on the number of threads, and so neither does the result.
#pragma once

#include "platform/core/workerPool.hpp"

#include <span>
#include <vector>

namespace quibra {

struct Bands {
    // Where each band begins, and then where the last ends.
    std::vector<std::size_t> particles;
    std::vector<std::size_t> links;
    std::vector<std::size_t> contacts;

    std::size_t count() const { return particles.size() - 1; }

    // Calls work(band) for every band; those that write only their own particles.
    template <class Work>
    void forEach(WorkerPool& workers, const Work& work) const {
        workers.forEach(count(), work);
    }
    // The even bands, then the odd ones; for those that write the particles of their links.
    template <class Work>
    void inTwoRounds(WorkerPool& workers, const Work& work) const {
        for (std::size_t round = 0; round < 2; ++round)
            workers.forEach((count() + 1 - round) / 2,
                            [&](std::size_t half) { work(2 * half + round); });
    }

    template <class T>
    static std::span<T> part(std::span<T> all, const std::vector<std::size_t>& starts,
                             std::size_t band) {
        return all.subspan(starts[band], starts[band + 1] - starts[band]);
    }
};

} // namespace quibra
