/*
 * Builds an address from the node up to its root, putting each ancestor's segment in front and
 * choosing name or sibling index for each one.
 */
#include "engine/inspect/object_path.h"

#include "engine/core/world.h"

namespace engine {

namespace {

std::string segmentOf(const Node& node) {
    const std::string& name = node.name();
    size_t index = node.siblingIndex();
    std::string byIndex = "#" + std::to_string(index);
    if (name.empty() || name[0] == '#' || name.find('/') != std::string::npos) return byIndex;
    const std::vector<Node*> siblings = node.parent() ? node.parent()->children() : node.world().roots();
    // Only earlier siblings count: three nodes named "point" at indexes 0 to 2 become "point",
    // "#1" and "#2".
    for (size_t i = 0; i < index && i < siblings.size(); ++i)
        if (siblings[i]->name() == name) return byIndex;
    return name;
}

}  // namespace

std::string addressOf(const Node& node) {
    std::string path = segmentOf(node);
    for (const Node* p = node.parent(); p; p = p->parent()) path = segmentOf(*p) + "/" + path;
    return path;
}

}  // namespace engine
