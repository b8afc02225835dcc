// "levelSelection": five treatment tiles named "1" to "5" that open "level1" to
// "level5", a button to the girl selection, a go button and the sound switch.
#include <string>

#include "content/common/girl_figure.h"
#include "content/common/scene_frame.h"
#include "content/common/ui_parts.h"
#include "content/scenes/menu_common.h"
#include "content/scenes/shell_scenes.h"
#include "game/shell/level_selection.h"

namespace content {

namespace {

struct LevelTile {
    const char* icon;
    const char* caption;
    engine::Vec3 position;
};
// A picked tile swells to 1.4 times its height for a moment: the bottom row sits high
// enough that its caption stays above the bottom bar even then.
const LevelTile kTiles[] = {
    {"shell_levelHairSpa", "Hair Spa", {-2.55f, 3.75f, 0}},
    {"scissors", "Haircut", {2.55f, 3.75f, 0}},
    {"lipstick", "Make-up", {-2.55f, 0.15f, 0}},
    {"dress", "Dress Up", {2.55f, 0.15f, 0}},
    {"nail_polish", "Nail Spa", {0, -3.45f, 0}},
};
constexpr engine::Vec2 kTileSize{4.6f, 3.4f};

// The girl button wears the chosen girl's face instead of its icon.
void showChosenGirl(engine::World& w, engine::Button& button) {
    if (engine::Node* icon = button.node().findChild("Icon")) icon->setActive(false);
    addGirlPortrait(w, &button.node(), chosenGirl(w), {0, -0.05f, 0}, 0.34f);
}

}  // namespace

void buildLevelSelection(engine::World& w) {
    addBackdrop(w, "shell_menuBg");
    auto& menu = w.createNode("levelSelection").add<game::levelSelection>();
    addMenuTitle(w, "Pick a Treatment");

    engine::Node& levels = w.createNode("Levels");
    for (int i = 0; i < 5; ++i) {
        const LevelTile& t = kTiles[i];
        std::string number = std::to_string(i + 1);
        std::string scene = "level" + number;
        engine::Button& tile = addButton(w, &levels, number, "shell_tile", t.position, kTileSize);
        addImage(w, &tile.node(), "Icon", t.icon, {0, 0.3f, 0}, {1.9f, 1.9f});
        addLabel(w, &tile.node(), "Caption", t.caption, {0, -1.12f, 0}, {4.2f, 0.8f}, 0.55f);
        engine::Ref<game::levelSelection> target(menu);
        tile.bind("levelSelection.levelSelect(\"" + scene + "\")", [target, scene] { target->levelSelect(scene); });
    }

    addSelectionFeedback(w, menu, "shell_ringWide", {8.2f, 6.6f});
    SelectionFooter footer =
        addSelectionFooter(w, menu, "GirlButton", "shell_girl", "GoToSelection", &game::levelSelection::GoToSelection);
    menu.Next = footer.next.node();
    showChosenGirl(w, footer.left);
    engine::Button& album =
        addRoundButton(w, nullptr, "AlbumButton", "shell_roundYellow", "icon_album", {3.9f, -4.2f, 0});
    bindHandler(album, menu, "GoToAlbum", &game::levelSelection::GoToAlbum);

    addSceneFrame(w, kMenuMusic);
    markMenu(w);
}

}  // namespace content
