// Plays the album's camera and screen as a child does: the level-up panel of a finished
// level with its camera, the full album's box, the album screen's grid. Header-only,
// shared by the album's scene tests.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/common/album_camera_button.h"
#include "content/common/level_kit.h"
#include "engine/ads/ad_display.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/stages/level3.h"
#include "support/shell_play.h"

namespace test {

class AlbumPlay {
public:
    explicit AlbumPlay(engine::World& w) : world(w), play(w) {}

    // The level's last stage raises the panel; here it is started by its name.
    void finishLevel() {
        ASSERT_TRUE(world.loadSceneNow("level3"));
        play.frames(2);
        if (engine::Node* ad = world.findByName(engine::ads::kFullScreenNodeName))
            play.tap(ad->findChild(engine::ads::kCloseButtonName)->position());
        game::level3::Instance()->startRoutine(std::string("levelUpCall"));
        play.seconds(1.1f);
        ASSERT_TRUE(world.find(content::kLevelUpName)->active());
    }
    std::string camera(const std::string& rest = "") {
        return std::string(content::kLevelUpName) + "/" + content::kAlbumCameraName + (rest.empty() ? "" : "/" + rest);
    }
    std::string fullBox(const std::string& rest) { return camera(std::string(content::kAlbumFullBoxName) + "/" + rest); }
    void takePicture() { play.tap(camera(content::kCameraButtonName)); }
    std::string message() {
        engine::Node* box = world.find(camera("Message"));
        return box && box->activeInTree() ? box->child(0).get<engine::Label>()->text : "";
    }
    bool fullBoxShown() { return world.find(camera(content::kAlbumFullBoxName))->activeInTree(); }

    void openAlbum() {
        ASSERT_TRUE(world.loadSceneNow("levelSelection"));
        play.frames(2);
        play.tap("AlbumButton");
        play.frames();
        ASSERT_EQ(world.activeScene(), "album");
    }
    // The grid's pictures, in order.
    std::vector<std::string> grid() {
        std::vector<std::string> out;
        engine::Node* content = world.find("Grid/#0/#0");
        if (!content) return out;
        for (size_t i = 0; i < content->childCount(); ++i)
            out.push_back(content->child(i).findChild("photo")->get<engine::Image>()->picture);
        return out;
    }

    engine::World& world;
    Player play;
};

}  // namespace test
