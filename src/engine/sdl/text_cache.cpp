/*
 * Turns strings into textures with SDL_ttf and keeps them from frame to frame, so a label that
 * stays the same is rendered once. Lookups go by text, pixel size and wrap width, and a lookup
 * marks its entry as used; endFrame then drops the unmarked ones. Measuring renders the text
 * afresh and keeps no picture. Both share one open font whose size is switched on demand, with
 * fontSize_ remembering the current one. Without a font, lookups give the empty texture and
 * measurements a default extent.
 */
#include "engine/sdl/text_cache.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/sdl/quad.h"

namespace engine::sdl {

TextCache::TextCache(SDL_Renderer* renderer, const std::string& fontsDir, Log& log) : renderer_(renderer), log_(log) {
    if (TTF_Init() != 0) {
        log_.warn(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    std::vector<std::string> candidates;
    if (!fontsDir.empty()) candidates.push_back((std::filesystem::path(fontsDir) / "Andika-Regular.ttf").string());
    candidates.push_back("/usr/share/fonts/truetype/andika/Andika-Regular.ttf");
    candidates.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    for (const std::string& file : candidates) {
        // The error_code overload reports a failed lookup as false instead of throwing; a file
        // that exists but cannot be opened also falls through to the next candidate.
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        fontSize_ = 32;
        font_ = TTF_OpenFont(file.c_str(), fontSize_);
        if (font_) break;
    }
    if (!font_) {
        log_.warn("text: no font found (install fonts-sil-andika); labels are not drawn");
        return;
    }
    TTF_SetFontWrappedAlign(font_, TTF_WRAPPED_ALIGN_CENTER);
}

// Textures belong to the renderer, so it must outlive this cache; the font must be closed before
// TTF_Quit.
TextCache::~TextCache() {
    for (auto& [key, e] : entries_)
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

// The reference points into the cache: it outlasts the first endFrame after this call, and is gone
// at the second if the text was not asked for in between.
const Texture& TextCache::text(const std::string& text, int pixelSize, int wrapWidth) {
    if (!font_ || text.empty() || pixelSize <= 0) return none_;
    auto key = std::make_tuple(text, pixelSize, wrapWidth);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.used = true;
        return it->second.texture;
    }
    // Changing the size discards SDL_ttf's rendered glyphs, so it is skipped when the size already
    // matches.
    if (pixelSize != fontSize_ && TTF_SetFontSize(font_, pixelSize) == 0) fontSize_ = pixelSize;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255}, uint32_t(std::max(0, wrapWidth)));
    Entry e;
    e.used = true;
    // As RGBA, premultiplied like every other texture (quad.h).
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (rgba) {
        e.texture.width = rgba->w;
        e.texture.height = rgba->h;
        e.texture.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, rgba->w, rgba->h);
        if (e.texture.texture && SDL_LockSurface(rgba) == 0) {
            auto* pixels = static_cast<uint8_t*>(rgba->pixels);
            // Row by row, since the pitch may be larger than the width times 4.
            for (int y = 0; y < rgba->h; ++y) premultiply(pixels + size_t(y) * size_t(rgba->pitch), size_t(rgba->w));
            SDL_UpdateTexture(e.texture.texture, nullptr, rgba->pixels, rgba->pitch);
            SDL_UnlockSurface(rgba);
            SDL_SetTextureBlendMode(e.texture.texture, premultipliedBlend());
            SDL_SetTextureScaleMode(e.texture.texture, SDL_ScaleModeLinear);
        }
        SDL_FreeSurface(rgba);
    } else {
        log_.warn(std::string("text: cannot render \"") + text + "\": " + TTF_GetError());
    }
    // A failed rendering is stored too, with a null texture, so its warning is not repeated while
    // the label stays in use.
    return entries_.emplace(key, e).first->second.texture;
}

TextCache::Extent TextCache::measure(const std::string& text, int pixelSize, int wrapWidth) {
    Extent e;
    if (!font_ || text.empty() || pixelSize <= 0) return e;
    if (pixelSize != fontSize_ && TTF_SetFontSize(font_, pixelSize) == 0) fontSize_ = pixelSize;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255}, uint32_t(std::max(0, wrapWidth)));
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (rgba && SDL_LockSurface(rgba) == 0) {
        // The box starts inside out, so the first inked pixel sets all four sides; x1 still at -1
        // means no ink.
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) {
                if (row[x * 4 + 3] == 0) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        SDL_UnlockSurface(rgba);
        if (x1 >= 0) {
            // Pixel edges, measured from the picture's centre.
            e.left = x0 - rgba->w / 2, e.right = x1 + 1 - rgba->w / 2;
            e.top = y0 - rgba->h / 2, e.bottom = y1 + 1 - rgba->h / 2;
        }
    }
    if (rgba) SDL_FreeSurface(rgba);
    // Word widths come from the unwrapped text, split at spaces and newlines; repeated separators
    // give empty words, which are skipped.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        int w = 0;
        if (end > start && TTF_SizeUTF8(font_, text.substr(start, end - start).c_str(), &w, nullptr) == 0)
            e.widestWord = std::max(e.widestWord, w);
        start = end + 1;
    }
    return e;
}

bool TextCache::draws(char32_t letter) const { return font_ && TTF_GlyphIsProvided32(font_, uint32_t(letter)); }

// Clearing the mark on survivors makes each earn its place again in the next frame.
void TextCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine::sdl
