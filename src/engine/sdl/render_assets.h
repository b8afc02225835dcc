// Where the front end finds its files: the rasterised art (<name>.png, <name>@2x.png)
// and the fonts folder searched before the system's fonts.
#pragma once

#include <string>

namespace engine::sdl {

struct RenderAssets {
    std::string artDir;
    std::string fontsDir;
};

}  // namespace engine::sdl
