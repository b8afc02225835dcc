/*
 * Builds the strategy lists and goals the bot plays with, and picks a playbook for the active
 * scene. The order of a list is its priority: a piece is asked when those before it have passed,
 * so CloseAd leads each list built here. The level list is the base that the make-up and free-play
 * variants alter; the pick looks at the menu legs first, then at the level script's plan.
 */
#include "app/autoplay/playbook.h"

#include "app/autoplay/hair_spa_play.h"
#include "app/autoplay/item_grid_play.h"
#include "app/autoplay/level_play.h"
#include "app/autoplay/menu_walk.h"
#include "app/autoplay/nail_play.h"
#include "app/autoplay/styling_play.h"
#include "engine/core/world.h"
#include "game/stages/level3.h"

namespace app::autoplay {

Playbook menuPlaybook() {
    Playbook p;
    auto walk = std::make_unique<MenuWalk>(gameMenuLegs(), kMenuWalkEnd);
    // The goal keeps a reference to the walk, so it is made before the move below empties `walk`;
    // the walk itself stays at the same address inside the list.
    p.goal = std::make_unique<MenuWalkGoal>(*walk);
    p.strategies.push_back(std::make_unique<CloseAd>());
    p.strategies.push_back(std::move(walk));
    return p;
}

Playbook levelPlaybook() {
    Playbook p;
    p.strategies.push_back(std::make_unique<CloseAd>());
    p.strategies.push_back(std::make_unique<TapPulsingButton>());
    // Ahead of UsePulsingObject, which would press a pulsing cutter and take it for a marker.
    p.strategies.push_back(std::make_unique<HoldToolOnNail>());
    p.strategies.push_back(std::make_unique<DecorateNails>());
    p.strategies.push_back(std::make_unique<UsePulsingObject>());
    p.strategies.push_back(std::make_unique<TapOfferedButton>());
    p.strategies.push_back(std::make_unique<ReuseLastTool>());
    p.goal = std::make_unique<LevelUpGoal>();
    return p;
}

Playbook makeUpPlaybook() {
    Playbook p = levelPlaybook();
    // Index 1 lies behind CloseAd and ahead of TapPulsingButton, so this relies on levelPlaybook
    // putting CloseAd first.
    p.strategies.insert(p.strategies.begin() + 1, std::make_unique<ChooseShadeThenTick>());
    return p;
}

Playbook dressUpPlaybook(std::string scene) {
    Playbook p;
    p.strategies.push_back(std::make_unique<CloseAd>());
    auto dressing = std::make_unique<DressEverySlot>();
    p.goal = std::make_unique<DressedAndOnGoal>(*dressing, std::move(scene));
    p.strategies.push_back(std::move(dressing));
    return p;
}

Playbook hairSpaPlaybook() {
    Playbook p;
    p.strategies.push_back(std::make_unique<CloseAd>());
    p.strategies.push_back(std::make_unique<TapPulsingButton>());
    p.strategies.push_back(std::make_unique<UsePulsingObject>());
    p.strategies.push_back(std::make_unique<HoldWhereTheHandPoints>());
    p.strategies.push_back(std::make_unique<TapOfferedButton>());
    p.strategies.push_back(std::make_unique<ReuseLastTool>());
    p.goal = std::make_unique<StylingOpenGoal>();
    return p;
}

Playbook freePlayPlaybook(std::vector<std::string> tools) {
    Playbook p = levelPlaybook();
    p.goal = std::make_unique<EveryToolUsedGoal>(std::move(tools));
    return p;
}

Playbook playbookFor(engine::World& world) {
    const std::string& scene = world.activeScene();
    MenuWalk probe(gameMenuLegs(), kMenuWalkEnd);
    if (probe.visits(scene)) return menuPlaybook();
    const game::level3* level = findScript<game::level3>(world);
    if (!level) return levelPlaybook();
    // The first flag set wins: a plan with both `styling` and `makeUp` gets the styling playbook,
    // one with none the plain level.
    const game::StylingPlan& plan = level->stylingPlan;
    if (plan.styling) return stylingPlaybook(scene);
    if (plan.makeUp) return makeUpPlaybook();
    if (plan.dressUp) return dressUpPlaybook(scene);
    return levelPlaybook();
}

}  // namespace app::autoplay
