#include "utils/random.h"

namespace bw {

double Random::next() {
    // splitmix64: small, fast and identical on every platform.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

int Random::below(int n) {
    if (n <= 0) return 0;
    int k = static_cast<int>(next() * n);
    return k < n ? k : n - 1;
}

}  // namespace bw
