#include "game/shell/exit_panel.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/sound.h"
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/inspect/scene_report.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer_router.h"
#include "game/shell/preference_keys.h"

namespace game {

namespace {
constexpr engine::Vec3 kOutOfView{1700, 0, 0};
}

// The first panel of the world holds the place; a later scene's copy finds it there.
void ExitPanel::onCreate() {
    if (!world().instances().add<ExitPanel>(*this, engine::Instances::Keep::First)) {
        ExitPanel* first = Instance(world());
        copy_ = true;
        // The new scene is complete by now: put the survivor back in front of it, playing its music.
        first->bringToFront();
        if (node().childCount() >= 2)
            if (auto* own = node().child(1).get<engine::Sound>()) first->playMusic(own->clip);
        world().destroy(node());
        return;
    }
    node().setParent(nullptr);
    world().keepAcrossLoads(node());
}

void ExitPanel::onUpdate() {
    if (copy_) return;
    if (node().childCount() < 2) {
        // Reported once: the panel would otherwise fault in every frame.
        if (faultReported_) return;
        faultReported_ = true;
        throw engine::SceneFault("the exit panel needs child 0 (the dialog) and child 1 (the background sound)");
    }
    if (world().input().backPressed()) showDialog();
    bool soundOff = world().prefs().getInt(kSoundKey) == 1;
    node().child(1).setActive(!soundOff);
    world().audio().setEffectsOn(world().prefs().getInt(kEffectsKey) != 1);
}

void ExitPanel::showDialog() {
    // A tool held when the dialog opens is let go, so it slides home instead of
    // following the finger under the dialog.
    world().pointer().releasePressed();
    engine::Node& dialog = node().child(0);
    dialog.setActive(true);
    dialog.setLocalPosition({0, 0, 0});
    bringToFront();
}

bool ExitPanel::dialogShown() const {
    if (node().childCount() < 1) return false;
    const engine::Node& dialog = node().child(0);
    return dialog.activeInTree() && dialog.localPosition().x != kOutOfView.x;
}

void ExitPanel::No() {
    engine::Node& dialog = node().child(0);
    dialog.setActive(true);
    dialog.setLocalPosition(kOutOfView);
}

void ExitPanel::playMusic(const std::string& clip) {
    if (node().childCount() < 2) return;  // reported by onUpdate
    auto* music = node().child(1).get<engine::Sound>();
    if (!music || music->clip == clip) return;
    music->stop();
    music->clip = clip;
    if (music->isActiveAndEnabled()) music->play();
}

void ExitPanel::ExitApplication() { world().platform().requestQuit(); }

// The panel is the oldest root, so a later scene's UI would be drawn over its dialog and
// take its presses: roots are drawn and hit in order.
void ExitPanel::bringToFront() { node().moveToLastSibling(); }

void ExitPanel::checkScene(engine::SceneReport& report) {
    if (node().childCount() < 2)
        report.fault(node(), "ExitPanel needs child 0 (the exit dialog) and child 1 (the background sound)");
}

}  // namespace game
