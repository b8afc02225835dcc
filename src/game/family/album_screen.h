// The album screen, reached from the level selection: the pictures as a grid (the scene
// builds it from the album), one of them full size on a tap, and a delete that asks
// first. Back leads to the level selection. The two sound switches, as on every menu.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/ui/sound_switch.h"

namespace game {

class AlbumScreen : public SoundSwitchMenu {
public:
    std::vector<std::string> files;     // the grid's pictures, by button number: their files
    std::vector<std::string> pictures;  // and their picture names
    engine::NodeRef viewer;             // the full-size view, inactive until a tap
    engine::Ref<engine::Image> viewerPicture;
    engine::NodeRef confirmBox;         // "Delete this picture?", inactive until asked
    engine::Ref<engine::Label> message; // says when a delete failed
    int shown = -1;                     // state: the picture in the viewer

    const char* typeName() const override { return "AlbumScreen"; }
    void onCreate() override;
    void fields(engine::FieldVisitor& v) override;
    void checkScene(engine::SceneReport& report) override;

    // Button handlers.
    void Open();  // a picture of the grid (the UI's selection)
    void CloseViewer();
    void AskDelete();
    void ConfirmDelete();
    void CancelDelete();
    void Back();
};

}  // namespace game
