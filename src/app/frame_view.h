// An offscreen view of a World: draws frames into a hidden render target of the camera's
// output size (540 x 960 unless --screen says otherwise) and saves them as PNG. Used by headless runs with --render and the automation `screenshot`
// command; every SDL detail stays behind this interface so callers stay SDL-free.
#pragma once

#include <memory>
#include <string>

#include "engine/sdl/fill_counts.h"

namespace engine {
class World;
}

namespace app {

class FrameView {
public:
    // Starts SDL's offscreen video driver and a renderer; nullptr with `error` set when
    // that is not possible (no Mesa, no offscreen driver). The World must outlive the view.
    static std::unique_ptr<FrameView> createOffscreen(engine::World& world, std::string& error);
    ~FrameView();
    FrameView(const FrameView&) = delete;
    FrameView& operator=(const FrameView&) = delete;

    // Draws the world as it is now (call after the frame ran).
    void draw(engine::World& world);
    // Writes the last drawn frame; false with `error` set when the file cannot be written.
    bool savePng(const std::string& path, std::string& error);
    // The pixels the last frame filled, by pass.
    const engine::sdl::FillCounts& filled() const;

    struct Impl;

private:
    explicit FrameView(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
