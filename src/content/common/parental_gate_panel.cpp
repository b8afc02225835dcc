/*
 * Builds the node tree of a number-key gate and wires it to the ParentalGate script on its root.
 * The script receives the panel, card, question, dots and keys, while the shade, keys and cancel
 * button call back into it. Question and key texts start empty and the panel inactive. A separate
 * builder equips a button elsewhere with a GateButton and its lock picture.
 */
#include "content/common/parental_gate_panel.h"

#include <string>

#include "content/common/ui_parts.h"
#include "game/family/gate_button.h"
#include "game/family/parental_gate.h"

namespace content {

namespace {
constexpr engine::Vec2 kKey{2.3f, 2.3f};
constexpr float kKeyStep = 2.65f;
}  // namespace

engine::Node& addParentalGate(engine::World& w) {
    engine::Node& root = w.createNode(kGateName);
    auto& gate = root.add<game::ParentalGate>();
    // The script sits on the parent, so hiding this panel does not deactivate the script's own
    // node.
    engine::Node& panel = w.createNode(kGatePanelName, &root);
    gate.panel = panel;

    // A tap beside the keys reaches the shade (the card under the keys takes none).
    bindHandler(addShade(w, panel, {0.12f, 0.06f, 0.2f, 0.75f}), gate, "MissedKey", &game::ParentalGate::MissedKey);

    engine::Image& card = addImage(w, &panel, "Card", "panel", {0, -0.4f, 0}, {10.2f, 14.2f});
    gate.card = card.node();
    engine::Node& c = card.node();
    addImage(w, &c, "Icon", "icon_lock", {0, 5.6f, 0}, {1.3f, 1.3f});
    addLabel(w, &c, "Title", "For grown-ups", {0, 4.4f, 0}, {8.6f, 1.0f}, 0.7f);
    gate.question = addLabel(w, &c, "Question", "", {0, 3.3f, 0}, {9.4f, 0.9f}, 0.5f);

    engine::Node& dots = w.createNode("Dots", &c);
    dots.setLocalPosition({0, 2.2f, 0});
    for (int i = 0; i < game::ParentalGate::kAsked; ++i) {
        // Subtracting 1 centres a row of three, at x = -1, 0 and 1. Each slot picture stays put
        // beneath its dot, and only the dot goes to the script.
        float x = (float(i) - 1) * 1.0f;
        addImage(w, &dots, "Slot", "gate_slot", {x, 0, 0}, {0.7f, 0.7f});
        engine::Image& dot = addImage(w, &dots, "Dot" + std::to_string(i), "gate_dot", {x, 0, 0}, {0.7f, 0.7f});
        gate.dots.push_back(dot.node());
    }

    engine::Node& keys = w.createNode(kGateKeysName, &c);
    keys.setLocalPosition({0, -2.0f, 0});
    for (int i = 0; i < game::ParentalGate::kKeys; ++i) {
        // Column is i % 3 and row is i / 3, counted downwards: key 0 is top left at (-2.65, 2.65),
        // key 5 is at (2.65, 0).
        engine::Vec3 at{(float(i % 3) - 1) * kKeyStep, (1 - float(i / 3)) * kKeyStep, 0};
        engine::Button& key = addButton(w, &keys, game::ParentalGate::kKeyPrefix + std::to_string(i), "gate_key", at, kKey);
        addLabel(w, &key.node(), "Text", "", {0, 0.1f, 0}, {2.0f, 1.4f}, 1.1f, {0.3f, 0.14f, 0.45f, 1});
        bindHandler(key, gate, "KeyPressed", &game::ParentalGate::KeyPressed);
        // Pushed in index order, so the number ending a key's name is also its place in gate.keys.
        gate.keys.push_back(key.node());
    }

    engine::Button& cancel = addButton(w, &c, kGateCancelName, "button_round", {4.1f, 6.1f, 0}, {1.7f, 1.7f});
    addImage(w, &cancel.node(), "Icon", "icon_cross", {0, 0.05f, 0}, {0.9f, 0.9f});
    bindHandler(cancel, gate, "Cancel", &game::ParentalGate::Cancel);

    panel.setActive(false);
    return root;
}

void addGateLock(engine::World& w, engine::Node& button, engine::Vec2 size) {
    constexpr float kLock = 0.75f;
    // The lock overhangs the corner by 0.15: on a 3.5 by 1.4 button its centre is (1.525, 0.475)
    // and its half size 0.375.
    engine::Vec3 corner{size.x / 2 - kLock * 0.3f, size.y / 2 - kLock * 0.3f, 0};
    engine::Image& lock = addImage(w, &button, kGateLockName, "icon_lock", corner, {kLock, kLock});
    lock.node().setActive(false);
    button.add<game::GateButton>().lockIcon = lock.node();
}

}  // namespace content
