// The sound catalogue reads clip lengths from WAV headers (plain files, files with extra
// chunks, streamed files whose size was never filled in) and from Ogg Vorbis pages, and
// skips files that are not sound at all with a warning. Every clip the game plays is in
// the committed set, and the build's Ogg clips last exactly as long as their sources.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "app/asset_paths.h"
#include "content/sound_catalogue.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

void put32(std::vector<char>& b, uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(char((v >> (8 * i)) & 0xFF)); }
void put16(std::vector<char>& b, uint16_t v) { b.push_back(char(v & 0xFF)); b.push_back(char(v >> 8)); }
void put(std::vector<char>& b, const char* four) { b.insert(b.end(), four, four + 4); }

// A PCM WAV: `rate` Hz, `channels`, 16-bit, `frames` sample frames, optionally with a LIST
// chunk of odd length before the data and a data size left at 0xFFFFFFFF.
std::vector<char> wav(uint32_t rate, uint16_t channels, uint32_t frames, bool extraChunk, bool streamed) {
    uint32_t dataBytes = frames * channels * 2;
    std::vector<char> b;
    put(b, "RIFF");
    put32(b, 0);
    put(b, "WAVE");
    put(b, "fmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * channels * 2);
    put16(b, uint16_t(channels * 2));
    put16(b, 16);
    if (extraChunk) {
        put(b, "LIST");
        put32(b, 5);
        b.insert(b.end(), {'I', 'N', 'F', 'O', 'x', 0});  // 5 bytes and the pad byte
    }
    put(b, "data");
    put32(b, streamed ? 0xFFFFFFFFu : dataBytes);
    b.insert(b.end(), dataBytes, 0);
    return b;
}

class SoundCatalogue : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("salon-sounds-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.setEcho(false);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& name, const std::vector<char>& bytes) {
        std::ofstream(dir / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    fs::path dir;
    engine::Log log;
};

TEST_F(SoundCatalogue, LengthComesFromTheWavHeader) {
    struct Case {
        const char* name;
        std::vector<char> bytes;
        float seconds;
    };
    const Case cases[] = {
        {"mono.wav", wav(22050, 1, 11025, false, false), 0.5f},
        {"stereo.wav", wav(44100, 2, 44100 * 2, false, false), 2.0f},
        {"chunks.wav", wav(16000, 1, 4000, true, false), 0.25f},
        {"streamed.wav", wav(8000, 1, 8000, false, true), 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, c.bytes);
        std::string error;
        auto seconds = content::wavSeconds((dir / c.name).string(), error);
        ASSERT_TRUE(seconds) << error;
        EXPECT_NEAR(*seconds, c.seconds, 1e-4f);
    }
}

TEST_F(SoundCatalogue, FilesThatAreNotSoundAreSkippedWithAWarning) {
    write("good.wav", wav(22050, 1, 22050, false, false));
    write("text.wav", {'h', 'e', 'l', 'l', 'o'});
    std::vector<char> noData = wav(22050, 1, 0, false, false);
    noData.resize(36);  // the header ends before any data chunk
    write("cut.wav", noData);
    write("notes.txt", {'x'});
    engine::AudioSystem audio;
    EXPECT_EQ(content::registerSounds(audio, dir.string(), log), 1);
    EXPECT_FLOAT_EQ(audio.clipLength("good"), 1.0f);
    EXPECT_FALSE(audio.hasClip("text"));
    EXPECT_FALSE(audio.hasClip("cut"));
    EXPECT_TRUE(log.contains("text.wav"));
    EXPECT_TRUE(log.contains("cut.wav"));
    EXPECT_EQ(content::registerSounds(audio, (dir / "missing").string(), log), 0);
}

TEST_F(SoundCatalogue, AnOggClipIsPreferredToItsWavAndBrokenOggFilesAreSkipped) {
    const std::string built = app::AssetPaths::resolve("").sounds;
    fs::copy_file(fs::path(built) / "click.ogg", dir / "click.ogg");
    write("click.wav", wav(22050, 1, 22050 * 3, false, false));  // 3 s: not the clip's length
    std::ifstream source(fs::path(built) / "music_menu.ogg", std::ios::binary);
    std::vector<char> cut(200);
    source.read(cut.data(), std::streamsize(cut.size()));
    write("cut.ogg", cut);  // the headers' start, and no page with a sample position
    write("text.ogg", {'O', 'g', 'g', 'S'});
    engine::AudioSystem audio;
    EXPECT_EQ(content::registerSounds(audio, dir.string(), log), 1);
    std::string error;
    EXPECT_FLOAT_EQ(audio.clipLength("click"), *content::oggSeconds((dir / "click.ogg").string(), error));
    EXPECT_LT(audio.clipLength("click"), 1.0f);
    EXPECT_FALSE(audio.hasClip("cut"));
    EXPECT_FALSE(audio.hasClip("text"));
    EXPECT_TRUE(log.contains("cut.ogg"));
    EXPECT_TRUE(log.contains("text.ogg"));
}

TEST(SoundCatalogueAssets, EveryClipTheGamePlaysIsCommittedAndShort) {
    engine::AudioSystem audio;
    engine::Log log;
    content::registerSounds(audio, std::string(SALON_SOURCE_DIR) + "/assets/sounds", log);
    struct Kind {
        std::vector<const char*> clips;
        float shortest, longest;  // seconds
    };
    const Kind kinds[] = {
        {{"click", "complete", "levelup", "rub", "water", "dryer", "drops", "snip", "comb", "spray", "bubbles"}, 0.05f, 10},
        // A praise line is a word or two, over before the next thing happens.
        {{"voice1", "voice2", "voice3", "voice4", "voice5"}, 0.3f, 1},
        // Long enough not to nag in an hour of play.
        {{"music_menu", "music_level"}, 30, 60},
    };
    for (const Kind& kind : kinds)
        for (const char* clip : kind.clips) {
            SCOPED_TRACE(clip);
            ASSERT_TRUE(audio.hasClip(clip));
            EXPECT_GE(audio.clipLength(clip), kind.shortest);
            EXPECT_LE(audio.clipLength(clip), kind.longest);
        }
}

// The build encodes each committed WAV; the Ogg clip must keep every sample, since the
// game's timings follow the clips' lengths.
TEST(SoundCatalogueAssets, EveryBuiltClipLastsAsLongAsItsSource) {
    engine::AudioSystem sources, built;
    engine::Log log;
    const int committed = content::registerSounds(sources, std::string(SALON_SOURCE_DIR) + "/assets/sounds", log);
    const std::string builtDir = app::AssetPaths::resolve("").sounds;
    EXPECT_EQ(content::registerSounds(built, builtDir, log), committed);
    for (const auto& entry : fs::directory_iterator(std::string(SALON_SOURCE_DIR) + "/assets/sounds")) {
        if (entry.path().extension() != ".wav") continue;
        const std::string clip = entry.path().stem().string();
        SCOPED_TRACE(clip);
        EXPECT_TRUE(fs::exists(fs::path(builtDir) / (clip + ".ogg")));
        EXPECT_NEAR(built.clipLength(clip), sources.clipLength(clip), 1e-4f);
    }
}

}  // namespace
