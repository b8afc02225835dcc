// FNV-1a over the fields that change what a quad draws, so a pass can tell this frame's
// quads from the last frame's without keeping them.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/sdl/quad.h"

namespace engine::sdl {

struct QuadHasher {
    uint64_t h = 1469598103934665603ull;
    template <class T>
    void add(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    }
    void add(const Quad& q) {
        add(q.texture);
        add(q.uv.x); add(q.uv.y); add(q.uv.w); add(q.uv.h);
        add(q.dst.x); add(q.dst.y); add(q.dst.w); add(q.dst.h);
        add(q.angle);
        add(q.flipX);
        add(q.tint.r); add(q.tint.g); add(q.tint.b); add(q.tint.a);
        add(q.pastColumn);
    }
};

}  // namespace engine::sdl
