// Draws a World: the backdrops drawn out to the output's edges, the world's sprites and
// particles in drawing order with masked layers composed by the mask pass, then the UI
// over it, both inside the view (engine/render/screen_mapping.h). The still bottom of the
// frame comes from a kept picture (kept_backdrop.h); under a full-screen ad the scene is
// not drawn at all. Owns the texture, text
// and mask caches for one SDL renderer; the renderer must outlive it.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/draw_list.h"
#include "engine/sdl/fill_meter.h"
#include "engine/sdl/kept_backdrop.h"
#include "engine/sdl/render_assets.h"
#include "engine/sdl/sprite_mask_pass.h"
#include "engine/sdl/text_cache.h"
#include "engine/sdl/texture_cache.h"
#include "engine/sdl/ui_pass.h"

namespace engine::sdl {

// The output's colour where no picture covers it.
inline constexpr SDL_Color kBackground{253, 236, 244, 255};

class WorldRenderer {
public:
    WorldRenderer(SDL_Renderer* renderer, const RenderAssets& assets, Log& log);

    // Draws `world` into `target` (nullptr: the window) of `outputW` x `outputH` pixels;
    // without the UI for a photo of the scene itself.
    void draw(World& world, SDL_Texture* target, int outputW, int outputH, bool withUi = true);

    // While art is still arriving, a frame that needs a picture not there yet shows only
    // the background colour (never a half-drawn scene) and says so in waitingForArt.
    void setArtArriving(bool yes) { textures_.setArtArriving(yes); }
    bool waitingForArt() const { return waiting_; }

    const ScreenMapping& mapping() const { return mapping_; }
    const SpriteMaskPass& maskPass() const { return masks_; }
    // The pixels the last frame filled, by pass.
    const FillCounts& filled() const { return meter_.frame(); }

private:
    // Makes the run's quads (and a masked run's mask quads) and prepares a masked run.
    void prepareRun(const DrawRun& run, const View& view, const SDL_Rect& clip, size_t index);
    void addQuads(const DrawItem& item, const View& view, std::vector<Quad>& out);
    // The backdrops' edges drawn out to the output's, and what they fill.
    double collectBackdropEdges(const std::vector<DrawRun>& runs, const View& view, int outputW, int outputH);
    // The frame's plain quads that show, from the bottom up to the first masked layer that
    // shows, with what each fills.
    void collectBottom(const std::vector<DrawRun>& runs);
    // The background, the edges and the first `count` quads of the bottom.
    void drawBottom(size_t count);
    // What a plain quad fills: inside the column, or anywhere for furniture reaching past it.
    double shownArea(const Quad& q) const;
    // Adds a plain quad, switching the clip off for furniture past the column and on again.
    void addClipped(QuadBatch& batch, const Quad& q, bool& unclipped);
    // After the frame's draws: a frame that needed art still arriving shows the background
    // alone; the caches drop what this frame did not use (the masked layers only when the
    // scene was drawn).
    void finishFrame(bool sceneDrawn);
    // With the first frame of a scene, every picture its objects name (shown or not yet)
    // goes to the GPU, so a tool or a grid that comes in later does not stall the frame it
    // first shows in.
    void preloadScene(World& world);

    SDL_Renderer* renderer_;
    FillMeter meter_;
    TextureCache textures_;
    TextCache text_;
    SpriteMaskPass masks_;
    KeptBackdrop kept_;
    UiPass ui_;
    ScreenMapping mapping_;
    SDL_Rect column_{};  // the play column this frame, in output pixels
    SDL_Rect output_{};  // the whole output
    // Per run of this frame's draw list, kept between frames so their memory is reused.
    std::vector<std::vector<Quad>> runQuads_, runMasks_;
    std::vector<size_t> tickets_;
    std::vector<Quad> edges_, bottom_;
    std::vector<double> bottomAreas_;
    bool waiting_ = false;
    bool drawnOnce_ = false;
    std::optional<std::string> preloaded_;  // the scene whose pictures were preloaded
};

}  // namespace engine::sdl
