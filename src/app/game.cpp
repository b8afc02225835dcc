/*
 * Builds a world from the command line's options in a fixed order, storage first, then scenes,
 * assets and language, and afterwards runs it one frame at a time.
 */
#include "app/game.h"

#include "app/asset_paths.h"
#include "content/scenes.h"
#include "content/sound_catalogue.h"
#include "engine/render/camera.h"
#include "engine/storage/directory_storage.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "engine/text/texts.h"
#include "game/shell/language.h"

namespace app {

Game::Game(const Options& options) : options_(options) {
    world_ = std::make_unique<engine::World>(engine::WorldConfig{.seed = options.seed});
    engine::World& w = *world_;
    // Headless runs lay the scenes out for the screen asked for; a window or a page sets
    // its own size before each frame.
    w.camera().fitOutput(options.screenWidth, options.screenHeight);
    // One folder serves settings, preferences and the album: with "d" as the data folder, the
    // album's files go to "d/album".
    std::string dir = options.dataDir.empty() ? engine::defaultDataDirectory() : options.dataDir;
    if (options.settingsFile.empty()) {
        engine::DirectoryStorage settingsStorage(dir);
        w.settings().load(settingsStorage);
    } else {
        w.settings().loadFile(options.settingsFile);
    }
    w.prefs().useStorage(std::make_unique<engine::DirectoryStorage>(dir), w.log());
    w.setFiles(std::make_unique<engine::DirectoryStorage>(dir + "/" + kFilesFolder));
    content::registerScenes(w.scenes());
    // Has to precede the sounds and texts, since both read their folders through assetPaths().
    setAssetPaths(AssetPaths::resolve(options.assetsDir));
    content::registerSounds(w.audio(), assetPaths().sounds, w.log());
    w.texts().load(assetPaths().locale, game::translatedLanguages(), w.log());
    game::applyLanguage(w);
}

void Game::runOneFrame(float dt) {
    world_->runFrame(dt);
    // Drawing follows the update, so the picture shows the state this frame produced. Without a
    // drawer the frame still runs.
    if (draw_) draw_(*world_);
}

std::string Game::firstScene() const { return options_.scene.empty() ? content::kFirstScene : options_.scene; }

}  // namespace app
