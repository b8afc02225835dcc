/*
 * Turns the world's active nodes into runs of draw items. One walk over the nodes gathers sprites
 * and live particle systems as entries, with masks kept aside; a sort then puts the entries in
 * drawing order, and a last pass groups neighbours that share the same masking.
 */
#include "engine/sdl/draw_list.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/effects/particles.h"
#include "engine/render/mask.h"

namespace engine::sdl {

namespace {

struct Entry {
    int order;
    float z;
    size_t sequence;  // hierarchy order
    DrawItem item;
};

}  // namespace

std::vector<DrawRun> buildDrawList(World& world) {
    std::vector<Entry> entries;
    std::vector<const Mask*> masks;
    size_t sequence = 0;
    for (Node* node : world.allNodes()) {
        if (!node->activeInTree()) continue;
        for (auto& c : node->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* s = dynamic_cast<const Sprite*>(c.get()))
                entries.push_back({s->sortingOrder, node->position().z, sequence++, {s, nullptr}});
            else if (auto* p = dynamic_cast<const Particles*>(c.get()); p && !p->live().empty())
                entries.push_back({p->sortingOrder, node->position().z, sequence++, {nullptr, p}});
            else if (auto* m = dynamic_cast<const Mask*>(c.get()))
                masks.push_back(m);
        }
    }
    // std::sort is not stable, so the unique sequence number settles ties in hierarchy order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });

    std::vector<DrawRun> runs;
    std::vector<const Mask*> applying;
    for (const Entry& e : entries) {
        MaskMode mode = e.item.sprite ? e.item.sprite->mask : MaskMode::None;
        applying.clear();
        if (mode != MaskMode::None)
            for (const Mask* m : masks)
                if (m->appliesTo(e.order)) applying.push_back(m);
        // Both mask lists are in gathering order, so they compare directly. Neighbouring
        // VisibleInside sprites at orders 3 and 4 split into two runs if some mask applies to only
        // one of those orders.
        bool joins = !runs.empty() && runs.back().mode == mode && (mode == MaskMode::None || runs.back().masks == applying);
        if (!joins) runs.push_back({mode, applying, {}});
        runs.back().items.push_back(e.item);
    }
    return runs;
}

}  // namespace engine::sdl
