// What the nail stages play in a scene: the hand's five nails (cutting, filing and the
// nail board) and the decoration board, which the dress-up level's pieces use too. The
// scene's builder fills it in as it builds them (content/common/level_kit_nails.h,
// level_kit_board.h).
#pragma once

#include <string>
#include <vector>

namespace game {

struct NailPlan {
    bool nailCare = false;  // cuts, files and decorates the hand's five nails
    bool board = false;     // the decoration board: a tab bar whose tabs open item grids

    // The stages this plan plays, in the order the nails reach them.
    std::vector<std::string> stages() const;
    // The nail stages hand on to no routine by plan: their chain is fixed.
    std::vector<std::string> handsOn() const { return {}; }
};

}  // namespace game
