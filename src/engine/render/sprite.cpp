/*
 * Writes the state of sprites and masks into JSON objects supplied by the caller, with enum values
 * spelled as words.
 */
#include "engine/render/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/render/mask.h"

namespace engine {

const char* maskModeName(MaskMode mode) {
    switch (mode) {
        case MaskMode::VisibleInside: return "inside";
        case MaskMode::VisibleOutside: return "outside";
        // Covers None and any value outside the enum, so the result is never null.
        default: return "none";
    }
}

void Sprite::describe(nlohmann::json& out) const {
    out["picture"] = picture;
    out["colour"] = {colour.r, colour.g, colour.b, colour.a};
    out["size"] = {size.x, size.y};
    out["sortingOrder"] = sortingOrder;
    out["mask"] = maskModeName(mask);
    // Written only when true: a missing key means false.
    if (backdrop) out["backdrop"] = true;
    if (furniture) out["furniture"] = true;
}

void Mask::describe(nlohmann::json& out) const {
    out["shape"] = shape == Shape::Circle ? "circle" : "picture";
    if (shape == Shape::Circle) out["radius"] = radius;
    else out["picture"] = picture;
}

}  // namespace engine
