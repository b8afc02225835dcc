/*
 * Builds the way out of a level: a corner button and a hidden box that asks first. Both hang under
 * one root whose LevelHome script receives all three presses, Open from the button and Yes or No
 * from the answers.
 */
#include "content/common/level_home_button.h"

#include "content/common/ui_parts.h"
#include "game/family/level_home.h"

namespace content {

engine::Node& addLevelHome(engine::World& w) {
    // The script sits here and not on the box, so it stays on an active node while the box is
    // hidden.
    engine::Node& root = w.createNode(kLevelHomeName);
    auto& home = root.add<game::LevelHome>();

    engine::Button& button = addButton(w, &root, kHomeButtonName, "button_round", kHomeButtonAt, kHomeButtonSize);
    anchorTo(button.node(), engine::ScreenAnchor::Edge::Top);
    addImage(w, &button.node(), "Icon", "icon_home", {0, 0.05f, 0}, {0.9f, 0.9f});
    bindHandler(button, home, "Open", &game::LevelHome::Open);

    // Pictures rather than words on the answers: a child who cannot read yet still knows
    // the tick leaves and the cross stays.
    engine::Node& box = w.createNode(kHomeBoxName, &root);
    // Added before the card and the answers, so that they are drawn over it.
    addShade(w, box, {0.18f, 0.08f, 0.25f, 0.55f});
    addImage(w, &box, "Card", "shell_dialog", {0, 0.4f, 0}, {9.4f, 7.2f});
    addImage(w, &box, "Icon", "icon_home", {0, 2.7f, 0}, {1.6f, 1.6f});
    addLabel(w, &box, "Question", "Go back to the menu?", {0, 1.1f, 0}, {8.4f, 1.1f}, 0.7f);
    engine::Button& yes = addButton(w, &box, kHomeYesName, "button_green", {-2.1f, -1.3f, 0}, {3.5f, 1.9f});
    addImage(w, &yes.node(), "Icon", "answer_yes", {0, 0.05f, 0}, {1.3f, 1.3f});
    bindHandler(yes, home, "Yes", &game::LevelHome::Yes);
    engine::Button& no = addButton(w, &box, kHomeNoName, "button_pink", {2.1f, -1.3f, 0}, {3.5f, 1.9f});
    addImage(w, &no.node(), "Icon", "answer_no", {0, 0.05f, 0}, {1.3f, 1.3f});
    bindHandler(no, home, "No", &game::LevelHome::No);
    box.setActive(false);
    // The script reaches the box through this field, so it must be set before Open can be pressed.
    home.box = box;
    return root;
}

}  // namespace content
