// The main orthographic camera: 10 world units from the centre to the top of the
// screen, origin at the centre, y up. Screen pixels have their origin top left.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Camera {
public:
    Camera(float screenWidth, float screenHeight) : width_(screenWidth), height_(screenHeight) {}

    void setScreenSize(float width, float height) { width_ = width; height_ = height; }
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
    Vec2 centre_{};
};

}  // namespace engine
