// What the styling stages play in a scene: the free styling area after a hair spa, the
// make-up grids or the dress-up pieces. The scene's builder fills it in as it builds
// them (content/common/level_kit_styling.h, level_kit_make_up.h, level_kit_dress_up.h).
#pragma once

#include <string>
#include <vector>

namespace game {

struct StylingPlan {
    bool styling = false;          // the free styling area follows the hair spa
    bool curlsShrinkHair = false;  // a curl leaves the applied hair at scale 0.78
    bool makeUp = false;           // the make-up grids, their face layers and brushes
    bool dressUp = false;          // pieces are put on the girl, who is framed for each category
    bool dressTicks = false;       // the dress-up's grids come one after another, each left by its tick

    // The stages this plan plays, by the step that starts each. Styling has no order:
    // the child picks any page, as often as she likes.
    std::vector<std::string> stages() const;
    // The styling stages hand on to no routine by plan: their steps are fixed.
    std::vector<std::string> handsOn() const { return {}; }
};

}  // namespace game
