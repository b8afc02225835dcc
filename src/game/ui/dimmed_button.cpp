/*
 * Sets the alpha of a node's Image and Label, then recurses through its descendants; undimming
 * sets 1, whatever the alpha was before.
 */
#include "game/ui/dimmed_button.h"

#include "engine/ui/image.h"

namespace game {

void setDimmed(engine::Node& button, bool dimmed) {
    float alpha = dimmed ? kDimmedAlpha : 1.0f;
    if (auto* image = button.get<engine::Image>()) image->colour.a = alpha;
    if (auto* label = button.get<engine::Label>()) label->colour.a = alpha;
    for (size_t i = 0; i < button.childCount(); ++i) setDimmed(button.child(i), dimmed);
}

}  // namespace game
