// Counts the pixels each pass of a frame fills. A software rasteriser (Mesa's, or a cheap
// phone's GPU within its battery) spends a frame's time on the pixels it fills, so these
// counts say what a frame costs on any machine, however loaded: what is drawn again that
// did not change, what is drawn twice, what goes through a texture to be drawn again.
// A draw's count is its area inside the target and the clip rectangle, whether or not the
// picture is transparent there (the GPU shades those pixels too).
#pragma once

#include <SDL.h>

#include "engine/sdl/fill_counts.h"
#include "engine/sdl/quad.h"

namespace engine::sdl {

class FillMeter {
public:
    void setPass(FillPass pass) { pass_ = pass; }
    FillPass pass() const { return pass_; }
    // Each reads the renderer's current target and clip rectangle.
    void quad(SDL_Renderer* renderer, const Quad& q);
    void rect(SDL_Renderer* renderer, const SDL_Rect& r);
    void clear(SDL_Renderer* renderer);
    // Starts a frame's counts; the last frame's stay readable until then.
    void beginFrame();
    const FillCounts& frame() const { return frame_; }

private:
    FillPass pass_ = FillPass::Backdrop;
    FillCounts frame_;
};

// The area of the quad inside `bounds`, rotation included (the polygon clipped to the
// rectangle).
double filledArea(const Quad& q, const SDL_Rect& bounds);

}  // namespace engine::sdl
