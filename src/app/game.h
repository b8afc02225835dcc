// One running game: the World with the game's scenes registered, its storage and
// settings wired from the command line, and the one function every loop calls to run
// a frame (window loop, headless loop, browser callback, automation `step`).
#pragma once

#include <functional>
#include <memory>

#include "app/options.h"
#include "engine/core/world.h"

namespace app {

// The folder inside the data folder that holds the game's own files (the album).
inline constexpr const char* kFilesFolder = "album";

class Game {
public:
    explicit Game(const Options& options);

    engine::World& world() { return *world_; }
    const Options& options() const { return options_; }

    // Runs one frame of game time `dt`, then draws it when a frame drawer is installed.
    void runOneFrame(float dt);
    void setFrameDrawer(std::function<void(engine::World&)> draw) { draw_ = std::move(draw); }

    // The scene the game opens with (the command line's, else the game's first scene).
    std::string firstScene() const;

private:
    Options options_;
    std::unique_ptr<engine::World> world_;
    std::function<void(engine::World&)> draw_;
};

}  // namespace app
