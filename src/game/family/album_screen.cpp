/*
 * Runs the album's grid, its viewer and the delete question. Open sets shown, the index into both
 * files and pictures, and CloseViewer puts it back to -1; the delete steps do nothing without it.
 * A successful delete loads the scene again instead of editing the two lists.
 */
#include "game/family/album_screen.h"

#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "game/family/album.h"
#include "game/ui/button_number.h"

namespace game {

void AlbumScreen::onCreate() {
    openSwitches();
    if (viewer) viewer->setActive(false);
    if (confirmBox) confirmBox->setActive(false);
}

void AlbumScreen::Open() {
    int number = buttonNumber(selectedButton(world()));
    // The number indexes both lists, so it must fit each of them.
    if (number < 0 || number >= int(pictures.size()) || number >= int(files.size()))
        throw engine::SceneFault("the album has no picture " + std::to_string(number));
    shown = number;
    viewerPicture->picture = pictures[size_t(number)];
    viewer->setActive(true);
}

void AlbumScreen::CloseViewer() {
    shown = -1;
    if (confirmBox) confirmBox->setActive(false);
    viewer->setActive(false);
}

void AlbumScreen::AskDelete() {
    if (shown < 0) return;
    confirmBox->setActive(true);
}

void AlbumScreen::CancelDelete() { confirmBox->setActive(false); }

// The grid is the scene's: built afresh without the picture.
void AlbumScreen::ConfirmDelete() {
    confirmBox->setActive(false);
    if (shown < 0 || shown >= int(files.size())) return;
    // A new Album reads the current index and folder, and the picture is found by file name, not
    // by its place in the grid. On failure the viewer stays open with shown unchanged, so the
    // delete can be tried again.
    if (!Album(world()).remove(files[size_t(shown)])) {
        if (message) {
            message->text = "Could not delete it. Please try again later.";
            message->values.clear();
        }
        return;
    }
    world().loadScene(world().activeScene());
}

void AlbumScreen::Back() { world().loadScene("levelSelection"); }

void AlbumScreen::fields(engine::FieldVisitor& v) {
    v("files", files);
    v("pictures", pictures);
    v("viewer", viewer);
    v("viewerPicture", viewerPicture);
    v("confirmBox", confirmBox);
    v("message", message);
    v("shown", shown);
    switchFields(v);
}

void AlbumScreen::checkScene(engine::SceneReport& report) {
    checkSwitches(report);
    if (files.size() != pictures.size()) report.fault(node(), "files and pictures must pair up");
}

}  // namespace game
