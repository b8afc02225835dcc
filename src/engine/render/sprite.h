// A picture drawn in the world at its node's transform. Pictures are names from the
// art catalogue; `size` is the picture's size in world units at scale 1. A backdrop is
// a scene's room behind everything: past its own rectangle its edge pixels are drawn out
// to the output's edges, so a screen of any shape shows the room, never bars. A piece of
// furniture (a table, a tray) shows its own drawn ends past the play column on a wide
// screen: it is drawn whole while it reaches into the column, and not at all while it
// waits wholly beside it, so one waiting out of sight stays out of sight.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// How a sprite relates to the masks that apply to it.
enum class MaskMode { None, VisibleInside, VisibleOutside };
const char* maskModeName(MaskMode mode);

class Sprite : public Component {
public:
    std::string picture;
    Colour colour{};
    Vec2 size{1, 1};
    int sortingOrder = 0;
    MaskMode mask = MaskMode::None;
    bool flipX = false;
    bool backdrop = false;
    bool furniture = false;

    float alpha() const { return colour.a; }
    void setAlpha(float a) { colour.a = a; }

    const char* typeName() const override { return "Sprite"; }
    void describe(nlohmann::json& out) const override;
};

}  // namespace engine
