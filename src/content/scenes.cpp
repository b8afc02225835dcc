#include "content/scenes.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace content {

void registerScenes(engine::SceneRegistry& registry) {
    registry.add("MainScene", [](engine::World& w) {
        auto& title = w.createNode("Title").add<engine::Label>();
        title.text = "Sparkle Salon";
        title.size = {10, 2};
    });
}

}  // namespace content
