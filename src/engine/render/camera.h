// The main orthographic camera: 10 world units from the centre to the top of the
// screen, origin at the centre, y up. Screen pixels are the game's logical pixels, origin
// top left. The camera also knows the output it is shown on (the window, the canvas):
// on a taller one the view reaches past the play area's top and bottom, and scenes read
// how far to keep their edge bars at the edges and their parked objects out of sight.
#pragma once

#include "engine/core/math.h"
#include "engine/render/screen_mapping.h"

namespace engine {

class Camera {
public:
    Camera(float screenWidth, float screenHeight) : width_(screenWidth), height_(screenHeight) {
        fitOutput(int(screenWidth), int(screenHeight));
    }

    void setScreenSize(float width, float height) {
        width_ = width;
        height_ = height;
        fitOutput(outputWidth_, outputHeight_);
    }
    // The output's size in pixels; the platform sets it before each frame.
    void fitOutput(int width, int height) {
        outputWidth_ = width;
        outputHeight_ = height;
        mapping_ = ScreenMapping::fit(width, height, width_, height_);
    }
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    const ScreenMapping& mapping() const { return mapping_; }
    // World units from the centre to the view's top (and bottom) edge: halfHeight on an
    // output of the game's shape, more on a taller one.
    float viewHalfHeight() const { return halfHeight_ * mapping_.viewHeight() / height_; }
    // How far the view reaches past the play area's top edge, and past its bottom edge.
    float viewMargin() const { return viewHalfHeight() - halfHeight_; }
    float screenWidth() const { return width_; }
    float screenHeight() const { return height_; }
    float halfHeight() const { return halfHeight_; }
    float halfWidth() const { return halfHeight_ * width_ / height_; }
    Vec2 centre() const { return centre_; }
    float pixelsPerUnit() const { return height_ / (2 * halfHeight_); }

    Vec3 screenToWorld(Vec2 screen) const {
        float ppu = pixelsPerUnit();
        return {centre_.x + (screen.x - width_ / 2) / ppu, centre_.y - (screen.y - height_ / 2) / ppu, 0};
    }
    Vec2 worldToScreen(Vec3 world) const {
        float ppu = pixelsPerUnit();
        return {width_ / 2 + (world.x - centre_.x) * ppu, height_ / 2 - (world.y - centre_.y) * ppu};
    }

private:
    float width_, height_;
    float halfHeight_ = 10;
    int outputWidth_ = 0, outputHeight_ = 0;
    ScreenMapping mapping_;
    Vec2 centre_{};
};

}  // namespace engine
