// The level's music makes room for the girl's praise: the bot plays "level1" through
// pointer input until the first praise line is over and the music is back. While the line
// is heard the music is 8 dB down; it comes back up steadily to its own volume. With the
// effects switched off no line is heard, so the music never moves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/autoplay/level_play.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound.h"
#include "engine/core/node.h"
#include "engine/storage/preferences.h"
#include "game/shell/preference_keys.h"
#include "support/bot_run.h"

namespace {

class Done : public app::autoplay::Goal {
public:
    explicit Done(const bool& done) : done_(done) {}
    bool reached(const app::autoplay::SceneView&, const app::autoplay::BotMemory&) const override { return done_; }
    std::string describe() const override { return "the first praise line is over"; }

private:
    const bool& done_;
};

// A praise line "plays" by its timing even when it is silent.
bool speaking(engine::World& w) {
    engine::Node* library = w.find("SoundsManager");
    if (!library) return false;
    for (engine::Node* voice : library->children())
        if (auto* s = voice->get<engine::Sound>(); s && s->playing()) return true;
    return false;
}

TEST(MusicDuck, APraiseLineLowersTheMusicAndItComesBackUnlessEffectsAreOff) {
    for (bool effectsOn : {true, false}) {
        SCOPED_TRACE(effectsOn ? "effects on" : "effects off");
        test::BotRun run("level1", 7);
        ASSERT_TRUE(run.loaded());
        engine::World& w = run.world();
        w.prefs().setInt(game::kEffectsKey, effectsOn ? 0 : 1);
        const engine::Sound& music = *w.find("ExitPanel/BackgroundSound")->get<engine::Sound>();
        ASSERT_EQ(music.clip, "music_level");

        bool done = false, lineStarted = false, lineOver = false;
        float lowest = music.volume, previous = music.volume;
        bool steadyRise = true;
        double overAt = 0;
        app::autoplay::Playbook playbook = app::autoplay::playbookFor(w);
        playbook.goal = std::make_unique<Done>(done);
        auto watch = [&] {
            const float gain = music.gain();
            if (!lineOver) {
                lineStarted = lineStarted || speaking(w);
                if (lineStarted) lowest = std::min(lowest, gain);
                if (lineStarted && !speaking(w)) {
                    lineOver = true;
                    overAt = w.time();
                }
            } else {
                steadyRise = steadyRise && gain >= previous;
                // Back at its own volume, or (effects off) a second after the line.
                done = gain == music.volume && (effectsOn || w.time() > overAt + 1);
            }
            previous = gain;
            if (!effectsOn) {
                EXPECT_EQ(gain, music.volume) << "at " << w.time() << " s";
            }
        };
        app::autoplay::BotOutcome outcome = run.play(std::move(playbook), watch);
        ASSERT_TRUE(outcome.won) << outcome.reason;
        ASSERT_TRUE(lineOver);
        const float ducked = music.volume * std::pow(10.0f, engine::AudioSystem::kDuckDecibels / 20);
        EXPECT_NEAR(lowest, effectsOn ? ducked : music.volume, 1e-4);
        EXPECT_TRUE(steadyRise) << "the music comes back without dipping again";
        EXPECT_EQ(music.gain(), music.volume);
    }
}

}  // namespace
