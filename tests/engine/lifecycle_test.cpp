// Objects and their lifecycle: activation cascades, the create/enable/start order,
// deferred destroys, scene loads and faults of the scene.
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/scene/scene_registry.h"
#include "support/probe.h"

using engine::Node;
using engine::World;
using test::Journal;
using test::Probe;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Plain pointers to nodes created through the World; they must not be used after it, or the nodes,
// are gone.
struct Tree {
    Node *a, *b, *c;
};

// a ─ b ─ c, each with a probe; built as a scene so the lifecycle starts at the end.
Tree buildTree(World& w, Journal& j, bool bActive = true) {
    Tree t{};
    // The builder stays registered but captures the local `t` by reference, so "tree" may only be
    // loaded here, while `t` is alive.
    w.scenes().add("tree", [&](World& world) {
        t.a = &world.createNode("a");
        t.b = &world.createNode("b", t.a);
        t.c = &world.createNode("c", t.b);
        t.b->setActive(bActive);
        for (Node* n : {t.a, t.b, t.c}) n->add<Probe>(j);
    });
    w.loadSceneNow("tree");
    return t;
}

}  // namespace

TEST(Lifecycle, LoadCreatesAndEnablesThenStartsBeforeTheFirstUpdate) {
    World w;
    w.log().setEcho(false);
    Journal j;
    Tree t = buildTree(w, j);
    // Each node gets create and enable together, parents before children. Start is held back until
    // a frame runs.
    EXPECT_EQ(j, (Journal{"a create", "a enable", "b create", "b enable", "c create", "c enable"}));
    j.clear();
    w.runFrame(kFrame);
    EXPECT_EQ(j, (Journal{"a start", "b start", "c start"}));
    // The first update comes in the same frame as start.
    EXPECT_EQ(t.c->get<Probe>()->updates, 1);
}

TEST(Lifecycle, ActivationCascades) {
    World w;
    w.log().setEcho(false);
    Journal j;
    Tree t = buildTree(w, j, /*bActive=*/false);
    // b is inactive: neither it nor c has been created.
    EXPECT_EQ(j, (Journal{"a create", "a enable"}));
    // active() is the node's own flag, while activeInTree() also needs every ancestor to be
    // active. Here c is on by itself but held off by b.
    EXPECT_FALSE(t.c->activeInTree());
    EXPECT_TRUE(t.c->active());

    struct Case {
        Node* node;
        bool active;
        Journal expected;
    };
    // The cases share one tree and build on each other, so their order matters. For example, c is
    // switched off while a is off, which is why turning a back on reaches b but not c.
    std::vector<Case> cases = {
        {t.b, true, {"b create", "b enable", "c create", "c enable"}},
        {t.a, false, {"a disable", "b disable", "c disable"}},
        {t.c, false, {}},                       // already inactive in the tree
        {t.a, true, {"a enable", "b enable"}},  // c stays off by its own flag; no second create
        {t.c, true, {"c enable"}},
    };
    for (auto& k : cases) {
        j.clear();
        k.node->setActive(k.active);
        EXPECT_EQ(j, k.expected) << k.node->name() << " -> " << k.active;
    }
}

TEST(Lifecycle, DisabledBehaviourIsCreatedButNotEnabledNorUpdated) {
    World w;
    Journal j;
    Node& n = w.createNode("n");
    // Outside a scene build, adding a behaviour to an active node runs create and enable at once.
    auto& p = n.add<Probe>(j);
    EXPECT_EQ(j, (Journal{"n create", "n enable"}));
    // Disabled before its first frame, the probe must get neither start nor update; start is put
    // off, not lost.
    p.setEnabled(false);
    w.runFrame(kFrame);
    EXPECT_EQ(p.updates, 0);
    EXPECT_FALSE(p.started());
    p.setEnabled(true);
    w.runFrame(kFrame);
    // Start follows the second enable, in the first frame that finds the behaviour enabled, and
    // create is not repeated.
    EXPECT_EQ(j, (Journal{"n create", "n enable", "n disable", "n enable", "n start"}));
    EXPECT_EQ(p.updates, 1);
}

// Destroys its target on the first update and notes whether the reference still resolves right
// after the call. Once the target is gone the reference tests as false, so later updates return
// early.
class Destroyer : public engine::Behaviour {
public:
    engine::NodeRef target;
    bool seenAfterDestroy = false;
    const char* typeName() const override { return "Destroyer"; }
    void onUpdate() override {
        if (!target) return;
        world().destroy(*target);
        seenAfterDestroy = target.get() != nullptr;  // still there until the frame ends
    }
};

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    World w;
    Journal j;
    Node& victim = w.createNode("victim");
    w.createNode("child", &victim).add<Probe>(j);
    auto& d = w.createNode("destroyer").add<Destroyer>();
    d.target = &victim;
    // Taken while the child is alive, to show below that destroying a parent also clears
    // references to its descendants.
    engine::NodeRef child = victim.findChild("child");
    j.clear();
    w.runFrame(kFrame);
    EXPECT_TRUE(d.seenAfterDestroy);
    EXPECT_FALSE(d.target);
    EXPECT_FALSE(child);
    // The child still gets its start in this frame because the destroy waits for the end; disable
    // then comes before destroy.
    EXPECT_EQ(j, (Journal{"child start", "child disable", "child destroy"}));
    // Following a reference to a destroyed node throws a scene fault instead of touching a dead
    // object.
    EXPECT_THROW((void)d.target->name(), engine::SceneFault);
    // The destroyer is the one root left.
    EXPECT_EQ(w.roots().size(), 1u);
}

TEST(Lifecycle, LoadReplacesEverythingButWhatIsKept) {
    World w;
    w.log().setEcho(false);
    Journal j;
    w.scenes().add("one", [&](World& world) {
        Node& keep = world.createNode("keeper");
        keep.add<Probe>(j);
        // The mark is set while "one" is being built and takes effect when "two" replaces it.
        world.keepAcrossLoads(keep);
        world.createNode("local").add<Probe>(j);
    });
    w.scenes().add("two", [&](World& world) { world.createNode("other"); });
    ASSERT_TRUE(w.loadSceneNow("one"));
    j.clear();
    ASSERT_TRUE(w.loadSceneNow("two"));
    // The keeper writes nothing, so being kept means it is not disabled and enabled again during
    // the load.
    EXPECT_EQ(j, (Journal{"local disable", "local destroy"}));
    EXPECT_NE(w.find("keeper"), nullptr);
    EXPECT_NE(w.find("other"), nullptr);
    EXPECT_EQ(w.find("local"), nullptr);
    EXPECT_EQ(w.activeScene(), "two");

    // An unknown name returns false and logs a line, and the current scene stays as it was, nodes
    // included.
    EXPECT_FALSE(w.loadSceneNow("nowhere"));
    EXPECT_EQ(w.activeScene(), "two");
    EXPECT_NE(w.find("other"), nullptr);
    EXPECT_TRUE(w.log().contains("unknown scene 'nowhere'"));
}

TEST(Lifecycle, SceneLoadRequestedInAFrameHappensAtItsEnd) {
    World w;
    int built = 0;
    w.scenes().add("next", [&](World&) { ++built; });
    w.loadScene("next");
    // loadScene only records the request; the builder does not run until a frame does.
    // loadSceneNow builds before it returns.
    EXPECT_EQ(built, 0);
    w.runFrame(kFrame);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(w.activeScene(), "next");
}

// Its update follows a reference that is never set. The arrow throws before setActive is reached,
// so `after` stays 0 for as long as faults cut the call short.
class Faulty : public engine::Behaviour {
public:
    engine::NodeRef missing;
    int after = 0;
    const char* typeName() const override { return "Faulty"; }
    void onUpdate() override {
        missing->setActive(false);  // an unset reference: a fault of the scene
        ++after;
    }
};

TEST(Lifecycle, AFaultOfTheSceneIsReportedAndSkipsOnlyThatCall) {
    World w;
    w.log().setEcho(false);
    Journal j;
    auto& f = w.createNode("broken").add<Faulty>();
    auto& p = w.createNode("fine").add<Probe>(j);
    w.runFrame(kFrame);
    w.runFrame(kFrame);
    EXPECT_EQ(f.after, 0);
    EXPECT_EQ(p.updates, 2);
    auto lines = w.log().all();
    // One line for each of the two frames: a faulting behaviour is not switched off but called
    // again next frame.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "scene fault: broken Faulty.onUpdate: a reference is not set");
}

TEST(Lifecycle, PathsFindByNameAndByChildIndex) {
    World w;
    Node& root = w.createNode("root");
    w.createNode("x", &root);
    Node& second = w.createNode("x", &root);
    Node& leaf = w.createNode("leaf", &second);
    struct Case {
        const char* path;
        Node* expected;
    };
    // A name step takes the first child that matches, so "root/x" is the older of the two. "#n"
    // counts from zero, among the roots when it comes first. An index out of range, a malformed
    // index, an empty step or an empty path gives null, not a fault.
    for (auto& k : std::vector<Case>{{"root", &root},
                                     {"root/x", root.children()[0]},
                                     {"root/#1", &second},
                                     {"root/#1/leaf", &leaf},
                                     {"#0/#1/#0", &leaf},
                                     {"root/#2", nullptr},
                                     {"root//x", nullptr},
                                     {"", nullptr},
                                     {"root/#x", nullptr}})
        EXPECT_EQ(w.find(k.path), k.expected) << k.path;
    // path() is written with names only, so it does not tell the two children called x apart.
    EXPECT_EQ(leaf.path(), "root/x/leaf");
    // Asking for a child directly by an index out of range throws, unlike find, which returned
    // null for "root/#2".
    EXPECT_THROW(root.child(2), engine::SceneFault);
}

TEST(Lifecycle, ReparentingKeepsTheWorldTransform) {
    World w;
    Node& a = w.createNode("a");
    a.setLocalPosition({2, 1, 0});
    a.setLocalRotation({0, 0, 90});
    a.setLocalScale({2, 2, 1});
    Node& b = w.createNode("b");
    b.setLocalPosition({3, 4, 0});
    b.setParent(&a);
    EXPECT_NEAR(b.position().x, 3, 1e-5);
    EXPECT_NEAR(b.position().y, 4, 1e-5);
    // b keeps its world size of 1 under a parent scaled by 2, so its local scale must have become
    // 0.5.
    EXPECT_NEAR(b.lossyScale().x, 1, 1e-5);
    EXPECT_NEAR(b.localPosition().x, 1.5f, 1e-5);   // (3-2, 4-1) rotated by -90° and halved
    EXPECT_NEAR(b.localPosition().y, -0.5f, 1e-5);
    // setPosition takes world coordinates even under a turned and scaled parent. World (0, 0) is
    // (-2, -1) from a, which turned by -90° and halved is local (-0.5, 1).
    b.setPosition({0, 0, 0});
    EXPECT_NEAR(b.position().x, 0, 1e-5);
    EXPECT_NEAR(b.position().y, 0, 1e-5);
}
