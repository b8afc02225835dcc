// The art catalogue on the GPU: a picture name becomes a texture region loaded once from
// the rasterised PNGs (the 2x file on HiDPI outputs, else 1x, else whichever exists).
// Pictures up to 512 pixels share 2048-pixel atlas pages, so the sprites of a frame draw
// in a few calls; larger ones get a texture each. A missing picture is one warning and a
// plain placeholder, never a crash; while art is still arriving (the browser fetches the
// level art after the menus start) a picture not there yet is not missing, only late:
// nothing is kept or reported, and the frame is marked as waiting. Also owns the generated shapes the passes need: a
// plain white square and a soft-edged disc (circle masks).
// Textures live as long as the cache; the renderer must outlive it.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/picture_bank.h"

namespace engine::sdl {

struct Texture {
    SDL_Texture* texture = nullptr;
    SDL_FRect uv{0, 0, 1, 1};  // the picture's region of `texture`, normalised
    int width = 0, height = 0;  // the picture's pixels
};

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::string artDir, Log& log);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Prefer the 2x pictures (HiDPI); already loaded pictures stay as they are.
    void preferDoubleSize(bool yes) { double_ = yes; }
    // While `yes`, a picture with no file is taken to be on its way (see above).
    void setArtArriving(bool yes) { arriving_ = yes; }
    // Whether a picture asked for since the last call is still on its way.
    bool takeWaiting() { return std::exchange(waiting_, false); }
    // The picture `name`; the empty name is a plain white square (panels, tinted boxes).
    const Texture& picture(const std::string& name);
    // Loads the picture ahead of its first draw when its file is there; a missing one, or
    // one still arriving, is left for that draw to report or wait for.
    void preload(const std::string& name);
    // Pictures the game made (photos) are looked up here before the art; the bank must
    // outlive the draws that use it.
    void setBank(const PictureBank* bank) { bank_ = bank; }
    const Texture& white() const { return white_; }
    const Texture& disc() const { return disc_; }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, rowHeight = 0;  // the shelf being filled
    };
    // The picture's file, of the preferred size where both exist; empty when there is none.
    std::string fileFor(const std::string& name) const;
    Texture load(const std::string& name);
    Texture decode(const std::string& name, const std::string& png);
    // Places RGBA pixels in an atlas page (or a texture of their own when large).
    Texture upload(int width, int height, const uint8_t* rgba, int pitch);
    Texture ownTexture(int width, int height, const uint8_t* rgba, int pitch);

    SDL_Renderer* renderer_;
    std::string artDir_;
    Log& log_;
    const PictureBank* bank_ = nullptr;
    bool double_ = false;
    bool arriving_ = false, waiting_ = false;
    int pageSize_ = 2048;
    std::vector<Page> pages_;
    std::vector<SDL_Texture*> own_;
    std::map<std::string, Texture> pictures_;
    Texture white_, disc_, placeholder_;
};

}  // namespace engine::sdl
