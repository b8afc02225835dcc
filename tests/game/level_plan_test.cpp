// A stage family that only this file declares joins the level controller: the fixture
// scene's builder fills in its plan, the spa chain's opening hands on to its stage
// through the spa plan, and a child plays it with her finger into the level-up panel;
// nothing of the controller's core knows it. And the start-up check of the tool rows:
// a press that switches a collider on needs a release, or a reaction declared in the
// row, that switches it off again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/common/level_kit_tools.h"
#include "engine/inspect/fields.h"
#include "engine/routines/routine.h"
#include "game/level/level_parts.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/level3.h"
#include "level_fixture.h"

namespace {

// The buffer polishes the girl's head: a rubbing stage, then the plan's next stage.
struct BuffPlan {
    bool buffs = false;
    std::string afterBuff;
    std::vector<std::string> stages() const {
        if (!buffs) return {};
        return {"buffBlink"};
    }
    std::vector<std::string> handsOn() const {
        if (afterBuff.empty()) return {};
        return {afterBuff};
    }
};

class BuffStages : public virtual game::LevelCore {
public:
    BuffPlan buffPlan;
    engine::NodeRef buffer;

    engine::Routine buffBlink() {
        co_await engine::wait(0.5f);
        game::stage::armTool(*this, *buffer);
    }
    void buffRub() {
        game::stage::fillStep(*this);
        if (fillValue < game::stage::kFillDone) return;
        using namespace game::stage;
        completeStage(*this,
                      {.tool = buffer.get(), .disarm = Disarm::Rubbing, .collider = headCollider.get(),
                       .next = buffPlan.afterBuff},
                      {kDisarm, kHome, kBar, kChime, kRays});
    }

    static const game::ToolRows<BuffStages>& toolRows() {
        static const game::ToolRows<BuffStages> rows{
            {{.match = {{"buffer"}}, .collider = game::head<BuffStages>}},
            {{.match = {{"buffer"}}, .collider = game::head<BuffStages>, .pulseOn = true}},
            {},
            {{"buffer", game::By::Name, "headCollider", [](BuffStages& l, engine::Node&, engine::Node&) { l.buffRub(); }}},
        };
        return rows;
    }

protected:
    const BuffPlan& partPlan() const { return buffPlan; }
    void partFields(engine::FieldVisitor& v) { game::fieldWhere(v, buffPlan.buffs, "buffer", buffer); }
    void partRoutines(engine::RoutineTable& t) { t.add("buffBlink", [this] { return buffBlink(); }); }
    void partCheck(engine::SceneReport&) {}
    void partUpdate() {}
};

class BuffLevel : public game::LevelParts<game::SpaStages, game::StylingStages, game::NailStages, BuffStages> {
public:
    const char* typeName() const override { return "level3"; }
};

TEST(LevelPlans, AFamilyDeclaredOutsideTheGameIsBuiltPlannedAndPlayed) {
    test::LevelFixture f;
    f.openParts<BuffLevel>("buffSalon", [](engine::World& w, BuffLevel& l) {
        engine::Node& tray = w.createNode("group1");
        tray.setLocalPosition({6, 0, 0});
        l.group1 = tray;
        engine::Node& slot = content::addSlot(w, tray, "slotBuffer", test::kToolHome);
        l.buffer = content::addTool(w, slot, {.name = "buffer", .picture = "towel"});
        l.spaPlan.firstWash = "buffBlink";
        l.buffPlan = {.buffs = true, .afterBuff = "levelUpCall"};
    });
    auto& level = dynamic_cast<BuffLevel&>(*game::LevelCore::live(f.world));
    EXPECT_EQ(level.stages(), (std::vector<std::string>{"groupCome1", "buffBlink"}));

    engine::Node& buffer = *level.buffer;
    ASSERT_TRUE(test::playUntil(f.play, [&] { return test::pulsingTool(f.world) == &buffer; }, 4))
        << "the opening never handed on to the buffer";
    f.play.press(buffer.position());
    f.play.frames();
    f.play.moveTo(level.headCollider->position());
    EXPECT_TRUE(test::playUntil(f.play, [&] { return level.levelUp->active(); }, 20))
        << "buffing never finished the level";
    EXPECT_EQ(f.faults(), std::vector<std::string>{});
}

// The rows of one tool, as a family of the test would declare them.
using Rows = game::ToolRows<BuffStages>;
using game::head;

engine::Node& trayOf(BuffStages& level, engine::Node&) { return *level.group1; }

TEST(LevelPlans, APressWithoutAWayBackIsFound) {
    struct Case {
        const char* what;
        Rows rows;
        std::vector<std::string> found;
    };
    const std::string stays = "\": its press enables a collider that no release disables";
    const std::vector<Case> cases = {
        {"no release row", {{{.match = {{"buffer"}}, .collider = head}}, {}, {}, {}}, {"name \"buffer" + stays}},
        {"the release disables another collider",
         {{{.match = {{"buffer"}}, .collider = head}}, {{.match = {{"buffer"}}, .collider = trayOf}}, {}, {}},
         {"name \"buffer" + stays}},
        {"the release disables it",
         {{{.match = {{"buffer"}}, .collider = head}}, {{.match = {{"buffer"}}, .collider = head}}, {}, {}},
         {}},
        {"the release's reaction disables it, as its row declares",
         {{{.match = {{"buffer"}}, .collider = head}}, {{.match = {{"buffer"}}, .otherDisables = head}}, {}, {}},
         {}},
        {"the press's reaction enables it, as its row declares",
         {{{.match = {{"buffer"}}, .otherEnables = head}}, {}, {}, {}},
         {"name \"buffer" + stays}},
        {"it is meant to stay enabled",
         {{{.match = {{"buffer"}}, .otherEnables = head, .staysEnabled = head}}, {}, {}, {}},
         {}},
        {"one of two tools has its way back",
         {{{.match = {{"buffer", "polisher"}}, .collider = head}}, {{.match = {{"polisher"}}, .collider = head}}, {}, {}},
         {"name \"buffer" + stays}},
        {"a tag's press, released by name only",
         {{{.match = {{}, "buff"}, .collider = head}}, {{.match = {{"buffer"}}, .collider = head}}, {}, {}},
         {"tag \"buff" + stays}},
    };
    for (const Case& c : cases) EXPECT_EQ(game::pressRowsWithoutWayBack(c.rows), c.found) << c.what;
    EXPECT_EQ(game::level3::pressRowsWithoutWayBack(), std::vector<std::string>{}) << "the game's own rows";
}

}  // namespace
