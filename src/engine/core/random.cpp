/*
 * Expands one seed into four words of state with splitmix64 and steps them with xoshiro128**, so
 * the same seed gives the same sequence.
 */
#include "engine/core/random.h"

namespace engine {

static uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::reseed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = splitmix(x), b = splitmix(x);
    s_[0] = uint32_t(a); s_[1] = uint32_t(a >> 32); s_[2] = uint32_t(b); s_[3] = uint32_t(b >> 32);
}

static uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t Random::next() {
    uint32_t result = rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0]; s_[3] ^= s_[1]; s_[1] ^= s_[2]; s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Worked in 64 bits because hi - lo may not fit an int. The result runs from lo to hi - 1: in
    // range(0, 10), a next() of 2^31 gives 5.
    uint64_t span = uint64_t(int64_t(hi) - int64_t(lo));
    return int(int64_t(lo) + int64_t((uint64_t(next()) * span) >> 32));
}

float Random::range(float lo, float hi) {
    // A float holds 24 bits exactly, so t stays below 1.
    float t = float(next() >> 8) / float(1u << 24);
    return lo + (hi - lo) * t;
}

}  // namespace engine
