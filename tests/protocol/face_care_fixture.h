// The face-care fixture: a level built with the face-care set, under a scene name that
// no level uses, so the controller's opening starts nothing and a test (or a client of
// --fixture-child) starts `twizzerBlink` by name. Header-only: the scene tests build it
// in-process, the protocol program serves it.
#pragma once

#include "content/common/level_kit.h"
#include "content/common/level_kit_face_care.h"
#include "engine/core/world.h"
#include "engine/scene/scene_registry.h"

namespace test {

inline constexpr const char* kFaceCareScene = "fixtureFaceCare";

inline content::LevelLayout faceCareLayout() {
    return {.girlAt = {0, 3.4f, 0}, .girlScale = 1.6f, .headAt = {0, 4.6f, 0}, .headSize = {6.0f, 7.0f},
            .nextLevel = "level4"};
}

inline void buildFaceCare(engine::World& w) {
    content::LevelLayout layout = faceCareLayout();
    content::addLevelKit(w, layout, [&](content::LevelKit& kit) { content::addFaceCare(w, kit, layout); });
}

inline void registerFaceCareFixture(engine::SceneRegistry& registry) { registry.add(kFaceCareScene, buildFaceCare); }

}  // namespace test
