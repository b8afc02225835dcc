// The browser build keeps preferences through BrowserStorage: the same prefs.json as the
// native game, handed to IndexedDB after each successful write. These run natively: the
// hand-over is a counter here, the folder a temporary directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/browser_storage.h"
#include "engine/storage/directory_storage.h"
#include "engine/storage/preferences.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class BrowserStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "salon-browser-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        log.setEcho(false);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    std::unique_ptr<BrowserStorage> browser(const fs::path& dir) {
        return std::make_unique<BrowserStorage>(dir.string(), [this](const std::string& path, const std::string* bytes) {
            ++handedOver;
            kept.emplace_back(path, bytes ? std::optional<std::string>(*bytes) : std::nullopt);
        });
    }
    static std::string bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root;
    Log log;
    int handedOver = 0;
    // What the page was given to keep: a path and its bytes, or nothing for a removal.
    std::vector<std::pair<std::string, std::optional<std::string>>> kept;
};

TEST_F(BrowserStorageTest, PreferencesRoundTripBetweenTheBrowserAndTheNativeFile) {
    const fs::path web = root / "web", native = root / "native";
    {
        Preferences prefs;
        prefs.useStorage(browser(web), log);
        prefs.setInt("bgsound", 1);
        prefs.setInt("level", 3);
        prefs.setInt("level", 3);  // unchanged: no write, nothing to hand over
        EXPECT_EQ(handedOver, 2) << "every write that changed the file is handed to IndexedDB";
    }
    {
        Preferences prefs;
        prefs.useStorage(std::make_unique<DirectoryStorage>(native.string()), log);
        prefs.setInt("bgsound", 1);
        prefs.setInt("level", 3);
    }
    EXPECT_EQ(bytesOf(web / Preferences::kFileName), bytesOf(native / Preferences::kFileName))
        << "the page writes byte for byte the file the native game writes";

    // The native game reads what the page saved, and the page reads the native game's change.
    Preferences nativeReader;
    nativeReader.useStorage(std::make_unique<DirectoryStorage>(web.string()), log);
    EXPECT_EQ(nativeReader.all(), (std::map<std::string, int>{{"bgsound", 1}, {"level", 3}}));
    nativeReader.setInt("bgsound", 0);
    Preferences webReader;
    webReader.useStorage(browser(web), log);
    EXPECT_EQ(webReader.getInt("bgsound"), 0);
    EXPECT_EQ(webReader.getInt("level"), 3);
    EXPECT_TRUE(log.all().empty());
}

TEST_F(BrowserStorageTest, AFailedWriteIsNotHandedOverAndIsReportedOnce) {
    // A folder that cannot be made: its parent is a file.
    std::ofstream(root / "blocker") << "x";
    Preferences prefs;
    prefs.useStorage(browser(root / "blocker" / "data"), log);
    prefs.setInt("bgsound", 1);
    prefs.setInt("bgsound", 0);
    EXPECT_EQ(handedOver, 0);
    EXPECT_EQ(prefs.getInt("bgsound"), 0) << "the game goes on with the value in memory";
    ASSERT_EQ(log.all().size(), 1u);
    EXPECT_NE(log.all()[0].find("browser storage " + (root / "blocker" / "data" / "prefs.json").string()),
              std::string::npos)
        << log.all()[0];
}

// The page keeps each change where a reload cannot lose it before IndexedDB has it, so
// it is told what is now under each path: the bytes written, or that nothing is.
TEST_F(BrowserStorageTest, EveryChangeIsHandedToThePageWithWhatIsNowThere) {
    auto storage = browser(root / "web");
    const std::string at = (root / "web").string() + "/";
    ASSERT_TRUE(storage->write("album.json", "{broken"));
    ASSERT_TRUE(storage->rename("album.json", "album.json.corrupt-1"));
    ASSERT_TRUE(storage->write("photo-000001.png", "picture"));
    ASSERT_TRUE(storage->remove("photo-000001.png"));
    using Kept = std::vector<std::pair<std::string, std::optional<std::string>>>;
    EXPECT_EQ(kept, (Kept{{at + "album.json", "{broken"},
                          {at + "album.json.corrupt-1", "{broken"},
                          {at + "album.json", std::nullopt},
                          {at + "photo-000001.png", "picture"},
                          {at + "photo-000001.png", std::nullopt}}));
}

}  // namespace
