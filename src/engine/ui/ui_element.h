// The base of the UI components. UI lives in world coordinates like everything else
// (the camera is fixed), is drawn over the world in hierarchy order, and takes the
// pointer before triggers do. `size` is the element's rectangle in world units at
// scale 1, centred on its node.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class UiElement : public Component {
public:
    Vec2 size{1, 1};

    // The element's rectangle in world units: centre and half extents (scale applied).
    Vec2 centre() const;
    Vec2 halfExtents() const;
    bool contains(Vec2 worldPoint) const;
};

}  // namespace engine
