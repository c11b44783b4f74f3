// Some of Qt's fills return with the upper halves of the AVX registers still in use. Until those
// are cleared, ordinary floating-point code runs up to four times slower.
#pragma once

namespace quibra {

// Costs next to nothing. For the start of heavy work that may follow Qt's painting.
inline void clearVectorRegisters() {
#if defined(__x86_64__) && !defined(__AVX__)
    if (__builtin_cpu_supports("avx"))
        asm volatile("vzeroupper");
#endif
}

} // namespace quibra
