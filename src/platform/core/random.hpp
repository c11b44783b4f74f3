// The one source of chance. The same seed gives the same sequence on every machine.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quibra {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    double between(double low, double high) { return low + unit() * (high - low); }
    bool chance(double probability) { return unit() < probability; }

    // Uniform in [0, count).
    std::size_t index(std::size_t count) { return next() % count; }

    template <class Choices>
    const auto& pick(const Choices& choices) {
        return choices[index(choices.size())];
    }

private:
    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return mixed ^ mixed >> 31;
    }

    std::uint64_t state_;
};

} // namespace quibra
