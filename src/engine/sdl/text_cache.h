// Label text on the GPU: SDL_ttf renders each (text, pixel size, wrap width) once into a
// white texture that the caller tints. The font is Andika (made for children learning to
// read), found in the assets' fonts folder or the system's, with DejaVu Sans as fallback.
// Textures not used for a frame are dropped, so changing counters do not pile up.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/core/log.h"
#include "engine/sdl/texture_cache.h"

namespace engine::sdl {

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, const std::string& fontsDir, Log& log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The rendered text; an empty texture when there is no font or nothing to draw.
    const Texture& text(const std::string& text, int pixelSize, int wrapWidth);

    // Where text() would put ink, in pixels from the centre of its picture (which a label
    // puts on its node; y grows downwards), and the widest single word (one wider than
    // the wrap width is cut mid-word). Zeros when nothing is drawn.
    struct Extent {
        int left = 0, top = 0, right = 0, bottom = 0, widestWord = 0;
    };
    Extent measure(const std::string& text, int pixelSize, int wrapWidth);
    // Whether the font has a glyph of its own for the code point.
    bool draws(char32_t letter) const;
    void endFrame();
    bool hasFont() const { return font_ != nullptr; }

private:
    struct Entry {
        Texture texture;
        bool used = false;
    };
    SDL_Renderer* renderer_;
    Log& log_;
    bool ttfStarted_ = false;
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    std::map<std::tuple<std::string, int, int>, Entry> entries_;
    Texture none_;
};

}  // namespace engine::sdl
