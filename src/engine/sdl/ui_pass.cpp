/*
 * Walks a world's node trees and turns their active UI components into textured quads gathered in
 * one batch. draw() sets the batch and the whole-output rectangle that drawNode, drawPicture and
 * setClip rely on, so those three work only while it runs. The clip travels down the recursion as
 * an argument and can only narrow on the way. coveringRoot uses the same shade test as drawNode,
 * so the root it finds can serve as the one draw() starts from.
 */
#include "engine/sdl/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/text/texts.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace engine::sdl {

namespace {

// The offset applies before `m`, so it is in the node's own units and turns and scales with the
// node.
Affine2 offsetBy(const Affine2& m, Vec2 local) { return m * Affine2::fromTRS(local, 0, {1, 1}); }

// The element's viewport in output pixels, axis-aligned as the pointer sees it.
SDL_Rect viewportOf(const UiElement& e, const View& view) {
    // World y grows upwards and output y downwards, so the top left corner comes from the smallest
    // x and the largest y.
    Vec2 c = e.centre(), h = e.halfExtents();
    Vec2 a = view.toOutput({c.x - h.x, c.y + h.y}), b = view.toOutput({c.x + h.x, c.y - h.y});
    // Rounds outwards: edges at 10.4 and 20.2 become 10 and 21, a width of 11, so partly covered
    // border pixels stay inside.
    int x0 = int(std::floor(a.x)), y0 = int(std::floor(a.y));
    return {x0, y0, int(std::ceil(b.x)) - x0, int(std::ceil(b.y)) - y0};
}

// Whether a shade (an image that covers the screen) fills the output this frame. A dialog
// put away by moving it out of view takes its shade along: the shade fills the output only
// while its own rectangle reaches into the play column.
bool shadeShows(const Image& image, const View& view, const SDL_Rect& clip) {
    SDL_Rect own = viewportOf(image, view);
    return SDL_HasIntersection(&own, &clip);
}

// Whether the image, as drawNode draws it this frame, fills the whole output opaquely.
bool coversOpaquely(const Image& image, const View& view, const SDL_Rect& clip) {
    // A named picture may have see-through pixels, so only the plain white square at full alpha
    // counts as opaque.
    return image.coversScreen && image.isActiveAndEnabled() && image.picture.empty() && image.colour.a >= 1 &&
           shadeShows(image, view, clip);
}

}  // namespace

// Each match replaces the one before, so the last in drawing order wins. Only the root's own
// components are searched, not its children.
const Node* UiPass::coveringRoot(World& world, const View& view, const SDL_Rect& clip) const {
    const Node* covering = nullptr;
    for (const Node* root : world.roots()) {
        if (!root->activeInTree()) continue;
        for (const auto& c : root->components())
            if (const auto* image = dynamic_cast<const Image*>(c.get()); image && coversOpaquely(*image, view, clip))
                covering = root;
    }
    return covering;
}

void UiPass::draw(World& world, const View& view, const SDL_Rect& clip, const SDL_Rect& whole, const Node* from) {
    QuadBatch batch(renderer_, &meter_);
    // The batch is a local, so the pointer to it must be cleared before this call returns.
    batch_ = &batch;
    whole_ = whole;
    SDL_RenderSetClipRect(renderer_, &clip);
    // Once on, this stays on for the later roots. A `from` that is not among the world's roots
    // would leave the whole UI undrawn.
    bool shown = from == nullptr;
    for (Node* root : world.roots()) {
        shown = shown || root == from;
        if (shown) drawNode(*root, view, clip);
    }
    setClip(clip);
    batch_ = nullptr;
}

// The waiting quads go out first; otherwise they would be cut by the new rectangle instead of the
// one they were added under.
void UiPass::setClip(const SDL_Rect& clip) {
    batch_->flush();
    SDL_RenderSetClipRect(renderer_, &clip);
}

void UiPass::drawPicture(const std::string& picture, const Affine2& m, Vec2 size, Colour colour, const View& view) {
    const Texture& t = textures_.picture(picture);
    batch_->add(quadFor(view, m, size, t.texture, t.uv, colour, false));
}

void UiPass::drawNode(const Node& node, const View& view, const SDL_Rect& clip) {
    if (!node.activeInTree()) return;
    // Only an enabled ScrollView narrows this. The node's own components still draw under `clip`.
    SDL_Rect childClip = clip;
    const Affine2& m = node.worldMatrix();
    for (auto& c : node.components()) {
        if (!c->isActiveAndEnabled()) continue;
        const Component* comp = c.get();
        if (auto* image = dynamic_cast<const Image*>(comp); image && image->coversScreen) {
            if (!shadeShows(*image, view, clip)) continue;
            const Texture& t = textures_.picture(image->picture);
            Quad q = quadFor(view, m, image->size, t.texture, t.uv, image->colour, false);
            // Texture, region and tint stay, but the place becomes the whole output, unturned. The
            // clip has to open for this one quad, since it normally ends at the play column.
            q.dst = {float(whole_.x), float(whole_.y), float(whole_.w), float(whole_.h)};
            q.angle = 0;
            setClip(whole_);
            batch_->add(q);
            setClip(clip);
        } else if (image) {
            drawPicture(image->picture, m, image->size, image->colour, view);
        } else if (auto* slider = dynamic_cast<const Slider*>(comp)) {
            drawPicture(slider->background, m, slider->size, Colour{}, view);
            float v = slider->value();
            if (v > 0) {
                // The fill is revealed, not squeezed: the left part of the picture at its full scale.
                const Texture& t = textures_.picture(slider->fill);
                // For a width of 200 and a value of 0.25 the part is 50 wide and its centre moves
                // by -75, so it spans -100 to -50, the left quarter. The texture region is cut by
                // the same factor.
                Vec2 part{slider->size.x * v, slider->size.y};
                SDL_FRect uv = t.uv;
                uv.w *= v;
                batch_->add(quadFor(view, offsetBy(m, {-slider->size.x * (1 - v) / 2, 0}), part, t.texture, uv,
                                    slider->fillColour, false));
            }
        } else if (auto* bar = dynamic_cast<const Scrollbar*>(comp)) {
            drawPicture("scrollbar_track", m, bar->size, Colour{}, view);
            bool vertical = bar->size.y >= bar->size.x;
            float length = vertical ? bar->size.y : bar->size.x;
            float handle = std::clamp(bar->handleSize, 0.05f, 1.0f) * length;
            // With a length of 200 and a handle of 50 the travel is 150: a vertical handle sits at
            // y 75 for value 1 and at -75 for value 0.
            float travel = length - handle;
            // Value 1 is the top (or the left end): the start of the content.
            Vec2 at = vertical ? Vec2{0, travel / 2 - (1 - bar->value()) * travel}
                               : Vec2{-travel / 2 + (1 - bar->value()) * travel, 0};
            Vec2 size = vertical ? Vec2{bar->size.x, handle} : Vec2{handle, bar->size.y};
            drawPicture("scrollbar_handle", offsetBy(m, at), size, Colour{}, view);
        } else if (auto* label = dynamic_cast<const Label*>(comp)) {
            float ppu = view.pixelsPerUnit();
            Vec3 s = node.lossyScale();
            int px = int(std::lround(label->fontSize * ppu));
            int wrap = int(std::lround(std::fabs(label->size.x) * ppu));
            const Texture& t = text_.text(label->world().texts().shown(label->text, label->values), px, wrap);
            if (t.texture) {
                Vec2 size{float(t.width) / ppu, float(t.height) / ppu};
                // Built from the absolute scale rather than from `m`, so a mirrored node does not
                // mirror its letters. The texture was rendered without the node's scale, which
                // therefore stretches it here.
                Affine2 place = Affine2::fromTRS({m.tx, m.ty}, node.rotation().z, {std::fabs(s.x), std::fabs(s.y)});
                batch_->add(quadFor(view, place, size, t.texture, t.uv, label->colour, false));
            }
        } else if (auto* scroll = dynamic_cast<const ScrollView*>(comp)) {
            SDL_Rect viewport = viewportOf(*scroll, view);
            // `clip` already holds the outer views' limits, so nested views intersect. Without
            // overlap the empty rectangle ends the descent below.
            if (!SDL_IntersectRect(&clip, &viewport, &childClip)) childClip = {0, 0, 0, 0};
        }
    }
    if (childClip.w <= 0 || childClip.h <= 0) return;
    bool clipped = !SDL_RectEquals(&childClip, &clip);
    // An unchanged clip is not set again, as that would flush the batch for nothing.
    if (clipped) setClip(childClip);
    for (Node* child : node.children()) drawNode(*child, view, childClip);
    if (clipped) setClip(clip);
}

}  // namespace engine::sdl
