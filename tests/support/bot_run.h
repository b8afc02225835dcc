// One bot run of a level scene in this process, the way `salon --autoplay SCENE --seed N`
// plays it (the game's own settings, sounds and clip lengths, saves kept in memory),
// with a watch called after every frame. Header-only, for the scene tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/autoplay/bot.h"
#include "app/autoplay/playbook.h"
#include "app/game.h"
#include "support/quiet_game.h"

namespace test {

class BotRun {
public:
    BotRun(const std::string& scene, uint64_t seed) : game_(quietGame(scene, 540, 960, seed)) {
        loaded_ = world().loadSceneNow(scene);
    }

    engine::World& world() { return game_->world(); }
    bool loaded() const { return loaded_; }

    // Plays until the playbook's goal (or the bot gives up); `watch` runs after each frame.
    app::autoplay::BotOutcome play(app::autoplay::Playbook playbook, std::function<void()> watch) {
        app::autoplay::Bot bot(world(), std::move(playbook), {}, [](const std::string&) {});
        bot.watchFrames(std::move(watch));
        return bot.run();
    }

private:
    std::unique_ptr<app::Game> game_;
    bool loaded_ = false;
};

}  // namespace test
