// The album under SIGKILL. A child process (the game with the level-up panel up) presses
// the camera, and "make room" when the album is full: the new picture is written, the
// oldest removed, the index written. Now and then the test deletes a picture first, so
// some presses save into a free place. The child is killed at a random moment, from
// before its first write to after its last, and the next start must find every picture
// whole, none lost but the oldest one the child let go, the index whole, no temporary
// left, and every picture listed while the album has room.
//
// The suite runs 200 kills, a couple of seconds; SALON_ALBUM_KILLS=1000 runs the
// thousand (each kill costs a fork, a start and a look at every picture).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/render/picture_bank.h"
#include "engine/sdl/photo.h"
#include "game/family/album.h"
#include "support/album_play.h"
#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 64, kHeight = 96;

std::vector<uint8_t> noise(int number) {
    std::mt19937 random(number);
    std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = i % 4 == 3 ? 255 : uint8_t(random());
    return rgba;
}

// Picture number k of the test: seeded noise, so no two are alike and none compresses
// to nothing (a write takes long enough to be cut).
class Pictures {
public:
    const std::string& of(int number) {
        auto it = made_.find(number);
        if (it == made_.end()) it = made_.emplace(number, *engine::sdl::encodePng(noise(number).data(), kWidth, kHeight)).first;
        return it->second;
    }

private:
    std::map<int, std::string> made_;
};

std::string fileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "photo-%06d.png", number);
    return name;
}

int numberOf(const std::string& file) { return std::atoi(file.c_str() + 6); }

struct Index {
    std::vector<std::string> photos;
    int next = 0;
    friend bool operator==(const Index&, const Index&) = default;
};

std::string describe(const Index& index) {
    std::string out = "next " + std::to_string(index.next) + ":";
    for (const std::string& p : index.photos) out += " " + std::to_string(numberOf(p));
    return out;
}

std::optional<Index> readIndex(const fs::path& folder) {
    nlohmann::json doc = nlohmann::json::parse(test::readFile(folder / game::Album::kIndexName), nullptr, false);
    if (!doc.is_object() || !doc["photos"].is_array() || !doc["next"].is_number_integer()) return std::nullopt;
    return Index{doc["photos"].get<std::vector<std::string>>(), doc["next"].get<int>()};
}

// The folder's entries: the pictures, and the hidden ones (what a cut write leaves).
std::set<std::string> entries(const fs::path& folder, bool hidden) {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (hidden ? name[0] == '.' : name.rfind("photo-", 0) == 0) out.insert(name);
    }
    return out;
}

// Without a kill to make them: what two cut writes leave (a picture's temporary and the
// index's) goes at the next start; the album's picture and index stay.
TEST(AlbumKill, TheStartClearsWhatCutWritesLeftInTheAlbumFolder) {
    test::TempDir tmp;
    app::Options options;
    options.dataDir = tmp.path().string();
    const fs::path folder = tmp.path() / app::kFilesFolder;
    Pictures pictures;
    {
        app::Game game(options);
        game.world().log().setEcho(false);
        ASSERT_EQ(game::Album(game.world()).add(pictures.of(1)), game::Album::Added::Saved);
    }
    std::ofstream(folder / ".photo-000002.png.a1B2c3") << pictures.of(2).substr(0, 100);
    std::ofstream(folder / ".album.json.Zz09yX") << R"({"next": 3, "pho)";

    app::Game game(options);
    game.world().log().setEcho(false);
    EXPECT_EQ(entries(folder, true), std::set<std::string>{});
    EXPECT_EQ(entries(folder, false), std::set<std::string>{"photo-000001.png"});
    EXPECT_EQ(test::readFile(folder / "photo-000001.png"), pictures.of(1));
    EXPECT_EQ(readIndex(folder), (Index{{"photo-000001.png"}, 2}));
    EXPECT_TRUE(game.world().log().contains("files: removed 2 temporary file(s)"));
}

int killCount() {
    const char* count = std::getenv("SALON_ALBUM_KILLS");
    return count && std::atoi(count) > 0 ? std::atoi(count) : 200;
}

TEST(AlbumKill, KillsWhileSavingPicturesLoseNoPictureAndTheNextStartListsEveryOneThatFits) {
    test::TempDir tmp;
    app::Options options;
    options.dataDir = tmp.path().string();
    const fs::path folder = tmp.path() / app::kFilesFolder;
    auto start = [&] {
        auto game = std::make_unique<app::Game>(options);
        game->world().log().setEcho(false);
        return game;
    };
    Pictures pictures;
    {
        auto game = start();
        game::Album album(game->world());
        for (int k = 1; k <= game::Album::kMaxPictures; ++k) ASSERT_EQ(album.add(pictures.of(k)), game::Album::Added::Saved);
    }

    // The game every child is forked from; its camera gives the picture `shot`.
    int shot = 0;
    auto game = start();
    game->world().pictures().setCamera(
        [&](engine::World&, engine::Vec2, engine::Vec2, engine::Vec2) { return std::optional(pictures.of(shot)); });
    test::AlbumPlay play(game->world());
    play.finishLevel();

    const int kills = killCount();
    std::mt19937 random(19);
    std::map<std::string, int> reached;
    int temporariesLeft = 0, finished = 0;
    const auto began = std::chrono::steady_clock::now();
    // Round 0 lets the child finish before the kill: the whole press saves the picture.
    // The kills after it fall anywhere in the time that press took (a first press, so a
    // slow one), spread over the writes on a fast machine and under a sanitizer alike.
    std::chrono::duration<double> press{};
    for (int round = 0; round <= kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        if (round > 0 && random() % 3 == 0) {
            game::Album album(game->world());
            ASSERT_FALSE(album.photos().empty());
            ASSERT_TRUE(album.remove(album.photos()[random() % album.photos().size()].file));
        }
        const std::optional<Index> before = readIndex(folder);
        ASSERT_TRUE(before);
        const std::set<std::string> filesBefore = entries(folder, false);
        // Pictures waiting for room join the album as the child's press opens it, so the
        // press makes room when the folder holds a full album, and the oldest file goes.
        const bool makesRoom = filesBefore.size() >= size_t(game::Album::kMaxPictures);
        const std::string oldest = *filesBefore.begin();
        // The album's own choice: the first number past the index's and every file's.
        shot = std::max(before->next, filesBefore.empty() ? 1 : numberOf(*filesBefore.rbegin()) + 1);
        (void)pictures.of(shot);

        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            (void)!::write(done[1], "r", 1);  // ready: the kill's moment counts from here, not from the fork
            play.takePicture();
            if (play.fullBoxShown()) play.play.tap(play.fullBox(content::kMakeRoomName));
            const char byte = play.message() == "Saved in your album!" ? 'y' : 'n';
            (void)!::write(done[1], &byte, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(done[1]);
        // Bounded, so a child stuck on its way fails the test instead of hanging it.
        auto readByte = [&] {
            char byte = 0;
            pollfd from{done[0], POLLIN, 0};
            return ::poll(&from, 1, 30000) == 1 && ::read(done[0], &byte, 1) == 1 ? byte : char(0);
        };
        char byte = 0;
        const char ready = readByte();
        if (round == 0) {
            const auto pressed = std::chrono::steady_clock::now();
            byte = readByte();
            press = std::chrono::steady_clock::now() - pressed;
        } else {
            std::this_thread::sleep_for(press * std::uniform_real_distribution<double>(0, 1)(random));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(ready, 'r') << "the child never got going";
        ASSERT_TRUE(round > 0 || byte) << "the first child never finished its press";
        ASSERT_TRUE(WIFSIGNALED(status));
        if (round > 0 && ::read(done[0], &byte, 1) != 1) byte = 0;
        ::close(done[0]);

        temporariesLeft += int(entries(folder, true).size());
        auto next = start();
        EXPECT_EQ(entries(folder, true), std::set<std::string>{}) << "the start clears what a cut write left";
        game::Album album(next->world());
        album.loadPictures();
        for (const std::string& line : next->world().log().all()) {
            if (line.rfind("warning: album:", 0) != 0) continue;
            // The one warning a kill may leave: the oldest's file went, the index had not followed.
            ASSERT_TRUE(makesRoom && line.find(oldest + " is missing") != std::string::npos) << line;
        }

        const std::optional<Index> after = readIndex(folder);
        ASSERT_TRUE(after) << "the index is whole";
        std::vector<std::string> loaded;
        for (const game::Album::Photo& p : album.photos()) loaded.push_back(p.file);
        ASSERT_EQ(loaded, after->photos) << "every picture listed loads";
        ASSERT_TRUE(std::is_sorted(after->photos.begin(), after->photos.end())) << "oldest first: " << describe(*after);

        const std::set<std::string> files = entries(folder, false);
        for (const std::string& file : files) {
            ASSERT_EQ(test::readFile(folder / file), pictures.of(numberOf(file))) << file << " is not whole";
            if (!filesBefore.count(file)) {
                ASSERT_EQ(file, fileName(shot)) << "only the new picture appears";
            }
        }
        for (const std::string& file : filesBefore) {
            if (!files.count(file)) {
                ASSERT_TRUE(makesRoom && file == oldest) << file << " lost";
            }
        }
        if (after->photos.size() < size_t(game::Album::kMaxPictures)) {
            ASSERT_EQ(after->photos.size(), files.size()) << "a picture is left out of an album with room";
        }
        const bool listed = std::count(after->photos.begin(), after->photos.end(), fileName(shot)) == 1;
        if (byte) {
            ASSERT_EQ(byte, 'y') << "the child was told the picture was saved";
            ASSERT_TRUE(listed) << "a picture reported saved is in the album";
            ++finished;
        }
        ++reached[!files.count(fileName(shot)) ? "not written"
                  : listed                     ? "in the album"
                                               : "written, waiting for room"];
        if (makesRoom && !files.count(oldest)) ++reached["oldest gone"];
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("album kills: %d at random moments within a press of %.1f ms and one after it, in %.1f s; the child "
                "finished first: %d; temporaries left by a kill: %d;",
                kills, press.count() * 1000, seconds, finished, temporariesLeft);
    for (const auto& [name, count] : reached) std::printf(" %s: %d;", name.c_str(), count);
    std::printf(" pictures outside the full album: %zu\n",
                entries(folder, false).size() - readIndex(folder)->photos.size());
}

}  // namespace
