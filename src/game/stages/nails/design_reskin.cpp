// The design re-skinning table: each design has its own nail shape, with polish pictures
// to fit it, so choosing design d lays polish set d+1 on grid 1, glitter set d+7 on grid
// 5 and sticker set d+1 on grid 2. Any other design number takes the first sets and
// leaves grid 5 as it is.
#include <array>
#include <optional>
#include <string>

#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/level/require.h"
#include "game/stages/nails/nail_stages.h"

namespace game {

namespace {

struct DesignSets {
    int polish;                  // nailColor<polish> on grid 1
    std::optional<int> glitter;  // nailColor<glitter> on grid 5, or none to leave it
    int stickers;                // nailTexture<stickers> on grid 2
};

DesignSets setsFor(int design) {
    if (design >= 0 && design <= 5) return {design + 1, design + 7, design + 1};
    return {1, std::nullopt, 1};
}

}  // namespace

const std::vector<std::string>& NailStages::nailColorSet(int n) const {
    std::array<const std::vector<std::string>*, 12> sets = {&nailColor1, &nailColor2,  &nailColor3,  &nailColor4,
                                                            &nailColor5, &nailColor6,  &nailColor7,  &nailColor8,
                                                            &nailColor9, &nailColor10, &nailColor11, &nailColor12};
    return *engine::at(sets, n - 1, "nailColor sets");
}

const std::vector<std::string>& NailStages::nailTextureSet(int n) const {
    std::array<const std::vector<std::string>*, 6> sets = {&nailTexture1, &nailTexture2, &nailTexture3,
                                                           &nailTexture4, &nailTexture5, &nailTexture6};
    return *engine::at(sets, n - 1, "nailTexture sets");
}

size_t NailStages::itemCount(int g) const {
    engine::Node& panel = *engine::at(decGrids, g, "decGrids");
    return panel.child(0).child(0).childCount();
}

void NailStages::reskinGrid(int g, const std::vector<std::string>& pictures, size_t count, const std::string& what) {
    engine::Node& items = engine::at(decGrids, g, "decGrids")->child(0).child(0);
    // Looked up first: a grid short of items is reported and left as it was.
    std::vector<engine::Image*> images;
    for (size_t k = 0; k < count; ++k) images.push_back(&require<engine::Image>(items.child(k).child(0)));
    for (size_t k = 0; k < count; ++k)
        images[k]->picture = engine::at(pictures, static_cast<long long>(k), what.c_str());
}

void NailStages::reskinForDesign(int design) {
    DesignSets sets = setsFor(design);
    // Each grid on its own: a faulty one is reported and the others still change. Grid 5
    // takes as many pictures as grid 1 has items; the scene keeps the two grids alike.
    auto name = [](const char* set, int n) { return std::string(set) + std::to_string(n); };
    world().invoke(this, "re-skin grid 1", [&] {
        reskinGrid(1, nailColorSet(sets.polish), itemCount(1), name("nailColor", sets.polish));
    });
    if (sets.glitter)
        world().invoke(this, "re-skin grid 5", [&] {
            reskinGrid(5, nailColorSet(*sets.glitter), itemCount(1), name("nailColor", *sets.glitter));
        });
    world().invoke(this, "re-skin grid 2", [&] {
        reskinGrid(2, nailTextureSet(sets.stickers), itemCount(2), name("nailTexture", sets.stickers));
    });
}

}  // namespace game
