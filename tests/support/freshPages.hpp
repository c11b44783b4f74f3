// For tests of how much fresh memory the system hands over: it is paid for a page at a time, in
// the frame that first writes it.
#pragma once

#include <sys/resource.h>

namespace quibra {

// A sanitizer's allocator hands out fresh memory for every allocation.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool everyAllocationIsFresh = true;
#else
constexpr bool everyAllocationIsFresh = false;
#endif

// The pages that the system has handed this thread fresh so far.
inline long freshPagesOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

} // namespace quibra
