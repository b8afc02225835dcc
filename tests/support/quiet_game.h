// A game for a scene test, started as `salon --autoplay` starts one: laid out for a screen
// of `width` x `height` pixels, its log quiet, its preferences and the album's files in
// memory, so no test reads what another one saved. Header-only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"

namespace test {

inline std::unique_ptr<app::Game> quietGame(const std::string& scene = "", int width = 540, int height = 960,
                                            uint64_t seed = app::Options{}.seed) {
    app::Options options;
    options.mode = app::Mode::Autoplay;
    options.scene = scene;
    options.seed = seed;
    options.dataDir = ::testing::TempDir() + "salon-scene-test";
    options.screenWidth = width;
    options.screenHeight = height;
    auto game = std::make_unique<app::Game>(options);
    engine::World& world = game->world();
    world.log().setEcho(false);
    world.prefs().useStorage(std::make_unique<engine::MemoryStorage>(), world.log());
    world.setFiles(std::make_unique<engine::MemoryStorage>());
    return game;
}

}  // namespace test
