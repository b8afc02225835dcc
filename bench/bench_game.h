// The game as the benchmarks play it: started as a player starts it, its preferences kept
// in memory (so runs neither read nor write the player's) and its log quiet.
#pragma once

#include <memory>

#include "app/game.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"

namespace bench {

inline std::unique_ptr<app::Game> quietGame() {
    app::Options options;
    options.dataDir = "/tmp/salon-bench-data";
    auto game = std::make_unique<app::Game>(options);
    engine::World& world = game->world();
    world.log().setEcho(false);
    world.prefs().useStorage(std::make_unique<engine::MemoryStorage>(), world.log());
    return game;
}

}  // namespace bench
