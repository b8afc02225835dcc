/*
 * Turns picture names into premultiplied textures and remembers them. picture looks the name up
 * and otherwise calls load, which takes PNG bytes from the bank or a file from the art folder;
 * upload then packs small pictures into shared atlas pages and gives large ones a texture of their
 * own. Failures end in the placeholder, which the constructor builds along with the white tile and
 * the disc, so a caller gets something to draw even when art is missing.
 */
#include "engine/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/sdl/quad.h"

namespace engine::sdl {

namespace {

// Counts the picture without its padding: a side of 512 is still packed and takes 512 + 2 * 2 =
// 516 pixels of the page.
constexpr int kLargestAtlased = 512;
constexpr int kPad = 2;  // edge pixels repeated around each picture, so filtering never bleeds

struct Pixels {
    int width, height;
    std::vector<uint8_t> rgba;
    void set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        p[0] = r; p[1] = g; p[2] = b; p[3] = a;
    }
};

Pixels blank(int w, int h) { return {w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 0)}; }

// Picture names are flat (unique across art folders); anything path-like is refused so a
// scene's name can never reach outside the art folder.
bool usableName(const std::string& name) {
    // Single dots are allowed in names, so a double one needs its own test; slashes fail the
    // character test below.
    if (name.empty() || name.size() > 128 || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes above
        // 127.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::string artDir, Log& log)
    : renderer_(renderer), artDir_(std::move(artDir)), log_(log) {
    SDL_RendererInfo info;
    // Must come before the first upload, which divides by the page size to get its coordinates. A
    // reported width of 0 means the limit is unknown, and the default stays.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        pageSize_ = std::min({pageSize_, info.max_texture_width, info.max_texture_height});

    Pixels white = blank(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) white.set(x, y, 255, 255, 255, 255);
    white_ = upload(4, 4, white.rgba.data(), 16);

    // A disc with a one-pixel soft rim, large enough that a mask stays round when scaled up.
    const int n = 256;
    const float r = n / 2.0f;
    Pixels disc = blank(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distance from the pixel's centre to the disc's centre. The rim's alpha is r - d,
            // held to 0..1: at d = 127.6 that is 0.4, giving 0.4 * 255 + 0.5, cut to 102.
            float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
            disc.set(x, y, 255, 255, 255, uint8_t(std::clamp(r - d, 0.0f, 1.0f) * 255 + 0.5f));
        }
    disc_ = ownTexture(n, n, disc.rgba.data(), n * 4);

    // The placeholder: a soft grey tile with a darker rim, plain enough to read as "missing".
    const int m = 32;
    Pixels tile = blank(m, m);
    for (int y = 0; y < m; ++y)
        for (int x = 0; x < m; ++x) {
            bool rim = x < 2 || y < 2 || x >= m - 2 || y >= m - 2;
            tile.set(x, y, rim ? 150 : 200, rim ? 150 : 200, rim ? 160 : 208, 255);
        }
    placeholder_ = upload(m, m, tile.rgba.data(), m * 4);
}

// Atlas pages and single textures are held in separate lists, so each is destroyed once; the
// Texture values in pictures_ only refer to them.
TextureCache::~TextureCache() {
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
    for (SDL_Texture* t : own_) SDL_DestroyTexture(t);
}

Texture TextureCache::ownTexture(int width, int height, const uint8_t* rgba, int pitch) {
    Texture t;
    t.width = width;
    t.height = height;
    t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // The result keeps its size but has no texture, which is how decode and load know to use the
    // placeholder.
    if (!t.texture) {
        log_.warn(std::string("render: cannot create a texture: ") + SDL_GetError());
        return t;
    }
    // Copies the rows close together, leaving out any pitch padding, so that premultiply and the
    // upload can treat them as one block and the caller's pixels stay unchanged.
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        std::copy_n(rgba + size_t(y) * size_t(pitch), size_t(width) * 4, pixels.data() + size_t(y) * size_t(width) * 4);
    premultiply(pixels.data(), size_t(width) * size_t(height));
    SDL_UpdateTexture(t.texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(t.texture, premultipliedBlend());
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    own_.push_back(t.texture);
    return t;
}

// Adds a picture to the last atlas page and returns where it lies. Earlier pages are not searched
// again, so space left on them stays empty.
Texture TextureCache::upload(int width, int height, const uint8_t* rgba, int pitch) {
    int w = width + 2 * kPad, h = height + 2 * kPad;
    if (width > kLargestAtlased || height > kLargestAtlased || w > pageSize_ || h > pageSize_)
        return ownTexture(width, height, rgba, pitch);
    // Shelf packing: fill a row left to right, start a new row below, then a new page.
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    // On a page 1024 wide with x at 1000, a padded width of 36 would end at 1036, so the picture
    // starts the next row, below the tallest one of this row.
    if (page && page->x + w > pageSize_) {
        page->y += page->rowHeight;
        page->x = 0;
        page->rowHeight = 0;
    }
    if (!page || page->y + h > pageSize_) {
        SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize_,
                                             pageSize_);
        // A page may be refused where a smaller texture still fits in memory, so the picture is
        // tried alone.
        if (!tex) return ownTexture(width, height, rgba, pitch);
        SDL_SetTextureBlendMode(tex, premultipliedBlend());
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        pages_.push_back({tex, 0, 0, 0});
        page = &pages_.back();
    }
    Pixels padded = blank(w, h);
    for (int y = 0; y < h; ++y) {
        // Clamping repeats the edges into the padding: for a picture 10 pixels wide, x 0 to 2 read
        // column 0 and x 11 to 13 read column 9.
        const uint8_t* row = rgba + size_t(std::clamp(y - kPad, 0, height - 1)) * size_t(pitch);
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + size_t(std::clamp(x - kPad, 0, width - 1)) * 4;
            padded.set(x, y, p[0], p[1], p[2], p[3]);
        }
    }
    premultiply(padded.rgba.data(), size_t(w) * size_t(h));
    SDL_Rect at{page->x, page->y, w, h};
    SDL_UpdateTexture(page->texture, &at, padded.rgba.data(), w * 4);
    float s = 1.0f / float(pageSize_);
    Texture t;
    t.texture = page->texture;
    // The coordinates leave the padding out: a 100 pixel wide picture placed at x 0 of a 1024 page
    // starts at 2 / 1024 and is 100 / 1024 wide.
    t.uv = {float(at.x + kPad) * s, float(at.y + kPad) * s, float(width) * s, float(height) * s};
    t.width = width;
    t.height = height;
    page->x += w;
    page->rowHeight = std::max(page->rowHeight, h);
    return t;
}

const Texture& TextureCache::picture(const std::string& name) {
    if (name.empty()) return white_;
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        // While pictures are still arriving, a missing file is not an error yet. The placeholder
        // is returned without being stored under the name, so the next call looks for the file
        // again.
        if (arriving_ && usableName(name) && fileFor(name).empty()) {
            waiting_ = true;
            return placeholder_;
        }
        // Whatever load returns is kept, a placeholder included, so a broken picture is tried and
        // warned about once.
        it = pictures_.emplace(name, load(name)).first;
    }
    return it->second;
}

// Loads ahead only what has a file. Other names are passed over without a warning and without an
// entry, which leaves them to picture.
void TextureCache::preload(const std::string& name) {
    if (name.empty() || pictures_.count(name) || !usableName(name) || fileFor(name).empty()) return;
    pictures_.emplace(name, load(name));
}

// A photo from the bank: PNG bytes in memory.
Texture TextureCache::decode(const std::string& name, const std::string& png) {
    // Reads straight from the string's memory without a copy, so png must stay alive until
    // decoding is done. The 1 in the next call makes SDL_image close the stream, also on failure.
    SDL_RWops* in = SDL_RWFromConstMem(png.data(), int(png.size()));
    SDL_Surface* loaded = in ? IMG_LoadTyped_RW(in, 1, "PNG") : nullptr;
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        log_.warn("art: the picture \"" + name + "\" cannot be decoded: " + IMG_GetError() + "; drawing a placeholder");
        return placeholder_;
    }
    Texture t = upload(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), rgba->pitch);
    SDL_FreeSurface(rgba);
    return t.texture ? t : placeholder_;
}

// Looks for the size that double_ prefers and falls back to the other, so a picture present in one
// size is still found. An empty result means neither exists.
std::string TextureCache::fileFor(const std::string& name) const {
    namespace fs = std::filesystem;
    fs::path one = fs::path(artDir_) / (name + ".png");
    fs::path two = fs::path(artDir_) / (name + "@2x.png");
    std::error_code ec;
    const fs::path& first = double_ ? two : one;
    const fs::path& second = double_ ? one : two;
    if (fs::exists(first, ec)) return first.string();
    if (fs::exists(second, ec)) return second.string();
    return {};
}

Texture TextureCache::load(const std::string& name) {
    // The bank is asked before the name is checked, so its pictures may have names that would be
    // refused as file names.
    if (bank_)
        if (const std::string* png = bank_->find(name)) return decode(name, *png);
    if (!usableName(name)) {
        log_.warn("art: \"" + name + "\" is not a picture name; drawing a placeholder");
        return placeholder_;
    }
    const std::string file = fileFor(name);
    if (file.empty()) {
        log_.warn("art: no picture \"" + name + "\" in " + artDir_ + "; drawing a placeholder");
        return placeholder_;
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        log_.warn("art: cannot load " + file + ": " + IMG_GetError() + "; drawing a placeholder");
        return placeholder_;
    }
    Texture t = upload(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), rgba->pitch);
    SDL_FreeSurface(rgba);
    // A picture that decoded but got no texture is replaced as well.
    return t.texture ? t : placeholder_;
}

}  // namespace engine::sdl
