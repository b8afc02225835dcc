// Paths that lead back to the very object they name. Node::path() joins names, which is
// ambiguous when siblings share a name (a grid of "point"s); World::find takes a "#k"
// segment as child k, so the inspection paths use it wherever a name would mislead.
#pragma once

#include <string>

#include "engine/core/node.h"

namespace engine {

// Names from the root joined by '/', except that a node whose name an earlier sibling
// already has, or that cannot be a segment (empty, holding '/', starting with '#'), is
// written "#k" (k = its index among its siblings). World::find(addressOf(n)) == &n.
std::string addressOf(const Node& node);

}  // namespace engine
