/*
 * Photographs part of the world, hands the PNG to an Album and reports the outcome in a message
 * that hides itself. TakePicture fills pending_ and save tries to add it. If the album is full,
 * pending_ waits while the box is open, until MakeRoom saves it in place of the oldest or KeepAll
 * drops it. Each save opens a new Album, so it works from the files as they are then.
 */
#include "game/family/album_camera.h"

#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/render/picture_bank.h"
#include "game/family/album.h"

namespace game {

void AlbumCamera::onCreate() {
    if (messageBox) messageBox->setActive(false);
    if (fullBox) fullBox->setActive(false);
}

void AlbumCamera::TakePicture() {
    // lastSaved_ moves only on success, so a failed photo can be retried at once. After a save at
    // 10.0, a press at 10.4 is ignored and one at 11.0 counts.
    if (world().time() - lastSaved_ < kRepeatSeconds) return;
    std::optional<std::string> photo = world().pictures().photograph(
        world(), photoCentre.xy(), photoSize.xy(), {kPhotoWidth, kPhotoHeight});
    if (!photo) return say("No picture this time, sorry!");
    pending_ = std::move(*photo);
    save(false);
}

void AlbumCamera::save(bool inPlaceOfOldest) {
    Album album(world());
    switch (inPlaceOfOldest ? album.addInPlaceOfOldest(pending_) : album.add(pending_)) {
        case Album::Added::Saved:
            pending_.clear();
            lastSaved_ = world().time();
            return say("Saved in your album!");
        case Album::Added::Failed:
            pending_.clear();
            // True whichever way it failed: nothing was deleted.
            return say(inPlaceOfOldest ? "Could not save it. Your pictures are safe."
                                       : "Could not save it. Your other pictures are safe.");
        case Album::Added::Full:
            if (!fullBox || !oldest) return say("The album is full.");
            // The box's image needs the picture in the bank. Loading can also drop unreadable
            // photos, so the list is tested again before front() is used.
            album.loadPictures();
            if (album.photos().empty()) return say("The album is full.");
            oldest->picture = album.photos().front().picture;
            fullBox->setActive(true);
            return;
    }
}

void AlbumCamera::MakeRoom() {
    if (fullBox) fullBox->setActive(false);
    // A second tap on yes finds nothing pending, so it cannot delete another picture.
    if (pending_.empty()) return;
    save(true);
}

void AlbumCamera::KeepAll() {
    pending_.clear();
    if (fullBox) fullBox->setActive(false);
}

void AlbumCamera::say(const std::string& text) {
    if (!message || !messageBox) return;
    message->text = text;
    messageBox->setActive(true);
    stopRoutine("hideMessage");  // a new message gets its full time
    startRoutine(hideMessage(), "hideMessage");
}

engine::Routine AlbumCamera::hideMessage() {
    co_await engine::wait(kMessageSeconds);
    if (messageBox) messageBox->setActive(false);
}

void AlbumCamera::fields(engine::FieldVisitor& v) {
    v("photoCentre", photoCentre);
    v("photoSize", photoSize);
    v("messageBox", messageBox);
    v("message", message);
    v("fullBox", fullBox);
    v("oldest", oldest);
}

void AlbumCamera::routines(engine::RoutineTable& t) {
    t.add("hideMessage", [this] { return hideMessage(); });
}

}  // namespace game
