/*
 * Builds the camera button, the message line and the full-album box as one subtree, and wires them
 * to a single game::AlbumCamera on its root. The three buttons call that script's TakePicture,
 * MakeRoom and KeepAll, and the script reaches the nodes and images it works on through its own
 * fields. The main pieces are placed in world space, so the parent's offset does not shift them.
 */
#include "content/common/album_camera_button.h"

#include "content/common/ui_parts.h"
#include "engine/render/camera.h"
#include "game/family/album_camera.h"

namespace content {

namespace {

// Offers the oldest picture for deletion; nothing goes without a yes.
engine::Node& addFullBox(engine::World& w, engine::Node& parent, game::AlbumCamera& camera) {
    engine::Node& box = w.createNode(kAlbumFullBoxName, &parent);
    // Centred on the screen whatever the parent's place.
    box.setPosition({w.camera().centre().x, w.camera().centre().y, 0});
    anchorTo(box, engine::ScreenAnchor::Edge::Centre);
    addShade(w, box, {0.18f, 0.08f, 0.25f, 0.6f});
    addImage(w, &box, "Card", "panel", {0, 0, 0}, {9.4f, 12.0f});
    addLabel(w, &box, "Title", "The album is full!", {0, 4.6f, 0}, {8.6f, 1.0f}, 0.65f);
    addLabel(w, &box, "Question", "Delete the oldest picture to make room?", {0, 3.6f, 0}, {8.8f, 0.8f}, 0.4f);
    // Starts without a picture name; the script reaches the image through `oldest`.
    camera.oldest = addImage(w, &box, "Oldest", "", {0, 0.2f, 0}, {3.6f, 5.4f});
    engine::Button& yes = addButton(w, &box, kMakeRoomName, "button_green", {-2.1f, -4.1f, 0}, {3.5f, 1.9f});
    addImage(w, &yes.node(), "Icon", "icon_trash", {0, 0.05f, 0}, {1.3f, 1.3f});
    bindHandler(yes, camera, "MakeRoom", &game::AlbumCamera::MakeRoom);
    engine::Button& no = addButton(w, &box, kKeepAllName, "button_pink", {2.1f, -4.1f, 0}, {3.5f, 1.9f});
    addImage(w, &no.node(), "Icon", "answer_no", {0, 0.05f, 0}, {1.3f, 1.3f});
    bindHandler(no, camera, "KeepAll", &game::AlbumCamera::KeepAll);
    return box;
}

}  // namespace

engine::Node& addAlbumCamera(engine::World& w, engine::Node& parent, engine::Vec3 at, float side,
                             std::optional<engine::ScreenAnchor::Edge> edge) {
    engine::Node& root = w.createNode(kAlbumCameraName, &parent);
    auto& camera = root.add<game::AlbumCamera>();

    engine::Button& button = addButton(w, &root, kCameraButtonName, "shell_roundYellow", {0, 0, 0}, {side, side});
    // addButton gets a zero offset and the world position is set afterwards, so `at` holds
    // wherever the parent stands.
    button.node().setPosition(at);
    if (edge) anchorTo(button.node(), *edge);
    // The icon scales with the button: the default side of 2.1 gives about 1.2.
    addImage(w, &button.node(), "Icon", "icon_camera", {0, 0.05f, 0}, {side * 0.57f, side * 0.57f});
    bindHandler(button, camera, "TakePicture", &game::AlbumCamera::TakePicture);
    // Two lines high: the longer messages take two in every language.
    engine::Image& plate = addImage(w, &root, "Message", "shell_plain", {0, 0, 0}, {9.0f, 1.3f});
    plate.node().setPosition({w.camera().centre().x, w.camera().centre().y - 8.0f, 0});
    anchorTo(plate.node(), engine::ScreenAnchor::Edge::Bottom);
    plate.colour = {1, 1, 1, 0.9f};
    camera.messageBox = plate.node();
    camera.message = addLabel(w, &plate.node(), "Text", "", {0, 0, 0}, {8.6f, 1.3f}, 0.42f);
    // Added last: UI is drawn in hierarchy order, so the box and its shade cover the camera button
    // and the message line.
    camera.fullBox = addFullBox(w, root, camera);
    return root;
}

}  // namespace content
