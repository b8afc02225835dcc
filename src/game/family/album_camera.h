// The camera button of a finished look (the level-up panel, the free-play areas): a photo
// of the girl as she looks now, without the panel over her, goes into the album. A short
// message says how it went: saved, or not saved (the pictures saved before are safe).
// When the album is full a box offers to delete the oldest picture to make room; it
// goes only once the new picture is safely written.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace game {

class AlbumCamera : public engine::Behaviour {
public:
    // The world area photographed and the photo's pixels: the salon from just under the
    // banner's strip to the bottom, full width, so every level's look is in it (her
    // figure, the hand on the nail table, the dress down to the shoes).
    engine::Vec3 photoCentre{0, -0.5f, 0};
    engine::Vec3 photoSize{11.25f, 16.875f, 0};
    static constexpr float kPhotoWidth = 320, kPhotoHeight = 480;

    engine::NodeRef messageBox;          // shown for a moment after each press
    engine::Ref<engine::Label> message;  // its text
    engine::NodeRef fullBox;             // "the album is full", inactive until needed
    engine::Ref<engine::Image> oldest;   // in the box: the picture that would go

    static constexpr float kMessageSeconds = 3;
    // A press this soon after a saved photo is a finger tapping twice, not a new look:
    // it takes no second copy.
    static constexpr float kRepeatSeconds = 1;

    const char* typeName() const override { return "AlbumCamera"; }
    void onCreate() override;
    void fields(engine::FieldVisitor& v) override;
    void routines(engine::RoutineTable& t) override;

    // Button handlers: the camera, and the full box's yes (delete the oldest) and no.
    void TakePicture();
    void MakeRoom();
    void KeepAll();

    engine::Routine hideMessage();

private:
    void say(const std::string& text);
    // The oldest picture goes only once the new one is safely in its place.
    void save(bool inPlaceOfOldest);
    std::string pending_;  // the photo waiting for room
    double lastSaved_ = -1e9;  // game time of the last photo saved
};

}  // namespace game
