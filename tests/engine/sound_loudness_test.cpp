// Every clip the build makes is measured as the player hears it: decoded on SDL's dummy
// device (Ogg Vorbis, converted to the device's 44100 Hz) and measured with libebur128.
// A clip's loudness is its EBU R128 integrated loudness when it lasts 0.4 s or more, else
// its loudest momentary loudness with silence after it (the clip padded to 0.4 s). The
// effects sit at one level, the music well under them and the voices a little over;
// no peak passes -1 dBTP, no clip waits before it sounds, and each music loop's end
// joins its start without a step.
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/asset_paths.h"
#include "engine/core/log.h"
#include "engine/sdl/mixer_audio.h"

namespace {

constexpr unsigned kRate = 44100;  // the device's, as openMixerAudio opens it

struct Measured {
    double loudness, truePeak, leadSeconds;
};

// The left channel of a clip as the open device plays it (the clips are mono).
std::vector<float> decode(const std::string& file) {
    std::vector<float> mono;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return mono;
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    for (size_t i = 0; i + 1 < chunk->alen / sizeof(int16_t); i += 2) mono.push_back(float(samples[i]) / 32768.0f);
    Mix_FreeChunk(chunk);
    return mono;
}

Measured measure(const std::vector<float>& clip) {
    ebur128_state* st = ebur128_init(1, kRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    const bool brief = clip.size() < size_t(0.4 * kRate);
    std::vector<float> padded = clip;
    if (brief) padded.resize(clip.size() + size_t(0.4 * kRate), 0.0f);
    const size_t step = kRate / 100;
    double loudest = -HUGE_VAL, value = 0;
    for (size_t at = 0; at < padded.size(); at += step) {
        ebur128_add_frames_float(st, padded.data() + at, std::min(step, padded.size() - at));
        ebur128_loudness_momentary(st, &value);
        loudest = std::max(loudest, value);
    }
    double integrated = 0, peak = 0;
    ebur128_loudness_global(st, &integrated);
    ebur128_true_peak(st, 0, &peak);
    ebur128_destroy(&st);
    const float silence = std::pow(10.0f, -50.0f / 20);
    auto first = std::find_if(clip.begin(), clip.end(), [&](float s) { return std::fabs(s) > silence; });
    return {brief ? loudest : integrated, 20 * std::log10(std::max(peak, 1e-9)),
            double(first - clip.begin()) / kRate};
}

class BuiltClips : public ::testing::Test {
protected:
    BuiltClips() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        log.setEcho(false);
        device = engine::sdl::openMixerAudio(dir, log);
    }
    std::vector<std::filesystem::path> clips() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".ogg") found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }
    engine::Log log;
    const std::string dir = app::AssetPaths::resolve("").sounds;
    std::unique_ptr<engine::AudioBackend> device;
};

TEST_F(BuiltClips, EachKindOfClipHasItsLoudnessAndNoneClipsOrWaits) {
    ASSERT_NE(device, nullptr) << "SDL's dummy audio driver always opens";
    struct Kind {
        const char* prefix;  // the clips whose names start so; "" for the effects
        double lowest, highest;  // LUFS
    };
    // Effects at -16 (within 2 LU), the music 6 to 8 LU under them, the voices 2 LU over.
    const Kind kinds[] = {{"music_", -24, -22}, {"voice", -15, -13}, {"", -18, -14}};
    const auto found = clips();
    ASSERT_FALSE(found.empty());
    for (const auto& file : found) {
        const std::string name = file.stem().string();
        SCOPED_TRACE(name);
        const Kind& kind = *std::find_if(std::begin(kinds), std::end(kinds),
                                         [&](const Kind& k) { return name.rfind(k.prefix, 0) == 0; });
        std::vector<float> clip = decode(file.string());
        ASSERT_FALSE(clip.empty()) << Mix_GetError();
        Measured m = measure(clip);
        EXPECT_GE(m.loudness, kind.lowest);
        EXPECT_LE(m.loudness, kind.highest);
        EXPECT_LE(m.truePeak, -1.0);
        EXPECT_LE(m.leadSeconds, 0.010) << "a tap must sound at once";
    }
}

// Across the seam the loop steps from its last sample to its first: no further than a
// typical step between neighbours in it (a click would be many times that).
TEST_F(BuiltClips, EachMusicLoopsEndFlowsIntoItsStart) {
    ASSERT_NE(device, nullptr);
    int loops = 0;
    for (const auto& file : clips()) {
        if (file.stem().string().rfind("music_", 0) != 0) continue;
        SCOPED_TRACE(file.stem().string());
        std::vector<float> clip = decode(file.string());
        ASSERT_GT(clip.size(), 2u);
        std::vector<float> steps;
        for (size_t i = 1; i < clip.size(); ++i) steps.push_back(std::fabs(clip[i] - clip[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
        const float typical = steps[steps.size() / 2];
        EXPECT_LE(std::fabs(clip.front() - clip.back()), 2 * typical)
            << "last " << clip.back() << ", first " << clip.front();
        ++loops;
    }
    EXPECT_EQ(loops, 2) << "the menus' loop and the levels'";
}

}  // namespace
