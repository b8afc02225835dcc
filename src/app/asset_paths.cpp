/*
 * Resolves the asset folders and holds one process-wide copy, built on first use unless replaced
 * whole.
 */
#include "app/asset_paths.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace {

AssetPaths& current() {
    static AssetPaths paths = AssetPaths::resolve("");
    return paths;
}

}  // namespace

AssetPaths AssetPaths::resolve(const std::string& root) {
    std::string dir = root;
    if (dir.empty())
        if (const char* env = std::getenv("SALON_ASSETS")) dir = env;
    // An empty SALON_ASSETS counts as unset and lands here too.
    if (dir.empty()) return {SALON_DEFAULT_ART_DIR, SALON_DEFAULT_SOUNDS_DIR, SALON_DEFAULT_FONTS_DIR, SALON_DEFAULT_LOCALE_DIR};
    std::filesystem::path p(dir);
    return {(p / "art").string(), (p / "sounds").string(), (p / "fonts").string(), (p / "locale").string()};
}

const AssetPaths& assetPaths() { return current(); }
// Assigns in place, so references from assetPaths() stay valid and see the new paths.
void setAssetPaths(const AssetPaths& paths) { current() = paths; }

}  // namespace app
