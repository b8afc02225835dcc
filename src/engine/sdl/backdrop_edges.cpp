#include "engine/sdl/backdrop_edges.h"

#include <utility>

namespace engine::sdl {

std::vector<Quad> backdropEdges(const Quad& q, int pictureW, int pictureH, float outputW, float outputH) {
    std::vector<Quad> out;
    if (pictureW <= 0 || pictureH <= 0) return out;
    // Sampled half a texel inside the edge, so filtering takes nothing from beyond it.
    float du = 0.5f * q.uv.w / float(pictureW), dv = 0.5f * q.uv.h / float(pictureH);
    float uFirst = q.uv.x + du, uLast = q.uv.x + q.uv.w - du;
    if (q.flipX) std::swap(uFirst, uLast);
    float vFirst = q.uv.y + dv, vLast = q.uv.y + q.uv.h - dv;

    // Three columns and three rows: before, across and after the backdrop (the middle ones
    // exactly the backdrop's, even where it reaches past the output, so the pixels line up).
    float xs[4] = {0, q.dst.x, q.dst.x + q.dst.w, outputW};
    float ys[4] = {0, q.dst.y, q.dst.y + q.dst.h, outputH};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1) continue;  // the backdrop itself
            float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
            if (w < 0.01f || h < 0.01f) continue;
            Quad band = q;
            band.dst = {xs[col], ys[row], w, h};
            band.angle = 0;
            band.flipX = col == 1 && q.flipX;
            band.uv.x = col == 0 ? uFirst : col == 2 ? uLast : q.uv.x;
            band.uv.w = col == 1 ? q.uv.w : 0;
            band.uv.y = row == 0 ? vFirst : row == 2 ? vLast : q.uv.y;
            band.uv.h = row == 1 ? q.uv.h : 0;
            out.push_back(band);
        }
    return out;
}

}  // namespace engine::sdl
