// The scripts a world keeps one of: who holds the place when a second one registers,
// and that a destroyed script never does, whichever way it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace {

using engine::Instances;
using engine::World;

// Registers bare scripts of one type with a world's instance registry and checks which one a
// lookup by that type returns, before and after one of them is destroyed. A table covers both keep
// policies and both ways of destroying, and a second test overlaps the lifetimes of two worlds.
class Controller : public engine::Behaviour {
public:
    const char* typeName() const override { return "Controller"; }
};

Controller& addController(World& w, const std::string& name) { return w.createNode(name).add<Controller>(); }

TEST(Instances, TheFirstOrTheLatestHoldsThePlaceAndNoDestroyedScriptDoes) {
    struct Case {
        const char* what;
        Instances::Keep keep;
        bool destroyFirst;      // else the second goes
        bool byComponent;       // the script removed from its node, else the node destroyed
        const char* holder;     // who holds the place before and after: "first", "second" or ""
        // Empty means nobody: when the second holds under Latest and goes, the place does not fall
        // back to the first, though that one is still alive.
        const char* afterward;
    };
    for (const Case& c : std::vector<Case>{
             {"latest; the replaced one goes", Instances::Keep::Latest, true, false, "second", "second"},
             {"latest; the holder goes", Instances::Keep::Latest, false, false, "second", ""},
             {"latest; the holder's script is removed", Instances::Keep::Latest, false, true, "second", ""},
             {"first; the refused copy goes", Instances::Keep::First, false, false, "first", "first"},
             {"first; the holder goes", Instances::Keep::First, true, false, "first", ""},
             {"first; the holder's script is removed", Instances::Keep::First, true, true, "first", ""},
         }) {
        World w;
        Controller& first = addController(w, "first");
        Controller& second = addController(w, "second");
        EXPECT_TRUE(w.instances().add(first, c.keep)) << c.what;
        // Under Latest the second takes the place and add returns true; under First it is refused
        // with false and the first stays.
        EXPECT_EQ(w.instances().add(second, c.keep), c.keep == Instances::Keep::Latest) << c.what;
        // Looks the holder up afresh on each call and turns null into an empty name, so it
        // compares directly with the table's "".
        auto holder = [&] {
            Controller* held = w.instances().get<Controller>();
            return held ? held->node().name() : std::string();
        };
        EXPECT_EQ(holder(), c.holder) << c.what;
        Controller& gone = c.destroyFirst ? first : second;
        // Destroying only the script leaves its node alive, so the place has to empty without the
        // node going.
        if (c.byComponent) w.destroy(gone);
        else w.destroy(gone.node());
        // Destruction completes within a frame, so one must run before the second check.
        w.runFrame(1.0f / 60);
        EXPECT_EQ(holder(), c.afterward) << c.what;
    }
}

TEST(Instances, EachWorldKeepsItsOwn) {
    World a;
    Controller& inA = addController(a, "a");
    a.instances().add(inA, Instances::Keep::First);
    {
        // The inner scope ends b while a lives on, so the last two checks see a's holder untouched
        // and newest back at a.
        World b;
        EXPECT_EQ(b.instances().get<Controller>(), nullptr);
        EXPECT_EQ(World::newest(), &b);
        Controller& inB = addController(b, "b");
        EXPECT_TRUE(b.instances().add(inB, Instances::Keep::First)) << "a's script does not hold b's place";
        EXPECT_EQ(b.instances().get<Controller>(), &inB);
    }
    EXPECT_EQ(a.instances().get<Controller>(), &inA);
    EXPECT_EQ(World::newest(), &a);
}

}  // namespace
