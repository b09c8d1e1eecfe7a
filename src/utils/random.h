// The game's one random source. Seeded once, so a seed and a script replay bit for bit.
#pragma once

#include <cstdint>

namespace bw {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    // Uniform in [0, 1), as the game's rules expect of "random".
    double next();
    // Uniform whole number in [0, n); 0 when n <= 0.
    int below(int n);
    void reseed(std::uint64_t seed) { state_ = seed; }

private:
    std::uint64_t state_;
};

}  // namespace bw
