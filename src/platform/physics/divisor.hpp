// Divides by one number many times. A multiplication and a shift take the place of the processor's
// division, which is many times slower.
#pragma once

#include <bit>
#include <cstdint>

namespace quibra {

class Divisor {
public:
    // Any divisor from 1 on.
    explicit Divisor(int divisor)
        : divisor_(divisor), shift_(31 + std::bit_width(static_cast<std::uint32_t>(divisor - 1))),
          factor_(((std::uint64_t{1} << shift_) + static_cast<std::uint64_t>(divisor) - 1) /
                  static_cast<std::uint64_t>(divisor)) {}

    // Exact for every number that is not negative: the factor exceeds 2^shift / divisor by less
    // than 2^(shift - 31), too little to change the quotient of a number below 2^31.
    int quotient(int number) const {
        return static_cast<int>(static_cast<std::uint64_t>(number) * factor_ >> shift_);
    }
    int remainder(int number) const { return number - quotient(number) * divisor_; }

private:
    int divisor_;
    int shift_;
    std::uint64_t factor_;
};

} // namespace quibra
