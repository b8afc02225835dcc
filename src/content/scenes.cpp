/*
 * Maps each scene name to the function that builds it. The builders are handed over, not called,
 * so registering creates no nodes; `kFirstScene` has to match one of these names.
 */
#include "content/scenes.h"

#include "content/scenes/level_scenes.h"
#include "content/scenes/shell_scenes.h"
#include "engine/core/world.h"

namespace content {

void registerScenes(engine::SceneRegistry& registry) {
    registry.add("MainScene", buildMainScene);
    registry.add("levelSelection", buildLevelSelection);
    registry.add("girlSelection", buildGirlSelection);
    registry.add("ConsentScene", buildConsentScene);
    registry.add("album", buildAlbum);
    registry.add("level1", buildLevel1);
    registry.add("level2", buildLevel2);
    registry.add("level3", buildLevel3);
    registry.add("level4", buildLevel4);
    registry.add("level5", buildLevel5);
}

}  // namespace content
