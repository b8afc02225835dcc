// The private album played through input: the camera on the level-up panel, the album
// screen after a restart, deleting a picture, a full album, failed writes (from a storage
// that refuses them and from a file standing where the album folder should be, both of
// which hold as root) and pictures gone missing or corrupt.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "content/common/album_camera_button.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/render/picture_bank.h"
#include "engine/sdl/photo.h"
#include "engine/storage/memory_storage.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_element.h"
#include "game/family/album.h"
#include "game/family/album_camera.h"
#include "support/album_play.h"

namespace {

namespace fs = std::filesystem;

// A camera that "photographs" plain squares, each a shade lighter than the last.
void installCamera(engine::World& w) {
    // The counter sits behind a shared pointer because the camera lambda is kept by the picture
    // bank after this function returns; a local int captured by reference would be gone by the
    // first picture.
    auto shots = std::make_shared<int>(0);
    w.pictures().setCamera([shots](engine::World&, engine::Vec2, engine::Vec2, engine::Vec2) {
        std::vector<uint8_t> rgba(8 * 8 * 4, 255);
        // Only the red byte of each four-byte pixel is written; green, blue and alpha stay 255.
        // The counter moves on with every pixel, so the reds run 10, 20 up to 250, then 260 % 256
        // = 4. A picture uses 64 steps, so the second one starts at 650 % 256 = 138 and its bytes
        // differ from the first.
        for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = uint8_t(10 * ++*shots % 256);
        return engine::sdl::encodePng(rgba.data(), 8, 8);
    });
}

// Memory storage whose writes of chosen names fail, as a full disk's would.
class RefusingStorage : public engine::MemoryStorage {
public:
    // The rfind with position 0 is a starts-with test, so it catches every numbered picture but
    // not the index. A refused write returns before the base class is reached, which leaves
    // whatever was stored under that name untouched.
    bool write(const std::string& name, const std::string& bytes) override {
        if (refusePictures && name.rfind("photo-", 0) == 0) return false;
        if (refuseIndex && name == game::Album::kIndexName) return false;
        return engine::MemoryStorage::write(name, bytes);
    }
    // Both start off, so a test can save a first picture normally and only then switch on the
    // failure it wants.
    bool refusePictures = false, refuseIndex = false;
};

// Gives the file names in the order the index holds them, which the tests rely on for oldest
// first. With no index file the list is empty; an index that is not valid JSON makes parse throw
// and fails the test.
std::vector<std::string> indexed(engine::Storage& files) {
    std::vector<std::string> out;
    if (auto bytes = files.read(game::Album::kIndexName)) {
        nlohmann::json index = nlohmann::json::parse(*bytes);
        for (auto& f : index["photos"]) out.push_back(f.get<std::string>());
    }
    return out;
}

class AlbumTest : public ::testing::Test {
protected:
    AlbumTest() {
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
        installCamera(world);
    }
    engine::World world;
    // Declared after the world because it is built from a reference to it, and members are built
    // in order of declaration.
    test::AlbumPlay album{world};
};

TEST(AlbumRestart, ASavedPictureIsInTheAlbumAfterARestartAndDeletingItRemovesItsFile) {
    const fs::path dir = fs::path(testing::TempDir()) / "salon_album_restart";
    // Leftovers of a broken earlier run would change the numbering, and the test expects the first
    // picture to be number 1.
    fs::remove_all(dir);
    app::Options options;
    options.dataDir = dir.string();
    // Each call builds a whole new game on the same data folder, which is what a restart amounts
    // to here. The camera is set on the world, so every new game needs it installed again. The
    // blocks below end each game before the next one starts.
    auto run = [&] {
        auto game = std::make_unique<app::Game>(options);
        game->world().log().setEcho(false);
        installCamera(game->world());
        return game;
    };
    {
        auto game = run();
        test::AlbumPlay a(game->world());
        a.finishLevel();
        a.takePicture();
        EXPECT_EQ(a.message(), "Saved in your album!");
        // The extra 0.1 carries the clock past the end of the message instead of landing exactly
        // on it.
        a.play.seconds(game::AlbumCamera::kMessageSeconds + 0.1f);
        EXPECT_EQ(a.message(), "") << "the message goes after a moment";
    }
    const fs::path file = dir / app::kFilesFolder / "photo-000001.png";
    EXPECT_TRUE(fs::exists(file));
    {
        auto game = run();
        test::AlbumPlay a(game->world());
        a.openAlbum();
        ASSERT_EQ(a.grid(), std::vector<std::string>{"photo:photo-000001.png"});
        a.play.tap("Grid/#0/#0/0");
        ASSERT_TRUE(game->world().find("Viewer")->activeInTree());
        EXPECT_EQ(game->world().find("Viewer/Picture")->get<engine::Image>()->picture, "photo:photo-000001.png");
        // Deleting takes two answers. This first round says no and must leave the file alone; the
        // second round says yes.
        a.play.tap("Viewer/DeleteButton");
        a.play.tap("Viewer/ConfirmBox/NoButton");
        EXPECT_TRUE(fs::exists(file)) << "nothing goes without a yes";
        a.play.tap("Viewer/DeleteButton");
        a.play.tap("Viewer/ConfirmBox/YesButton");
        a.play.frames();
        EXPECT_TRUE(a.grid().empty());
        EXPECT_FALSE(fs::exists(file));
    }
    {
        // A third start shows that the deletion reached the stored index too, and was not just a
        // change to the screen of the second run.
        auto game = run();
        test::AlbumPlay a(game->world());
        a.openAlbum();
        EXPECT_TRUE(a.grid().empty());
        EXPECT_NE(game->world().find("Empty"), nullptr);
    }
    fs::remove_all(dir);
}

TEST_F(AlbumTest, AFailedWriteSaysSoAndKeepsTheEarlierPictures) {
    struct Case {
        const char* name;
        bool pictures, index;
    };
    for (Case c : {Case{"the picture's write fails", true, false}, Case{"the index's write fails", false, true}}) {
        SCOPED_TRACE(c.name);
        auto storage = std::make_unique<RefusingStorage>();
        RefusingStorage& files = *storage;
        world.setFiles(std::move(storage));
        album.finishLevel();
        album.takePicture();
        ASSERT_EQ(album.message(), "Saved in your album!");

        files.refusePictures = c.pictures;
        files.refuseIndex = c.index;
        album.play.seconds(1.1f);  // a new press, not the first one's double tap
        album.takePicture();
        EXPECT_EQ(album.message(), "Could not save it. Your other pictures are safe.");
        EXPECT_EQ(indexed(files), std::vector<std::string>{"photo-000001.png"});
        EXPECT_FALSE(files.exists("photo-000002.png")) << "no picture outside the index";

        files.refusePictures = files.refuseIndex = false;
        album.takePicture();
        EXPECT_EQ(album.message(), "Saved in your album!");
        EXPECT_EQ(indexed(files), (std::vector<std::string>{"photo-000001.png", "photo-000002.png"}));
    }
}

// A regular file where the album's folder should be refuses every write, root or not.
TEST(AlbumFolder, AFileWhereTheAlbumFolderShouldBeSaysSo) {
    const fs::path dir = fs::path(testing::TempDir()) / "salon_album_blocked";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / app::kFilesFolder) << "not a folder";
    app::Options options;
    options.dataDir = dir.string();
    app::Game game(options);
    game.world().log().setEcho(false);
    installCamera(game.world());
    test::AlbumPlay a(game.world());
    a.finishLevel();
    // Empties the log of everything written during start and play, so that the count below covers
    // only the one failed save.
    game.world().log().drain();
    a.takePicture();
    EXPECT_EQ(a.message(), "Could not save it. Your other pictures are safe.");
    int warnings = 0;
    for (const std::string& line : game.world().log().drain()) warnings += line.find("album:") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    fs::remove_all(dir);
}

TEST_F(AlbumTest, AFullAlbumOffersItsOldestPictureForDeletion) {
    {
        // Fills the world's storage directly through an Album of its own, which is far quicker
        // than playing the camera for each picture. The level played afterwards meets the full
        // album through the same files.
        game::Album full(world);
        std::vector<uint8_t> rgba(4 * 4 * 4, 200);
        std::string png = *engine::sdl::encodePng(rgba.data(), 4, 4);
        for (int i = 0; i < game::Album::kMaxPictures; ++i) ASSERT_EQ(full.add(png), game::Album::Added::Saved);
    }
    album.finishLevel();
    album.takePicture();
    ASSERT_TRUE(album.fullBoxShown());
    EXPECT_EQ(world.find(album.fullBox("Oldest"))->get<engine::Image>()->picture,
              "photo:photo-000001.png");
    // Keeping everything closes the box and drops the new picture: the count stays at the limit
    // and the oldest file is still there.
    album.play.tap(album.fullBox(content::kKeepAllName));
    EXPECT_FALSE(album.fullBoxShown());
    EXPECT_EQ(indexed(world.files()).size(), size_t(game::Album::kMaxPictures));
    EXPECT_TRUE(world.files().exists("photo-000001.png"));

    // The album is still full, so the box comes up again. The names checked below fit a limit of
    // 60: pictures 1 to 60 fill it, the new one is 61, and with 1 deleted the list runs from 2 to
    // 61.
    album.takePicture();
    album.play.tap(album.fullBox(content::kMakeRoomName));
    EXPECT_EQ(album.message(), "Saved in your album!");
    std::vector<std::string> files = indexed(world.files());
    ASSERT_EQ(files.size(), size_t(game::Album::kMaxPictures));
    EXPECT_EQ(files.front(), "photo-000002.png");
    EXPECT_EQ(files.back(), "photo-000061.png");
    EXPECT_FALSE(world.files().exists("photo-000001.png"));
}

TEST_F(AlbumTest, AMissingOrCorruptPictureIsLeftOutWithOneWarningEach) {
    std::vector<uint8_t> rgba(4 * 4 * 4, 120);
    ASSERT_TRUE(world.files().write("photo-000001.png", *engine::sdl::encodePng(rgba.data(), 4, 4)));
    ASSERT_TRUE(world.files().write("photo-000003.png", "these bytes are no picture"));
    // A small file whose header claims 16384 x 16384 pixels: decoding it would cost seconds and gigabytes.
    std::string claims = *engine::sdl::encodePng(rgba.data(), 4, 4);
    for (size_t at : {16, 20}) claims.replace(at, 4, std::string("\0\0\x40\0", 4));
    ASSERT_TRUE(world.files().write("photo-000004.png", claims));
    ASSERT_TRUE(world.files().write(game::Album::kIndexName,
                                    R"({"next": 5, "photos": ["photo-000001.png", "photo-000002.png", "photo-000003.png",)"
                                    R"( "photo-000004.png", "../prefs.json"]})"));
    album.openAlbum();
    EXPECT_EQ(album.grid(), std::vector<std::string>{"photo:photo-000001.png"});
    std::set<std::string> warned;
    for (const std::string& line : world.log().all())
        if (line.find("it is left out") != std::string::npos) warned.insert(line);
    EXPECT_EQ(warned.size(), 4u) << testing::PrintToString(warned);
    EXPECT_TRUE(world.log().contains("photo-000004.png claims 16384 x 16384 pixels"));
}

// A picture file of the album: a small whole PNG.
std::string smallPng(uint8_t shade) {
    std::vector<uint8_t> rgba(4 * 4 * 4, shade);
    return *engine::sdl::encodePng(rgba.data(), 4, 4);
}

std::string photo(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "photo-%06d.png", number);
    return name;
}

// Memory storage whose index is there but cannot be read, as a file without read access.
class UnreadableIndexStorage : public engine::MemoryStorage {
public:
    std::optional<std::string> read(const std::string& name) override {
        return name == game::Album::kIndexName ? std::nullopt : engine::MemoryStorage::read(name);
    }
    std::optional<std::string> readAtMost(const std::string& name, size_t limit) override {
        return name == game::Album::kIndexName ? std::nullopt : engine::MemoryStorage::readAtMost(name, limit);
    }
};

// One fixture index per fault, beside pictures 1 to 3 in the folder. Whatever the index
// says, opening the album shows every picture in the folder (oldest first, 60 at most),
// a broken index is kept as a numbered backup, an unreadable one is left as it is, and
// the next camera press saves without losing any earlier picture.
TEST_F(AlbumTest, WhateverTheIndexSaysNoPictureInTheFolderIsLost) {
    std::string nested(30000, '[');  // deep, yet within the size an index may have
    std::string deeper(200000, '[');
    std::string many = R"({"next": 4, "photos": [)";
    for (int k = 1; k <= 61; ++k) many += (k > 1 ? ", \"" : "\"") + photo(k) + "\"";
    many += "]}";
    std::string huge = R"({"next": 4, "photos": [)";
    while (huge.size() < 300000) huge += "\"" + photo(1) + "\", ";
    huge += "\"" + photo(2) + "\"]}";
    std::string missing = R"({"next": 200, "photos": [)";
    for (int k = 100; k < 160; ++k) missing += (k > 100 ? ", \"" : "\"") + photo(k) + "\"";
    missing += "]}";

    enum class Kept { Index, Backup, AsItWas };
    struct Case {
        const char* name;
        std::string index;
        Kept kept;
        std::string saved;  // the camera's next picture, or empty when nothing may be saved
    };
    const Case cases[] = {
        {"a whole index", R"({"next": 4, "photos": ["photo-000001.png", "photo-000002.png", "photo-000003.png"]})",
         Kept::Index, photo(4)},
        {"nested 30,000 deep under photos", R"({"next": 4, "photos": )" + nested, Kept::Backup, photo(4)},
        {"nested 200,000 deep under photos", R"({"next": 4, "photos": )" + deeper, Kept::Backup, photo(4)},
        {"a trailing comma", R"({"next": 4, "photos": ["photo-000001.png"],})", Kept::Backup, photo(4)},
        {"cut short", R"({"next": 4, "photos": ["photo-000001.png", "pho)", Kept::Backup, photo(4)},
        {"photos is text", R"({"next": 4, "photos": "photo-000001.png"})", Kept::Backup, photo(4)},
        {"a list, not an object", R"(["photo-000001.png"])", Kept::Backup, photo(4)},
        {"61 entries", many, Kept::Backup, photo(4)},
        {"300 KB of entries", huge, Kept::Backup, photo(4)},
        {"60 missing pictures", missing, Kept::Index, photo(200)},
        {"one picture listed", R"({"next": 4, "photos": ["photo-000002.png"]})", Kept::Index, photo(4)},
        {"entries twice", R"({"next": 4, "photos": ["photo-000001.png", "photo-000001.png", "photo-000002.png"]})",
         Kept::Index, photo(4)},
        {"next at the largest int", R"({"next": 2147483647, "photos": ["photo-000001.png"]})", Kept::Index, photo(4)},
        {"unreadable", R"({"next": 4, "photos": []})", Kept::AsItWas, ""},
    };
    const std::vector<std::string> all = {"photo:" + photo(1), "photo:" + photo(2), "photo:" + photo(3)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool unreadable = c.kept == Kept::AsItWas;
        world.setFiles(unreadable ? std::unique_ptr<engine::Storage>(std::make_unique<UnreadableIndexStorage>())
                                  : std::make_unique<engine::MemoryStorage>());
        engine::Storage& files = world.files();
        for (int k = 1; k <= 3; ++k) ASSERT_TRUE(files.write(photo(k), smallPng(uint8_t(40 * k))));
        ASSERT_TRUE(files.write(game::Album::kIndexName, c.index));

        album.openAlbum();
        EXPECT_EQ(album.grid(), all);
        if (c.kept == Kept::Backup) {
            EXPECT_EQ(files.read("album.json.corrupt-1"), c.index) << "the broken index is kept";
        } else {
            EXPECT_FALSE(files.exists("album.json.corrupt-1"));
        }

        album.finishLevel();
        album.takePicture();
        if (unreadable) {
            EXPECT_EQ(album.message(), "Could not save it. Your other pictures are safe.");
            EXPECT_EQ(static_cast<engine::MemoryStorage&>(files).engine::MemoryStorage::read(game::Album::kIndexName),
                      c.index)
                << "an index that cannot be read is never replaced";
            continue;
        }
        EXPECT_EQ(album.message(), "Saved in your album!");
        EXPECT_EQ(indexed(files), (std::vector<std::string>{photo(1), photo(2), photo(3), c.saved}));
    }
}

// A full disk when the album is full: the oldest picture goes only once the new one is
// written, and the message says what happened.
TEST_F(AlbumTest, MakingRoomOnAFullDiskDeletesNothingUnlessTheNewPictureIsSaved) {
    auto storage = std::make_unique<RefusingStorage>();
    RefusingStorage& files = *storage;
    world.setFiles(std::move(storage));
    {
        game::Album full(world);
        for (int i = 0; i < game::Album::kMaxPictures; ++i) ASSERT_EQ(full.add(smallPng(200)), game::Album::Added::Saved);
    }
    album.finishLevel();

    files.refusePictures = true;
    album.takePicture();
    album.play.tap(album.fullBox(content::kMakeRoomName));
    EXPECT_EQ(album.message(), "Could not save it. Your pictures are safe.");
    EXPECT_TRUE(files.exists(photo(1)));
    EXPECT_EQ(indexed(files).size(), size_t(game::Album::kMaxPictures));
    EXPECT_EQ(indexed(files).front(), photo(1));

    // The picture fits but the index does not: the picture is kept, the oldest let go,
    // and the next opening lists the album as the folder has it.
    files.refusePictures = false;
    files.refuseIndex = true;
    album.takePicture();
    album.play.tap(album.fullBox(content::kMakeRoomName));
    EXPECT_EQ(album.message(), "Saved in your album!");
    EXPECT_FALSE(files.exists(photo(1)));
    files.refuseIndex = false;
    album.openAlbum();
    std::vector<std::string> grid = album.grid();
    ASSERT_EQ(grid.size(), size_t(game::Album::kMaxPictures));
    EXPECT_EQ(grid.front(), "photo:" + photo(2));
    EXPECT_EQ(grid.back(), "photo:" + photo(61));
    EXPECT_EQ(indexed(files).back(), photo(61));
}

TEST_F(AlbumTest, WithoutACameraNothingIsSavedAndTheChildIsTold) {
    // An empty function takes the place of the camera the fixture installed.
    world.pictures().setCamera({});
    album.finishLevel();
    album.takePicture();
    EXPECT_EQ(album.message(), "No picture this time, sorry!");
    EXPECT_FALSE(world.files().exists(game::Album::kIndexName));
}

}  // namespace

namespace {

// Where a UI element is drawn, in world units.
struct Rect {
    float left, bottom, right, top;
    bool meets(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};
Rect rectOf(const engine::Node& n) {
    const auto* e = n.get<engine::UiElement>();
    engine::Vec2 c = e->centre(), h = e->halfExtents();
    return {c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
}

// The camera's "saved" line on a level-up panel lies clear of the card and its buttons,
// wherever the level puts the card (low in "level3", high in "level5").
TEST_F(AlbumTest, TheSavedMessageLeavesTheLevelUpCardClear) {
    for (const char* scene : {"level3", "level5"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world.loadSceneNow(scene));
        album.play.frames(2);
        if (engine::Node* ad = world.findByName(engine::ads::kFullScreenNodeName))
            album.play.tap(ad->findChild(engine::ads::kCloseButtonName)->position());
        game::level3::Instance()->startRoutine(std::string("levelUpCall"));
        album.play.seconds(1.1f);
        album.takePicture();
        ASSERT_EQ(album.message(), "Saved in your album!");
        Rect message = rectOf(*world.find(album.camera("Message")));
        for (const char* part : {"Card", content::kReplayName, content::kNextName, content::kSelectionName}) {
            engine::Node* n = world.find(std::string(content::kLevelUpName) + "/" + part);
            ASSERT_NE(n, nullptr) << part;
            EXPECT_FALSE(message.meets(rectOf(*n))) << "the message covers the panel's " << part;
        }
    }
}

}  // namespace

namespace {

// Two quick taps on the camera save one photo; a tap a moment later saves the next.
TEST_F(AlbumTest, ADoubleTapOnTheCameraSavesOnePhoto) {
    album.finishLevel();
    album.takePicture();
    album.takePicture();
    album.play.frames(3);
    album.takePicture();
    EXPECT_EQ(indexed(world.files()).size(), 1u) << "a double tap filled the album with copies";
    album.play.seconds(1.5f);
    album.takePicture();
    EXPECT_EQ(indexed(world.files()).size(), 2u);
}

}  // namespace
