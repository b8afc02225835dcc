// Where the game's files are: the rasterised art, the sounds, the fonts and the texts'
// catalogues. By default the build tree's (compiled in); `--assets DIR` or
// SALON_ASSETS=DIR points at a packed folder holding art/, sounds/, fonts/ and locale/.
// The Game sets the process's paths once at start-up; the offscreen view reads them.
#pragma once

#include <string>

namespace app {

struct AssetPaths {
    std::string art, sounds, fonts, locale;

    // `root` from the command line, else SALON_ASSETS, else the compiled-in defaults.
    static AssetPaths resolve(const std::string& root);
};

const AssetPaths& assetPaths();
void setAssetPaths(const AssetPaths& paths);

}  // namespace app
