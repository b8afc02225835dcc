// Small builders for the UI pieces scenes are made of (pictures, labels, buttons,
// bursts, sounds), so a row of buttons reads as a loop. Positions are local to the
// parent, sizes in world units.
#pragma once

#include <string>
#include <type_traits>

#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/effects/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_anchor.h"

namespace content {

engine::Image& addImage(engine::World& w, engine::Node* parent, std::string name, std::string picture,
                        engine::Vec3 position, engine::Vec2 size);
engine::Label& addLabel(engine::World& w, engine::Node* parent, std::string name, std::string text,
                        engine::Vec3 position, engine::Vec2 size, float fontSize,
                        engine::Colour colour = {0.35f, 0.16f, 0.42f, 1});
// A button with its picture (an Image on the same object).
engine::Button& addButton(engine::World& w, engine::Node* parent, std::string name, std::string picture,
                          engine::Vec3 position, engine::Vec2 size);
// A full-screen picture behind everything, as a world sprite; on a screen of another
// shape its edges carry on to the screen's edges.
engine::Node& addBackdrop(engine::World& w, std::string picture);
// Keeps `node` at its distance from the screen's top or bottom edge (bars, corner
// buttons), however tall the screen; returns the node.
engine::Node& anchorTo(engine::Node& node, engine::ScreenAnchor::Edge edge);
// A dialog's shade: it dims the whole screen (however wide or tall) in `colour` and takes
// every press behind the dialog. Named "Shade".
engine::Button& addShade(engine::World& w, engine::Node& parent, engine::Colour colour);
// A burst of sparkles that plays when told to.
engine::Particles& addBurst(engine::World& w, engine::Node* parent, std::string name, std::string picture,
                            int count, float speed);
engine::Sound& addSound(engine::World& w, engine::Node* parent, std::string name, std::string clip);

// Binds a script's handler that takes no argument; the text is what inspection shows,
// e.g. "ExitPanel.No()". The script is followed by reference, so a gone script is
// reported, not called.
template <class Script, class Owner>
void bindHandler(engine::Button& button, Script& script, const char* method, void (Owner::*handler)()) {
    static_assert(std::is_base_of_v<Owner, Script>, "the handler must be the script's own or its base's");
    engine::Ref<Script> target(script);
    button.bind(std::string(script.typeName()) + "." + method + "()", [target, handler] { ((*target).*handler)(); });
}

}  // namespace content
