/*
 * Builds the playbooks: each function fills an ordered list of strategies and sets one goal, and
 * playbookFor picks a function by scene name. CloseAd comes first in each list built here, so the
 * later pieces get their say only when it passes. freePlayPlaybook starts from levelPlaybook and
 * swaps the goal, so a piece added to the level list reaches free play as well.
 */
#include "app/autoplay/playbook.h"

#include "app/autoplay/hair_spa_play.h"
#include "app/autoplay/level_play.h"
#include "app/autoplay/menu_walk.h"
#include "app/autoplay/nail_play.h"
#include "app/autoplay/styling_play.h"

namespace app::autoplay {

Playbook menuPlaybook() {
    Playbook p;
    auto walk = std::make_unique<MenuWalk>(gameMenuLegs(), kMenuWalkEnd);
    // The goal has to be made from *walk here, because the move into the list below leaves walk
    // null.
    p.goal = std::make_unique<MenuWalkGoal>(*walk);
    p.strategies.push_back(std::make_unique<CloseAd>());
    p.strategies.push_back(std::move(walk));
    return p;
}

Playbook levelPlaybook() {
    Playbook p;
    p.strategies.push_back(std::make_unique<CloseAd>());
    p.strategies.push_back(std::make_unique<TapPulsingButton>());
    p.strategies.push_back(std::make_unique<HoldToolOnNail>());
    p.strategies.push_back(std::make_unique<DecorateNails>());
    p.strategies.push_back(std::make_unique<UsePulsingObject>());
    p.strategies.push_back(std::make_unique<TapOfferedButton>());
    p.strategies.push_back(std::make_unique<ReuseLastTool>());
    p.goal = std::make_unique<LevelUpGoal>();
    return p;
}

Playbook boardPlaybook() {
    Playbook p;
    p.strategies.push_back(std::make_unique<CloseAd>());
    auto tabs = std::make_unique<OpenEveryTab>();
    p.goal = std::make_unique<EveryTabOpenedGoal>(*tabs);
    p.strategies.push_back(std::move(tabs));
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

Playbook playbookFor(const std::string& scene) {
    MenuWalk probe(gameMenuLegs(), kMenuWalkEnd);
    // Menus are checked first, so a scene the walk visits gets the menu playbook whatever its
    // name.
    if (probe.visits(scene)) return menuPlaybook();
    // "level1" is won when "level2" has loaded, and "level2" when "level3" has.
    if (scene == "level1" || scene == "level2") return stylingPlaybook(scene == "level1" ? "level2" : "level3");
    if (scene == "level4") return boardPlaybook();
    return levelPlaybook();
}

}  // namespace app::autoplay
