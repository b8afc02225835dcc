// What the level controller's core plays in a scene: how the level opens and which of
// the core's shared fields the scene sets. The scene's builder fills it in as it builds
// (each stage family has its own plan beside its stages); a controller nobody planned
// plays as "any other level": the spa chain's opening and nothing required of it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LevelPlan {
    // The level opening: the decoration board's tab bar, item grid 0, or the spa chain.
    enum class Opening { SpaChain, DecorationBoard, FirstGrid };

    Opening opening = Opening::SpaChain;
    // The core's shared fields this scene sets; every other one may stay unset.
    std::vector<std::string> sets = {};

    // Records that the scene sets `fields` (each once, whichever builder sets it first).
    void set(std::initializer_list<std::string_view> fields);
    // True when the scene must set the core's shared field `field`.
    bool needs(std::string_view field) const;
    // The routine that opens the level, or "" when the opening is no routine (item grid 0).
    std::string_view openingStage() const;
};

}  // namespace game
