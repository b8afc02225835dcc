// "album": the girl's pictures in a scrolling grid, three a row, oldest first; a tap
// shows one full size with a delete button that asks first; back to the level selection
// and the two sound switches along the bottom.
#include <string>

#include "content/common/item_grid.h"
#include "content/common/scene_frame.h"
#include "content/common/ui_parts.h"
#include "content/scenes/menu_common.h"
#include "content/scenes/shell_scenes.h"
#include "game/family/album.h"
#include "game/family/album_screen.h"

namespace content {

namespace {

// Builds the full-size view of one photo and, inside it, the question asked before a delete. Both
// roots are stored on the screen's script (`viewer`, `confirmBox`), which also receives the four
// presses. Neither is switched off here.
void addViewer(engine::World& w, game::AlbumScreen& screen) {
    engine::Node& viewer = w.createNode("Viewer");
    addShade(w, viewer, {0.15f, 0.07f, 0.22f, 0.85f});
    addImage(w, &viewer, "Frame", "shell_plain", {0, 0.4f, 0}, {8.2f, 12.2f});
    // Frame and picture share a centre, so 8.2 by 12.2 around 7.8 by 11.7 leaves a border of 0.2
    // at the sides and 0.25 above and below. The picture keeps the 2:3 shape of the grid's
    // thumbnails (2.7 by 4.05); change the two together or photos look stretched in one of them.
    screen.viewerPicture = addImage(w, &viewer, "Picture", "", {0, 0.4f, 0}, {7.8f, 11.7f});
    engine::Button& close = addButton(w, &viewer, "CloseButton", "button_round", {4.3f, 6.7f, 0}, {1.8f, 1.8f});
    addImage(w, &close.node(), "Icon", "icon_cross", {0, 0.05f, 0}, {0.9f, 0.9f});
    bindHandler(close, screen, "CloseViewer", &game::AlbumScreen::CloseViewer);
    engine::Button& remove = addButton(w, &viewer, "DeleteButton", "button_pink", {0, -7.3f, 0}, {3.2f, 1.8f});
    addImage(w, &remove.node(), "Icon", "icon_trash", {0, 0.05f, 0}, {1.2f, 1.2f});
    bindHandler(remove, screen, "AskDelete", &game::AlbumScreen::AskDelete);
    screen.viewer = viewer;

    // A child of the viewer, so its positions are local to it. It needs a shade of its own: the
    // viewer's lies behind the close and delete buttons and would not keep presses from them while
    // the question is up.
    engine::Node& confirm = w.createNode("ConfirmBox", &viewer);
    addShade(w, confirm, {0.15f, 0.07f, 0.22f, 0.5f});
    addImage(w, &confirm, "Card", "shell_dialog", {0, 0.4f, 0}, {9.4f, 6.4f});
    addImage(w, &confirm, "Icon", "icon_trash", {0, 2.3f, 0}, {1.4f, 1.4f});
    addLabel(w, &confirm, "Question", "Delete this picture?", {0, 0.9f, 0}, {8.4f, 1.0f}, 0.7f);
    engine::Button& yes = addButton(w, &confirm, "YesButton", "button_green", {-2.1f, -1.2f, 0}, {3.5f, 1.8f});
    addImage(w, &yes.node(), "Icon", "answer_yes", {0, 0.05f, 0}, {1.3f, 1.3f});
    bindHandler(yes, screen, "ConfirmDelete", &game::AlbumScreen::ConfirmDelete);
    engine::Button& no = addButton(w, &confirm, "NoButton", "button_pink", {2.1f, -1.2f, 0}, {3.5f, 1.8f});
    addImage(w, &no.node(), "Icon", "answer_no", {0, 0.05f, 0}, {1.3f, 1.3f});
    bindHandler(no, screen, "CancelDelete", &game::AlbumScreen::CancelDelete);
    screen.confirmBox = confirm;
}

}  // namespace

// The script is made first because the grid, the buttons and the viewer all bind to it or are
// stored in it.
void buildAlbum(engine::World& w) {
    addBackdrop(w, "shell_menuBg");
    auto& screen = w.createNode("AlbumScreen").add<game::AlbumScreen>();
    addMenuTitle(w, "My Album");

    // The designer's part: the grid holds what the album holds as the screen opens.
    game::Album album(w);
    // Must come before the first use of `photos()`: the lists, the count and the empty notice all
    // read it. The album object ends with this function, so the script gets its own lists.
    album.loadPictures();
    for (const game::Album::Photo& photo : album.photos()) {
        // The two lists are filled in step: entry i of `files` and entry i of `pictures` are the
        // same photo. Keep the pushes paired.
        screen.files.push_back(photo.file);
        screen.pictures.push_back(photo.picture);
    }
    // Each tile's handler holds its own copy of this Ref, so it outlives the local variable. The
    // tile's index is dropped: every tile calls the same `Open()`, which takes no argument.
    engine::Ref<game::AlbumScreen> target(screen);
    // Three cells of 3.4 take 10.2 of the 10.6 width, and a fourth would need 13.6, hence three a
    // row. Cards are 0.3 smaller than their cells, which makes the gaps.
    addItemGrid(w, nullptr,
                {.name = "Grid",
                 .at = {0, -0.3f, 0},
                 .items = screen.pictures,
                 .bind = [target](engine::Button& b, int) { b.bind("AlbumScreen.Open()", [target] { target->Open(); }); },
                 .pictureName = "photo",
                 .size = {10.6f, 11.4f},
                 .cell = {3.4f, 4.7f},
                 .card = {3.1f, 4.4f},
                 .picture = {2.7f, 4.05f},
                 .active = true});
    screen.message = addLabel(w, nullptr, "Count", "%s of %s pictures", {0, -6.45f, 0}, {9.0f, 0.7f}, 0.42f);
    // The values fill the two %s in order, the number of photos first and the album's limit
    // second.
    screen.message->values = {std::to_string(album.photos().size()), std::to_string(game::Album::kMaxPictures)};
    if (album.photos().empty())
        addLabel(w, nullptr, "Empty", "No pictures yet. Tap the camera when she looks lovely!", {0, 0.5f, 0},
                 {9.6f, 1.6f}, 0.4f);

    engine::Button& back = onBottomRow(
        addRoundButton(w, nullptr, "BackButton", "button_round", "icon_home", {kMenuLeftX, kMenuBottomRow, 0}));
    bindHandler(back, screen, "Back", &game::AlbumScreen::Back);
    engine::Button& sound = onBottomRow(addSoundButton(w, nullptr, {kMusicX, kMenuBottomRow, 0}, screen.sound));
    bindHandler(sound, screen, "SoundSwitch", &game::AlbumScreen::SoundSwitch);
    engine::Button& effects = onBottomRow(addEffectsButton(w, nullptr, {kEffectsX, kMenuBottomRow, 0}, screen.effects));
    bindHandler(effects, screen, "EffectsSwitch", &game::AlbumScreen::EffectsSwitch);

    addViewer(w, screen);
    addSceneFrame(w, kMenuMusic);
    markMenu(w);
}

}  // namespace content
