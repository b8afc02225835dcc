// Sounds through SDL2_mixer behave exactly as they do silently: with SDL's dummy audio
// device the backend opens, and play, restart, loop, stop and teardown leave
// Sound::playing() where a world without a device has it. Every clip of the game's
// catalogue decodes on the device and lasts as long as the catalogue says.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/asset_paths.h"
#include "content/sound_catalogue.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/sdl/mixer_audio.h"

namespace {

// Runs one script of sound calls and returns playing() after each step.
std::vector<bool> script(engine::World& w) {
    // The steps below are timed around this length of 0.5 s.
    w.audio().registerClip("click", 0.5f);
    engine::Sound& once = w.createNode("once").add<engine::Sound>();
    once.clip = "click";
    engine::Sound& loop = w.createNode("loop").add<engine::Sound>();
    loop.clip = "click";
    loop.loop = true;
    engine::Sound& missing = w.createNode("missing").add<engine::Sound>();
    // Left unregistered, so the two worlds are also compared on a clip that does not exist.
    missing.clip = "no_such_clip";
    std::vector<bool> seen;
    // Each step appends three flags in the order once, loop, missing, so the five steps give 15
    // values. A mismatch at index 7 is therefore the third step's loop flag.
    auto step = [&](float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) w.runFrame(1.0f / 60);
        seen.push_back(once.playing());
        seen.push_back(loop.playing());
        seen.push_back(missing.playing());
    };
    once.play();
    loop.play();
    missing.play();
    step(0.25f);
    // Comes 0.25 s into the clip. Without a restart it would end within the next 0.4 s step;
    // restarted, it has about 0.1 s left after that step and ends during the 0.2 s one.
    once.play();  // restarts
    step(0.4f);
    step(0.2f);
    loop.stop();
    step(0.1f);
    loop.play();
    // Switched off before another frame runs, so the last three flags show what an inactive node
    // does to a sound that was just started.
    loop.node().setActive(false);
    step(0.1f);
    return seen;
}

TEST(AudioMixer, DeviceBackendBehavesLikeSilence) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Both worlds run the same script and only one gets a backend, so a difference in the flags
    // comes from the device.
    engine::World silent, heard;
    silent.log().setEcho(false);
    heard.log().setEcho(false);
    // Opened after SDL_AUDIODRIVER is set, because SDL reads the variable when its audio starts.
    auto backend = engine::sdl::openMixerAudio(app::AssetPaths::resolve("").sounds, heard.log());
    ASSERT_NE(backend, nullptr) << "SDL's dummy audio driver always opens";
    heard.audio().setBackend(std::move(backend));
    EXPECT_EQ(script(heard), script(silent));
    EXPECT_TRUE(heard.log().contains("no_such_clip")) << "a clip with no file is reported";
}

TEST(AudioMixer, EveryCatalogueClipDecodesToTheLengthTheCatalogueStates) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::World w;
    w.log().setEcho(false);
    const std::string dir = app::AssetPaths::resolve("").sounds;
    ASSERT_GT(content::registerSounds(w.audio(), dir, w.log()), 0);
    auto backend = engine::sdl::openMixerAudio(dir, w.log());
    ASSERT_NE(backend, nullptr) << "SDL's dummy audio driver always opens";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string clip = entry.path().stem().string();
        if (!w.audio().hasClip(clip)) continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::string error;
        std::optional<double> seconds = engine::sdl::decodedSeconds(entry.path().string(), error);
        // Has to be an ASSERT, since the next check dereferences the value.
        ASSERT_TRUE(seconds) << error;
        // The device's rate differs from the clips'; resampling may round by a sample or two.
        EXPECT_NEAR(*seconds, w.audio().clipLength(clip), 0.002);
        ++checked;
    }
    // Files without a catalogue entry are skipped above, so without this check the test would pass
    // even if no length had been compared.
    EXPECT_GT(checked, 0);
}

void runFor(engine::World& w, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) w.runFrame(1.0f / 60);
}

TEST(AudioMixer, TheMusicChannelDucksUnderAVoiceAndComesBack) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::World w;
    w.log().setEcho(false);
    const std::string dir = app::AssetPaths::resolve("").sounds;
    content::registerSounds(w.audio(), dir, w.log());
    auto backend = engine::sdl::openMixerAudio(dir, w.log());
    ASSERT_NE(backend, nullptr);
    w.audio().setBackend(std::move(backend));
    engine::Sound& music = w.createNode("music").add<engine::Sound>();
    music.clip = "music_level";
    music.loop = music.music = true;
    music.volume = 0.6f;
    engine::Sound& voice = w.createNode("voice").add<engine::Sound>();
    voice.clip = "voice1";
    voice.voice = true;
    music.play();  // the first sound: channel 0
    runFor(w, 0.1f);
    // A volume of -1 makes Mix_Volume report the channel's level without changing it.
    const int full = Mix_Volume(0, -1);
    // SDL_mixer's maximum is 128, so 0.6 gives 76.8, which rounds to 77.
    EXPECT_EQ(full, int(std::lround(0.6 * MIX_MAX_VOLUME)));
    voice.play();
    runFor(w, 0.2f);
    // A drop of 8 dB is a factor of about 0.398, taking 77 down to about 30.7; the tolerance of 1
    // allows for whole volume steps.
    EXPECT_NEAR(Mix_Volume(0, -1), full * std::pow(10.0, -8.0 / 20), 1.0);
    // The voice has already run for 0.2 s, so this wait ends about 0.6 s after the clip does,
    // leaving the music time to rise again.
    runFor(w, w.audio().clipLength("voice1") + 0.4f);
    EXPECT_EQ(Mix_Volume(0, -1), full);
}

TEST(AudioMixer, ALoopWhoseFileComesLateStartsWhenFilesArrive) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(testing::TempDir()) / "salon_late_sounds";
    // A late.ogg left by an interrupted run would let the sound start at once and make the copy
    // below fail.
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::World w;
    w.log().setEcho(false);
    auto backend = engine::sdl::openMixerAudio(dir.string(), w.log());
    ASSERT_NE(backend, nullptr);
    w.audio().setBackend(std::move(backend));
    engine::Sound& late = w.createNode("late").add<engine::Sound>();
    late.clip = "late";
    late.loop = true;
    late.play();
    // Channel -1 counts all playing channels, so 0 means the request made before the file existed
    // started nothing.
    EXPECT_EQ(Mix_Playing(-1), 0);
    fs::copy_file(fs::path(app::AssetPaths::resolve("").sounds) / "click.ogg", dir / "late.ogg");
    // The loop has to start from this call alone, as play() is not called again after the file is
    // copied.
    w.audio().backend()->filesArrived();
    EXPECT_EQ(Mix_Playing(-1), 1);
    late.stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
    // The backend is released before the directory it reads from is deleted.
    w.audio().setBackend(nullptr);
    fs::remove_all(dir);
}

}  // namespace
