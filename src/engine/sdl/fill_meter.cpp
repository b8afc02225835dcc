/*
 * Measures how many pixels each draw covers and adds that to the running count of the current
 * pass. The bounds come from the renderer's state at the moment of the call, so a draw has to be
 * metered while its own target and clip rectangle are still set. Rotated quads go through polygon
 * clipping, while plain rectangles need only an intersection.
 */
#include "engine/sdl/fill_meter.h"

#include <cmath>

namespace engine::sdl {

namespace {

// Where a draw can land: the clip rectangle, or the whole target.
SDL_Rect drawableArea(SDL_Renderer* renderer) {
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetClipRect(renderer, &area);
        return area;
    }
    SDL_RenderGetViewport(renderer, &area);
    // Clip rectangles and draw positions are relative to the viewport's corner, so only its size
    // matters here.
    area.x = area.y = 0;
    return area;
}

struct Point {
    double x, y;
};

// A convex polygon: a quad cut by a rectangle has at most eight corners.
struct Polygon {
    Point at[8];
    size_t size = 0;
};

// One step of Sutherland–Hodgman: keeps the part of `in` where inside(p) holds.
template <class Inside, class Cross>
void clipEdge(const Polygon& in, Polygon& out, Inside inside, Cross cross) {
    // Emptied before `in` is read, so the two must be different polygons.
    out.size = 0;
    for (size_t i = 0; i < in.size; ++i) {
        const Point& a = in.at[i];
        const Point& b = in.at[(i + 1) % in.size];
        bool ia = inside(a), ib = inside(b);
        if (ia) out.at[out.size++] = a;
        // The crossing is computed only when the ends lie on opposite sides, so the divisions in
        // atX and atY never meet a zero difference.
        if (ia != ib) out.at[out.size++] = cross(a, b);
    }
}

}  // namespace

double filledArea(const Quad& q, const SDL_Rect& bounds) {
    if (q.dst.w <= 0 || q.dst.h <= 0 || bounds.w <= 0 || bounds.h <= 0) return 0;
    const double hw = q.dst.w / 2.0, hh = q.dst.h / 2.0, cx = q.dst.x + hw, cy = q.dst.y + hh;
    const double r = q.angle * double(kDegToRad), c = std::cos(r), s = std::sin(r);
    Polygon poly, next;
    for (auto [x, y] : {Point{-hw, -hh}, Point{hw, -hh}, Point{hw, hh}, Point{-hw, hh}})
        poly.at[poly.size++] = {cx + x * c - y * s, cy + x * s + y * c};
    const double x0 = bounds.x, y0 = bounds.y, x1 = bounds.x + bounds.w, y1 = bounds.y + bounds.h;
    auto atX = [](double x) {
        return [x](const Point& a, const Point& b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](double y) {
        return [y](const Point& a, const Point& b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    // Four cuts swap the two buffers an even number of times, leaving the result in poly.
    clipEdge(poly, next, [&](const Point& p) { return p.x >= x0; }, atX(x0));
    clipEdge(next, poly, [&](const Point& p) { return p.x <= x1; }, atX(x1));
    clipEdge(poly, next, [&](const Point& p) { return p.y >= y0; }, atY(y0));
    clipEdge(next, poly, [&](const Point& p) { return p.y <= y1; }, atY(y1));
    // Shoelace sum: a 10 x 10 quad at x = -5, cut at x = 0, gives twice = 100, so 50 pixels.
    double twice = 0;
    for (size_t i = 0; i < poly.size; ++i) {
        const Point& a = poly.at[i];
        const Point& b = poly.at[(i + 1) % poly.size];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

void FillMeter::quad(SDL_Renderer* renderer, const Quad& q) {
    frame_[pass_] += uint64_t(std::llround(filledArea(q, drawableArea(renderer))));
}

void FillMeter::rect(SDL_Renderer* renderer, const SDL_Rect& r) {
    SDL_Rect area = drawableArea(renderer), inside;
    if (SDL_IntersectRect(&area, &r, &inside)) frame_[pass_] += uint64_t(inside.w) * uint64_t(inside.h);
}

void FillMeter::clear(SDL_Renderer* renderer) {
    // A clear fills the whole target, whatever the clip rectangle says.
    SDL_Rect area{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer, &area);
    frame_[pass_] += uint64_t(area.w) * uint64_t(area.h);
}

// Only the counts reset; pass_ carries over until the next setPass.
void FillMeter::beginFrame() { frame_ = {}; }

}  // namespace engine::sdl
