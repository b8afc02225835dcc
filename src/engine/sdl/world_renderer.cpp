/*
 * Draws one frame of a world in fixed stages: quads for every run, composed masked layers, the
 * still bottom, the remaining runs, then the UI. The stages pass data on through members:
 * prepareRun fills the per-run quads and tickets, collectBackdropEdges the edge bands, and
 * collectBottom the quads that may come from the kept picture. Each stage reads what earlier ones
 * left, so their order matters; the column and output rectangles in particular must be set before
 * any quad is made or measured.
 */
#include "engine/sdl/world_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/effects/particles.h"
#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/sdl/backdrop_edges.h"
#include "engine/sdl/quad_hash.h"
#include "engine/sdl/sdl_session.h"
#include "engine/ui/image.h"

namespace engine::sdl {

namespace {

// Whether the quad fills any pixel inside `clip`: what does not is left out of the still
// bottom and of masked layers, so an unseen sprite that moves changes nothing.
bool shows(const Quad& q, const SDL_Rect& clip) {
    return q.texture && q.tint.a > 0 && filledArea(q, clip) > 0;
}

}  // namespace

// The passes take references to the meter and the caches, which the class declares ahead of them
// and which are therefore constructed first.
WorldRenderer::WorldRenderer(SDL_Renderer* renderer, const RenderAssets& assets, Log& log)
    : renderer_(renderer),
      textures_(renderer, assets.artDir, log),
      text_(renderer, assets.fontsDir, log),
      masks_(renderer, log, meter_),
      kept_(renderer, log, meter_),
      ui_(renderer, textures_, text_, meter_) {}

void WorldRenderer::draw(World& world, SDL_Texture* target, int outputW, int outputH, bool withUi) {
    // The first frame is where the driver compiles its shaders, whichever view draws it.
    std::optional<DriverStartupScope> startup;
    // The scope lasts until draw() returns, so it spans the whole first frame.
    if (!drawnOnce_) startup.emplace();
    drawnOnce_ = true;
    meter_.beginFrame();
    const Camera& camera = world.camera();
    textures_.setBank(&world.pictures());
    mapping_ = ScreenMapping::fit(outputW, outputH, camera.screenWidth(), camera.screenHeight());
    // Must come before the preload, because pictures already loaded keep their size. A scale of
    // 1.5 prefers the 2x files, 1.25 does not.
    textures_.preferDoubleSize(mapping_.scale > 1.25f);
    preloadScene(world);
    View view{&camera, mapping_};

    // The view: the play area's columns, over the rows the mapping shows.
    Vec2 topLeft = mapping_.toOutput({0, mapping_.viewTop});
    Vec2 bottomRight = mapping_.toOutput({camera.screenWidth(), mapping_.viewBottom});
    // The corners are rounded and the size is their difference: 10.4 to 50.6 becomes 10 to 51, 41
    // wide. Rounding the width by itself would give 40 and miss the edge.
    int x0 = int(std::lround(topLeft.x)), y0 = int(std::lround(topLeft.y));
    SDL_Rect shown{x0, y0, int(std::lround(bottomRight.x)) - x0, int(std::lround(bottomRight.y)) - y0};
    column_ = shown;
    output_ = {0, 0, outputW, outputH};

    // Every run's quads first, so the masked layers are composed before the screen is drawn.
    const std::vector<DrawRun> runs = buildDrawList(world);
    // These only grow. Slots past this frame's runs still hold old quads, so loops must go by the
    // number of runs.
    if (runQuads_.size() < runs.size()) {
        runQuads_.resize(runs.size());
        runMasks_.resize(runs.size());
    }
    tickets_.assign(runs.size(), 0);
    masks_.warmUp(target, shown);
    for (size_t i = 0; i < runs.size(); ++i) prepareRun(runs[i], view, shown, i);
    meter_.setPass(FillPass::Composition);
    masks_.composePrepared(target);

    // The bottom, from the kept picture or drawn afresh (a photo always draws its own).
    meter_.setPass(FillPass::Backdrop);
    const double edgesArea = collectBackdropEdges(runs, view, outputW, outputH);
    collectBottom(runs);
    std::optional<size_t> kept;
    if (withUi) {
        // The hash covers what the kept picture depends on besides the bottom quads, which are
        // passed separately: the sizes, the column and the edge bands. Anything else that
        // drawBottom comes to use has to be added here.
        QuadHasher base;
        base.add(outputW); base.add(outputH);
        base.add(shown.x); base.add(shown.y); base.add(shown.w); base.add(shown.h);
        for (const Quad& q : edges_) base.add(q);
        kept = kept_.update(base.h, edgesArea, bottom_, bottomAreas_, outputW, outputH,
                            [&](size_t count) { drawBottom(count); });
    }
    SDL_SetRenderTarget(renderer_, target);
    // With no kept picture only the background and edges are drawn here; the loop below then draws
    // the bottom's quads too, as nothing is skipped.
    if (kept)
        kept_.draw();
    else
        drawBottom(0);
    SDL_RenderSetClipRect(renderer_, &shown);
    {
        QuadBatch batch(renderer_, &meter_);
        size_t skip = kept ? *kept : 0;  // the bottom's quads in the kept picture
        for (size_t i = 0; i < runs.size(); ++i) {
            if (runs[i].mode == MaskMode::None) {
                // A sprite made one quad of the run, a particle system one per live particle.
                const std::vector<Quad>& quads = runQuads_[i];
                size_t k = 0;
                bool unclipped = false;
                for (const DrawItem& item : runs[i].items) {
                    // Finds the item's quads by count: a sprite, three live particles and another
                    // sprite end at 1, 4 and 5. This holds only while addQuads makes exactly that
                    // many.
                    const size_t end = std::min(quads.size(), k + (item.sprite ? 1 : item.particles->live().size()));
                    meter_.setPass(item.sprite && item.sprite->backdrop ? FillPass::Backdrop : FillPass::Sprites);
                    for (; k < end; ++k) {
                        // Only quads that show are counted off, the same test collectBottom uses,
                        // so both walks stay in step. With two kept and a hidden quad between
                        // them, the first and third are skipped and the fourth is drawn.
                        if (skip > 0 && shownArea(quads[k]) > 0) {
                            --skip;
                            continue;
                        }
                        addClipped(batch, quads[k], unclipped);
                    }
                }
                // The next run starts with `unclipped` false, so the column's clip has to be back
                // by then.
                if (unclipped) {
                    batch.flush();
                    SDL_RenderSetClipRect(renderer_, &shown);
                }
                continue;
            }
            // The mask pass does not draw through this batch, so the plain quads beneath the layer
            // must go out first.
            batch.flush();
            meter_.setPass(FillPass::Masks);
            masks_.draw(tickets_[i], runQuads_[i], shown);
            SDL_RenderSetClipRect(renderer_, &shown);
        }
    }
    meter_.setPass(FillPass::Ui);
    if (withUi) ui_.draw(world, view, shown, output_);
    // Read after the UI so that its pictures count too. If one is late, the finished frame is
    // painted over with the background, and the kept picture is dropped because it may have been
    // made without that art.
    waiting_ = textures_.takeWaiting();
    if (waiting_) {
        kept_.drop();
        SDL_RenderSetClipRect(renderer_, nullptr);
        meter_.setPass(FillPass::Backdrop);
        SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        SDL_RenderClear(renderer_);
        meter_.clear(renderer_);
    }
    // The caches are told last, once the frame's quads no longer need their textures.
    masks_.endFrame();
    text_.endFrame();
}

void WorldRenderer::preloadScene(World& world) {
    // Holds no value at first, so the first scene is always preloaded. The comparison is by name:
    // starting the same scene again does not repeat the walk.
    if (world.activeScene() == preloaded_) return;
    preloaded_ = world.activeScene();
    for (const Node* node : world.allNodes()) {
        if (const auto* sprite = node->get<Sprite>()) textures_.preload(sprite->picture);
        if (const auto* image = node->get<Image>()) textures_.preload(image->picture);
    }
}

double WorldRenderer::collectBackdropEdges(const std::vector<DrawRun>& runs, const View& view, int outputW,
                                           int outputH) {
    edges_.clear();
    double area = 0;
    const SDL_Rect output{0, 0, outputW, outputH};
    for (const DrawRun& run : runs)
        for (const DrawItem& item : run.items) {
            const Sprite* s = item.sprite;
            if (!s || !s->backdrop) continue;
            const Texture& t = textures_.picture(s->picture);
            Quad q = quadFor(view, s->node().worldMatrix(), s->size, t.texture, t.uv, s->colour, s->flipX);
            if (q.angle != 0) continue;  // a turned backdrop has no edge rows to draw out
            for (const Quad& band : backdropEdges(q, t.width, t.height, float(outputW), float(outputH))) {
                // A band that does not show would still alter the hash made in draw(), so it is
                // left out.
                if (!shows(band, output)) continue;
                edges_.push_back(band);
                area += filledArea(band, output);
            }
        }
    return area;
}

double WorldRenderer::shownArea(const Quad& q) const {
    return q.texture && q.tint.a > 0 ? filledArea(q, q.pastColumn ? output_ : column_) : 0;
}

void WorldRenderer::collectBottom(const std::vector<DrawRun>& runs) {
    bottom_.clear();
    bottomAreas_.clear();
    for (size_t i = 0; i < runs.size(); ++i) {
        // A masked layer's quads are only those that show (prepareRun).
        if (runs[i].mode != MaskMode::None) {
            // Whatever lies above a visible masked layer cannot be in a picture painted before it,
            // so collecting stops here. A masked layer with nothing to show is passed over.
            if (!runQuads_[i].empty()) return;
            continue;
        }
        for (const Quad& q : runQuads_[i])
            if (double area = shownArea(q); area > 0) {
                // The two lists run in parallel: each area belongs to the quad at the same index.
                bottom_.push_back(q);
                bottomAreas_.push_back(area);
            }
    }
}

void WorldRenderer::drawBottom(size_t count) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer_);
    meter_.clear(renderer_);
    QuadBatch batch(renderer_, &meter_);
    for (const Quad& q : edges_) batch.add(q);
    // The edges lie outside the column, so they must be sent before its clip is set.
    batch.flush();
    SDL_RenderSetClipRect(renderer_, &column_);
    bool unclipped = false;
    for (size_t i = 0; i < count && i < bottom_.size(); ++i) addClipped(batch, bottom_[i], unclipped);
}

// `unclipped` belongs to the caller and must match the renderer's clip, starting false under the
// column's. Flushing only on a change keeps the quads in order and lets neighbours of one kind
// share a batch.
void WorldRenderer::addClipped(QuadBatch& batch, const Quad& q, bool& unclipped) {
    if (q.pastColumn != unclipped) {
        batch.flush();
        unclipped = q.pastColumn;
        SDL_RenderSetClipRect(renderer_, unclipped ? nullptr : &column_);
    }
    batch.add(q);
}

void WorldRenderer::addQuads(const DrawItem& item, const View& view, std::vector<Quad>& out) {
    if (const Sprite* s = item.sprite) {
        const Texture& t = textures_.picture(s->picture);
        out.push_back(quadFor(view, s->node().worldMatrix(), s->size, t.texture, t.uv, s->colour, s->flipX));
        if (s->furniture) {
            SDL_FRect b = boundsOf(out.back());
            // With a column from 100 to 500, furniture from 480 to 560 may draw past the edge,
            // while furniture from 500 to 560 stays clipped and so does not show.
            out.back().pastColumn = b.x < float(column_.x + column_.w) && b.x + b.w > float(column_.x);
        }
        return;
    }
    // An item without a sprite must have particles; the pointer is not checked.
    const Particles& p = *item.particles;
    const Texture& t = textures_.picture(p.picture);
    for (const Particles::Particle& particle : p.live()) {
        // Full strength for the first half of a particle's life, then fading and shrinking.
        float life = particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
        Colour c = p.colour;
        // At age 3 of 4, life is 0.75, so alpha is halved and the size is 0.7 of the full one. A
        // lifetime of zero counts as over and gives alpha 0.
        c.a *= std::min(1.0f, 2 * (1 - life));
        float size = p.size * (1 - 0.4f * life);
        // Particle positions are taken as world positions; the system's own node matrix is not
        // applied.
        Affine2 at = Affine2::fromTRS(particle.position, 0, {1, 1});
        out.push_back(quadFor(view, at, {size, size}, t.texture, t.uv, c, false));
    }
}

void WorldRenderer::prepareRun(const DrawRun& run, const View& view, const SDL_Rect& clip, size_t index) {
    std::vector<Quad>& layer = runQuads_[index];
    layer.clear();
    for (const DrawItem& item : run.items) addQuads(item, view, layer);
    // Plain runs keep their hidden quads, because draw() matches quads to items by count.
    if (run.mode == MaskMode::None) return;
    // What does not show is not composed (a layer of hidden foam costs nothing).
    layer.erase(std::remove_if(layer.begin(), layer.end(), [&](const Quad& q) { return !shows(q, clip); }),
                layer.end());
    std::vector<Quad>& masks = runMasks_[index];
    masks.clear();
    for (const Mask* m : run.masks) {
        const Texture& t = m->shape == Mask::Shape::Circle ? textures_.disc() : textures_.picture(m->picture);
        Vec2 size = m->shape == Mask::Shape::Circle ? Vec2{2 * m->radius, 2 * m->radius} : m->size;
        masks.push_back(quadFor(view, m->node().worldMatrix(), size, t.texture, t.uv, Colour{}, false));
    }
    // The low two bits hold the mode, so it must stay below 4: serial 5 with mode 1 gives 21. A
    // masked run must not be empty and must begin with a sprite, whose serial identifies the
    // layer.
    uint64_t key = (run.items.front().sprite->serial() << 2) | uint64_t(run.mode);
    tickets_[index] = masks_.prepare(key, run.mode, layer, masks, clip);
}

}  // namespace engine::sdl
