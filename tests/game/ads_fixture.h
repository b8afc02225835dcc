// A small world for the ad controller's tests: settings from a table, a "Menu" scene
// that carries only the controller, the parental gate and the mark of a menu, and a "Level" scene whose stand-in level controller
// asks for an interstitial before its first frame, as the real one does. Network answers
// arrive in the frame after they were asked for (latency 0) unless a test says otherwise.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/common/ad_controller_object.h"
#include "content/common/parental_gate_panel.h"
#include "content/common/scene_frame.h"
#include "engine/ads/simulated_ad_network.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/scene/scene_registry.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/settings.h"
#include "game/ads/AdController.h"
#include "support/gate_play.h"
#include "support/shell_play.h"

namespace test {

class LevelStandIn : public engine::Behaviour {
public:
    const char* typeName() const override { return "LevelStandIn"; }
    void onStart() override {
        if (auto* ads = game::AdController::Instance()) ads->ShowInterstitialAd();
    }
};

class AdsWorld {
public:
    explicit AdsWorld(const std::map<std::string, nlohmann::json>& settings = {}) : player(world) {
        world.log().setEcho(false);
        nlohmann::json file = {{"ads.loadLatency", 0}};
        for (auto& [key, value] : settings) file[key] = value;
        engine::MemoryStorage storage;
        storage.write(engine::Settings::kFileName, file.dump());
        world.settings().load(storage);
        world.scenes().add("Menu", [](engine::World& w) {
            content::addAdController(w);
            content::addParentalGate(w);
            content::markMenu(w);
        });
        world.scenes().add("Level", [](engine::World& w) {
            content::addAdController(w);
            content::addParentalGate(w);
            w.createNode("LevelController").add<LevelStandIn>();
        });
    }

    engine::ads::SimulatedAdNetwork& network() { return static_cast<engine::ads::SimulatedAdNetwork&>(world.ads()); }
    game::AdController& ads() { return *game::AdController::Instance(); }

    // The scene loaded and the SDK started: banner and interstitial loaded.
    void startIn(const std::string& scene) {
        world.loadSceneNow(scene);
        player.frames(3);
    }
    void frames(int n = 1) { player.frames(n); }

    // Lines logged since the last call.
    std::vector<std::string> lines() { return world.log().drain(); }
    int count(const std::string& line) {
        auto all = world.log().all();
        return int(std::count(all.begin(), all.end(), line));
    }
    bool logged(const std::string& line) { return count(line) > 0; }
    engine::Node* fullScreenAd() const { return world.findByName(engine::ads::kFullScreenNodeName); }

    engine::World world;
    Player player;
};

}  // namespace test
