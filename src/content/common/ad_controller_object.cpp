/*
 * Creates a parentless node under the shared name and attaches the ad script to it.
 */
#include "content/common/ad_controller_object.h"

#include "game/ads/AdController.h"

namespace content {

engine::Node& addAdController(engine::World& world) {
    engine::Node& node = world.createNode(kAdControllerName);
    node.add<game::AdController>();
    return node;
}

}  // namespace content
