// The exit confirmation and the background music, for the whole run: the first panel
// survives scene loads and later copies remove themselves. The back key shows the dialog
// (child 0); every frame the stored "bgsound" switches the music object (child 1). Each
// scene brings its own music (the menus one loop, the levels another): the survivor's
// music object takes the clip of a copy's.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace game {

class ExitPanel : public engine::Behaviour {
public:
    // The surviving panel of `world` (the first one wins), or null when none is alive.
    static ExitPanel* Instance(engine::World& world) { return world.instances().get<ExitPanel>(); }
    // The same in the program's one world, for callers outside the scripts (World::newest).
    static ExitPanel* Instance() {
        engine::World* world = engine::World::newest();
        return world ? Instance(*world) : nullptr;
    }

    const char* typeName() const override { return "ExitPanel"; }
    void onCreate() override;
    void onUpdate() override;
    void checkScene(engine::SceneReport& report) override;

    // The exit dialog is in view (opened by the back key, not yet answered).
    bool dialogShown() const;

    // Dialog button handlers.
    void No();
    void ExitApplication();

    // The music object plays `clip` from now on (from its start, when it was another).
    void playMusic(const std::string& clip);

private:
    void showDialog();
    void bringToFront();

    bool copy_ = false;  // a later scene's copy, on its way out
    bool faultReported_ = false;
};

}  // namespace game
