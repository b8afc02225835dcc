/*
 * Shifts a node along y by the view margin, adding only the difference from what it has already
 * applied, so a repeated call moves nothing.
 */
#include "engine/ui/screen_anchor.h"

#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

float edgeShift(ScreenAnchor::Edge edge, const Camera& camera) {
    switch (edge) {
        case ScreenAnchor::Edge::Top: return camera.viewMargin();
        case ScreenAnchor::Edge::Bottom: return -camera.viewMargin();
        default: return 0;
    }
}

const char* edgeName(ScreenAnchor::Edge edge) {
    switch (edge) {
        case ScreenAnchor::Edge::Top: return "top";
        case ScreenAnchor::Edge::Bottom: return "bottom";
        default: return "centre";
    }
}

}  // namespace

void ScreenAnchor::placed() {
    // Zeroed without moving the node, which is already back at its unshifted place.
    carried_ = 0;
    applied_ = 0;
    follow();
}

void ScreenAnchor::tick(float) { follow(); }

void ScreenAnchor::follow() {
    if (!isActiveAndEnabled()) return;
    carried_ = 0;
    for (Node* up = node().parent(); up; up = up->parent())
        if (const ScreenAnchor* outer = up->get<ScreenAnchor>()) {
            // The nearest anchor is enough: its shift includes what its own parents carry.
            carried_ = outer->shift();
            break;
        }
    // Under a Top anchor with a margin of 2, Bottom gives -2 - 2 = -4 and Centre 0 - 2 = -2.
    float own = edgeShift(edge, world().camera()) - carried_;
    if (own == applied_) return;
    node().setPosition(node().position() + Vec3{0, own - applied_, 0});
    applied_ = own;
}

void ScreenAnchor::describe(nlohmann::json& out) const {
    out["edge"] = edgeName(edge);
    out["shift"] = shift();
}

}  // namespace engine
