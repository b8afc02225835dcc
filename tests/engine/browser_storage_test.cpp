// The browser build keeps preferences through BrowserStorage: the same prefs.json as the
// native game, handed to IndexedDB after each successful write. These run natively: the
// hand-over is a counter here, the folder a temporary directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
        return std::make_unique<BrowserStorage>(dir.string(), [this] { ++handedOver; });
    }
    static std::string bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root;
    Log log;
    int handedOver = 0;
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

}  // namespace
