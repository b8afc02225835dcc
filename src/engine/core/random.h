// The seedable random source. Our own generator (xoshiro128**) and range reduction, so
// a seed gives the same sequence with every standard library, natively and on the web.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);

    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    uint32_t next();

private:
    uint32_t s_[4];
};

}  // namespace engine
