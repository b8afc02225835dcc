// Trigger contacts: begin / continue / end per fixed physics step, which pairs are
// tracked (a body on at least one side, both enabled and active), the world shapes of
// boxes and circles under rotation and scale, triggers under the pointer, and handlers
// that change the world while the events are being delivered.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/trigger_shape.h"
#include "support/probe.h"

using engine::Body;
using engine::BoxTrigger;
using engine::CircleTrigger;
using engine::Node;
using engine::Trigger;
using engine::Vec2;
using engine::Vec3;
using engine::World;
using test::Journal;
using test::Probe;

namespace {

constexpr float kStep = 0.02f;  // one physics step per frame

// A behaviour that runs a test's code when a contact begins, to change the world mid-dispatch.
class Meddler : public engine::Behaviour {
public:
    explicit Meddler(std::function<void(Trigger&)> onBegin) : onBegin_(std::move(onBegin)) {}
    const char* typeName() const override { return "Meddler"; }
    void onContactBegin(Trigger& other) override { onBegin_(other); }

private:
    std::function<void(Trigger&)> onBegin_;
};

struct Contacts : ::testing::Test {
    World w;
    Journal j;

    Contacts() { w.log().setEcho(false); }

    Node& node(const char* name, Vec3 at, Node* parent = nullptr) {
        Node& n = w.createNode(name, parent);
        n.setLocalPosition(at);
        n.add<Probe>(j);
        return n;
    }
    Node& circle(const char* name, Vec3 at, float radius, bool body = false, Node* parent = nullptr) {
        Node& n = node(name, at, parent);
        if (body) n.add<Body>();
        n.add<CircleTrigger>().radius = radius;
        return n;
    }
    Node& box(const char* name, Vec3 at, Vec2 size, bool body = false, Node* parent = nullptr) {
        Node& n = node(name, at, parent);
        if (body) n.add<Body>();
        n.add<BoxTrigger>().size = size;
        return n;
    }

    // Runs frames until `steps` physics steps have passed (a frame of 0.02 s is one step,
    // give or take the float rounding of its length) and returns the contact events they
    // produced; the tracker is validated after every frame.
    Journal run(int steps = 1) {
        j.clear();
        uint64_t target = w.physicsSteps() + uint64_t(steps);
        for (int guard = 0; w.physicsSteps() < target && guard < steps + 3; ++guard) {
            w.runFrame(kStep);
            w.contacts().validate();
        }
        EXPECT_EQ(w.physicsSteps(), target);
        return contactEvents();
    }
    // Runs `frames` frames of `dt`.
    Journal runFrames(int frames, float dt) {
        j.clear();
        for (int i = 0; i < frames; ++i) {
            w.runFrame(dt);
            w.contacts().validate();
        }
        return contactEvents();
    }
    Journal contactEvents() {
        Journal events;
        for (const std::string& line : j)
            if (line.find(" begin ") != std::string::npos || line.find(" stay ") != std::string::npos ||
                line.find(" end ") != std::string::npos)
                events.push_back(line);
        j.clear();
        return events;
    }
};

Trigger& triggerOf(Node& n) { return *n.get<Trigger>(); }

}  // namespace

TEST_F(Contacts, BeginThenContinueEachStepThenEnd) {
    Node& zone = circle("zone", {0, 0, 0}, 0.5f);
    Node& tool = box("tool", {-3, 0, 0}, {1, 1}, /*body=*/true);
    EXPECT_EQ(run(), Journal{});

    tool.setPosition({0.6f, 0, 0});
    // The zone's trigger is older, so it is told first.
    EXPECT_EQ(run(), (Journal{"zone begin tool", "tool begin zone"}));
    EXPECT_TRUE(w.contacts().touching(triggerOf(zone), triggerOf(tool)));
    EXPECT_TRUE(w.contacts().touching(triggerOf(tool), triggerOf(zone)));
    EXPECT_EQ(w.contacts().contactCount(), 1u);

    // Held still: one continue per physics step, not per frame (6 frames of 1/60 s = 5 steps).
    uint64_t before = w.physicsSteps();
    Journal held = runFrames(6, 1.0f / 60.0f);
    ASSERT_EQ(w.physicsSteps() - before, 5u);
    Journal fiveStays;
    for (int i = 0; i < 5; ++i) fiveStays.insert(fiveStays.end(), {"zone stay tool", "tool stay zone"});
    EXPECT_EQ(held, fiveStays);

    tool.setPosition({1.1f, 0, 0});
    EXPECT_EQ(run(), (Journal{"zone end tool", "tool end zone"}));
    EXPECT_FALSE(w.contacts().touching(triggerOf(zone), triggerOf(tool)));
    EXPECT_EQ(run(3), Journal{});
    EXPECT_EQ(w.contacts().contactCount(), 0u);
}

TEST_F(Contacts, EndsComeFirstThenBeginsThenContinues) {
    box("left", {-1, 0, 0}, {1, 1});
    box("right", {0, 0, 0}, {1, 1});
    box("under", {-0.5f, -0.6f, 0}, {3, 1});
    Node& tool = circle("tool", {-1, 0, 0}, 0.2f, /*body=*/true);
    EXPECT_EQ(run(), (Journal{"left begin tool", "tool begin left", "under begin tool", "tool begin under"}));

    // One step carries the tool from the left zone into the right one: it leaves before it enters.
    tool.setPosition({0, 0, 0});
    EXPECT_EQ(run(), (Journal{"left end tool", "tool end left", "right begin tool", "tool begin right",
                              "under stay tool", "tool stay under"}));
}

TEST_F(Contacts, APairNeedsABodyAndTwoDifferentBodies) {
    // grand ─ mid ─ tool, and a zone overlapping the tool, at the root or under grand.
    enum BodyAt { None, OnTool, OnGrand };
    struct Case {
        const char* what;
        BodyAt toolBody;
        bool zoneBody, zoneUnderGrand;
        bool pairs;
    };
    const Case cases[] = {
        {"no body on either side", None, false, false, false},
        {"a body on the tool", OnTool, false, false, true},
        {"a body on the zone", None, true, false, true},
        {"two bodies", OnTool, true, false, true},
        {"a body on the tool's grandparent", OnGrand, false, false, true},
        {"two triggers of one body", OnGrand, false, true, false},
        {"the zone's own body is nearer than grand's", OnGrand, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node& grand = w.createNode("grand");
        if (c.toolBody == OnGrand) grand.add<Body>();
        circle("tool", {0, 0, 0}, 0.5f, c.toolBody == OnTool, &w.createNode("mid", &grand));
        Node& zone = circle("zone", {0.3f, 0, 0}, 0.5f, c.zoneBody, c.zoneUnderGrand ? &grand : nullptr);
        Journal expected;
        if (c.pairs) expected = {"tool begin zone", "zone begin tool"};
        EXPECT_EQ(run(), expected);
        EXPECT_EQ(w.contacts().contactCount(), c.pairs ? 1u : 0u);
        w.destroy(zone);
        w.destroy(grand);
        run();
        EXPECT_EQ(w.contacts().contactCount(), 0u);
    }
}

TEST_F(Contacts, BodiesAddedRemovedOrReparentedAtRunTime) {
    circle("zone", {0, 0, 0}, 0.5f);
    Node& tool = circle("tool", {0.2f, 0, 0}, 0.5f);
    EXPECT_EQ(run(), Journal{});

    Body& body = tool.add<Body>();
    EXPECT_EQ(run(), (Journal{"zone begin tool", "tool begin zone"}));
    w.destroy(body);
    run();  // the body goes at the end of this frame
    EXPECT_EQ(run(), (Journal{"zone end tool", "tool end zone"}));

    Node& hand = w.createNode("hand");
    hand.add<Body>();
    hand.setPosition({5, 5, 0});
    tool.setParent(&hand);  // keeps its world place, now under a body
    EXPECT_EQ(run(), (Journal{"zone begin tool", "tool begin zone"}));
    tool.setParent(nullptr);
    EXPECT_EQ(run(), (Journal{"zone end tool", "tool end zone"}));
}

TEST_F(Contacts, EveryWayOfLeavingEndsTheContact) {
    struct Case {
        const char* what;
        std::function<void(World&, Node& zone, Node& tool)> act;
        Journal ends;  // behaviours on an inactive or dying object hear nothing
    };
    const std::vector<Case> cases = {
        {"zone trigger disabled", [](World&, Node& z, Node&) { triggerOf(z).setEnabled(false); },
         {"zone end tool", "tool end zone"}},
        {"tool trigger disabled", [](World&, Node&, Node& t) { triggerOf(t).setEnabled(false); },
         {"zone end tool", "tool end zone"}},
        {"zone deactivated", [](World&, Node& z, Node&) { z.setActive(false); }, {"tool end zone"}},
        {"tool's parent deactivated", [](World&, Node&, Node& t) { t.parent()->setActive(false); }, {"zone end tool"}},
        {"zone destroyed", [](World& w, Node& z, Node&) { w.destroy(z); }, {"tool end zone"}},
        {"tool trigger removed", [](World& w, Node&, Node& t) { w.destroy(triggerOf(t)); },
         {"zone end tool", "tool end zone"}},
        {"tool moved away", [](World&, Node&, Node& t) { t.setPosition({9, 0, 0}); },
         {"zone end tool", "tool end zone"}},
        {"zone shrunk", [](World&, Node& z, Node&) { z.get<CircleTrigger>()->radius = 0.05f; },
         {"zone end tool", "tool end zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node& zone = circle("zone", {0, 0, 0}, 0.5f);
        Node& arm = w.createNode("arm");
        Node& tool = box("tool", {0.7f, 0, 0}, {0.5f, 0.5f}, /*body=*/true, &arm);
        ASSERT_EQ(run(), (Journal{"zone begin tool", "tool begin zone"}));
        c.act(w, zone, tool);
        EXPECT_EQ(run(), c.ends);
        EXPECT_EQ(run(), Journal{});
        EXPECT_EQ(w.contacts().contactCount(), 0u);
        if (Node* z = w.findByName("zone")) w.destroy(*z);
        w.destroy(arm);
        run();
    }
}

TEST_F(Contacts, ComingBackWhileOverlappingBeginsAgain) {
    Node& zone = circle("zone", {0, 0, 0}, 0.5f);
    Node& tool = circle("tool", {0.5f, 0, 0}, 0.5f, /*body=*/true);
    run();

    // Away for a step: end, then begin.
    triggerOf(tool).setEnabled(false);
    EXPECT_EQ(run(), (Journal{"zone end tool", "tool end zone"}));
    triggerOf(tool).setEnabled(true);
    EXPECT_EQ(run(), (Journal{"zone begin tool", "tool begin zone"}));

    // Off and on again between two steps still counts as leaving and coming back.
    triggerOf(zone).setEnabled(false);
    triggerOf(zone).setEnabled(true);
    EXPECT_EQ(run(), (Journal{"zone end tool", "tool end zone", "zone begin tool", "tool begin zone"}));
    tool.setActive(false);
    tool.setActive(true);
    EXPECT_EQ(run(), (Journal{"zone end tool", "tool end zone", "zone begin tool", "tool begin zone"}));
    EXPECT_EQ(run(), (Journal{"zone stay tool", "tool stay zone"}));
}

TEST_F(Contacts, WorldShapesFollowRotationAndScale) {
    // The target box: 1×1 at scale (2, 1) → half extents (1, 0.5), turned 45° in all:
    // 30° from its parent, 15° of its own. `along` is its long axis, `across` its short one.
    const Vec2 along{std::sqrt(0.5f), std::sqrt(0.5f)}, across{-std::sqrt(0.5f), std::sqrt(0.5f)};
    struct Case {
        const char* what;
        bool moverIsBox;
        Vec2 at;
        Vec3 moverScale;
        float moverTurn;
        bool overlaps;
    };
    const Case cases[] = {
        {"circle 1.2 out along the long axis reaches 0.95 < 1", false, along * 1.2f, {1, 1, 1}, 0, true},
        {"circle 1.3 out along the long axis reaches 1.05", false, along * 1.3f, {1, 1, 1}, 0, false},
        {"circle 0.7 out across reaches 0.45 < 0.5", false, across * 0.7f, {1, 1, 1}, 0, true},
        {"circle 0.8 out across reaches 0.55", false, across * 0.8f, {1, 1, 1}, 0, false},
        {"circle at (1.2, 0): inside an unturned box, outside the turned one", false, {1.2f, 0}, {1, 1, 1}, 0, false},
        {"circle scaled (1, 3) grows to 0.75 across", false, across * 1.2f, {1, 3, 1}, 0, true},
        {"circle scaled (-3, 1) grows by |x|", false, across * 1.2f, {-3, 1, 1}, 0, true},
        {"circle unscaled at the same place", false, across * 1.2f, {1, 1, 1}, 0, false},
        {"unturned box: a diamond to the target, its corner reaches in", true, along * 1.3f, {1, 1, 1}, 0, true},
        {"box turned with the target stops short", true, along * 1.3f, {1, 1, 1}, 45, false},
        {"box scaled to nothing touches nothing", true, {0, 0}, {0, 0, 1}, 0, false},
    };
    Node& parent = w.createNode("parent");
    parent.setLocalRotation({0, 0, 30});
    Node& target = box("target", {0, 0, 0}, {1, 1}, false, &parent);
    target.setLocalRotation({0, 0, 15});
    target.setLocalScale({2, 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node& mover = c.moverIsBox ? box("mover", {c.at.x, c.at.y, 0}, {0.5f, 0.5f}, true)
                                   : circle("mover", {c.at.x, c.at.y, 0}, 0.25f, true);
        mover.setLocalScale(c.moverScale);
        mover.setLocalRotation({0, 0, c.moverTurn});
        run();
        EXPECT_EQ(w.contacts().touching(triggerOf(target), triggerOf(mover)), c.overlaps);
        w.destroy(mover);
        run();
    }
}

TEST_F(Contacts, BoxEdgesAreExact) {
    // Triggers have no skin: boxes 0.004 apart do not touch, boxes 0.004 into each other do.
    Node& a = box("a", {0, 0, 0}, {1, 1});
    Node& b = box("b", {1.004f, 0, 0}, {1, 1}, true);
    run();
    EXPECT_FALSE(w.contacts().touching(triggerOf(a), triggerOf(b)));
    b.setPosition({0.996f, 0, 0});
    run();
    EXPECT_TRUE(w.contacts().touching(triggerOf(a), triggerOf(b)));
}

TEST(TriggerShapes, PairsWithACircleGetBox2DsAnswerEvenWithinAHairOfTouching) {
    // Circles against circles and turned boxes, at seeded places along a ray: on both
    // sides of where Box2D's own test flips, from far off to a rounding step away.
    std::mt19937 random(11);
    auto range = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    for (int pair = 0; pair < 400; ++pair) {
        engine::TriggerShape other, ball;
        Vec2 centre{range(-30, 30), range(-30, 30)};
        bool isBox = pair % 2 == 0;
        ASSERT_TRUE(isBox ? other.setBox(centre, range(0.05f, 2), range(0.05f, 2), range(-180, 180))
                          : other.setCircle(centre, range(0.05f, 2)));
        float radius = range(0.01f, 1.5f), angle = range(-3.14f, 3.14f);
        Vec2 ray{std::cos(angle), std::sin(angle)};
        auto placed = [&](float along) {
            EXPECT_TRUE(ball.setCircle(centre + ray * along, radius));
            return b2TestOverlap(&ball.shape(), 0, &other.shape(), 0, ball.xf, other.xf);
        };
        float in = 0, out = 10;  // Box2D says overlapping at `in`, apart at `out`
        for (int k = 0; k < 60; ++k) {
            float mid = (in + out) / 2;
            (placed(mid) ? in : out) = mid;
        }
        for (float along : {in, out, in * 0.99999f, out * 1.00001f, in * 0.999f, out * 1.001f, in * 0.9f,
                            out * 1.1f, range(0, 2 * out), range(0, 2 * out)}) {
            bool box2d = placed(along);
            EXPECT_EQ(ball.overlaps(other), box2d) << "pair " << pair << " at " << along;
            EXPECT_EQ(other.overlaps(ball), box2d) << "pair " << pair << " at " << along;
        }
    }
}

TEST_F(Contacts, TriggersUnderAPoint) {
    Node& bar = box("bar", {0, 0, 0}, {2, 0.5f});  // turned upright: 0.5 wide, 2 tall
    bar.setLocalRotation({0, 0, 90});
    Node& ball = circle("ball", {3, 0, 0}, 0.5f);  // scaled (1, 2): a circle of radius 1
    ball.setLocalScale({1, 2, 1});
    Node& off = circle("off", {3, 0, 0}, 2.0f);
    triggerOf(off).setEnabled(false);
    Node& hidden = circle("hidden", {0, 0, 0}, 2.0f);
    hidden.setActive(false);

    struct Case {
        Vec2 p;
        std::vector<Node*> hits;
    };
    const Case cases[] = {
        {{0, 0.9f}, {&bar}},   {{0.2f, -0.9f}, {&bar}}, {{0.9f, 0}, {}},  {{0.3f, 0}, {}},
        {{3, 0.95f}, {&ball}}, {{3.95f, 0}, {&ball}},   {{4.05f, 0}, {}}, {{3.8f, 0.8f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.p.x << ", " << c.p.y << ")");
        std::vector<Node*> hits;
        for (Trigger* t : w.contacts().triggersAt(c.p)) hits.push_back(&t->node());
        EXPECT_EQ(hits, c.hits);
    }

    // The pointer is read between physics steps: a move shows at once.
    ball.setPosition({-5, 0, 0});
    ASSERT_EQ(w.contacts().triggersAt({-5, 0}).size(), 1u);
    EXPECT_TRUE(w.contacts().triggersAt({3, 0}).empty());
    w.contacts().validate();
}

TEST_F(Contacts, DestroyingTheOtherSideInAHandler) {
    Node& tool = circle("tool", {0, 0, 0}, 0.5f, /*body=*/true);
    tool.add<Meddler>([this](Trigger& other) { w.destroy(other.node()); });
    circle("dirt1", {0.3f, 0, 0}, 0.2f);
    circle("dirt2", {-0.3f, 0, 0}, 0.2f);

    // The dirt is gone before it hears of the tool; when it leaves at the end of the frame
    // the tool is told, with the dirt still there to be named.
    EXPECT_EQ(run(), (Journal{"tool begin dirt1", "tool begin dirt2", "tool end dirt1", "tool end dirt2"}));
    EXPECT_EQ(w.findByName("dirt1"), nullptr);
    EXPECT_EQ(run(), Journal{});
    EXPECT_EQ(w.contacts().contactCount(), 0u);
    EXPECT_FALSE(w.log().contains("scene fault"));
}

TEST_F(Contacts, HandlersThatDeactivateOrFaultDoNotDisturbTheRest) {
    // The sponge's first behaviour turns its own object off: the sponge's later behaviours
    // are skipped, the foam is still told, and the next step ends the contact on the foam.
    Node& sponge = w.createNode("sponge");
    sponge.add<Body>();
    sponge.add<CircleTrigger>();
    sponge.add<Meddler>([&sponge](Trigger&) { sponge.setActive(false); });
    sponge.add<Probe>(j);
    Node& foam = circle("foam", {0.2f, 0, 0}, 0.5f);
    EXPECT_EQ(run(), (Journal{"foam begin sponge"}));
    EXPECT_EQ(run(), (Journal{"foam end sponge"}));

    // A fault of the scene in one handler is one log line; the other behaviours still hear.
    Node& soap = w.createNode("soap");
    soap.add<Body>();
    soap.add<CircleTrigger>();
    soap.add<Meddler>([](Trigger&) { throw engine::SceneFault("bubbles[4] is outside the array (length 3)"); });
    soap.add<Probe>(j);
    soap.setPosition({0.2f, 0, 0});
    EXPECT_EQ(run(), (Journal{"foam begin soap", "soap begin foam"}));
    ASSERT_EQ(w.log().all().size(), 1u);
    EXPECT_NE(w.log().all()[0].find("soap Meddler.onContactBegin"), std::string::npos);
    (void)foam;
}

TEST_F(Contacts, ManyMovingTriggersMatchTheGeometry) {
    // 40 circles drift on seeded paths, a quarter of them with bodies; every step the
    // tracker's pairs must be exactly the overlapping ones, and each pair's events must
    // run begin, continue…, end. Two identical runs must write the same journal.
    auto play = [](Journal& out) {
        World world({.seed = 7});
        world.log().setEcho(false);
        std::vector<Node*> nodes;
        std::vector<float> radius;
        for (int i = 0; i < 40; ++i) {
            Node& n = world.createNode("c" + std::to_string(i));
            n.setPosition({world.random().range(-4.0f, 4.0f), world.random().range(-4.0f, 4.0f), 0});
            if (i % 4 == 0) n.add<Body>();
            radius.push_back(world.random().range(0.2f, 0.8f));
            n.add<CircleTrigger>().radius = radius.back();
            n.add<Probe>(out);
            nodes.push_back(&n);
        }
        for (int step = 0; step < 150; ++step) {
            for (size_t i = 0; i < nodes.size(); i += 3) {
                Vec3 p = nodes[i]->position();
                nodes[i]->setPosition({p.x + world.random().range(-0.15f, 0.15f), p.y + world.random().range(-0.15f, 0.15f), 0});
            }
            if (step == 50) nodes[8]->get<CircleTrigger>()->radius = 2.5f;
            if (step == 90) nodes[8]->get<CircleTrigger>()->setEnabled(false);
            for (uint64_t next = world.physicsSteps() + 1; world.physicsSteps() < next;) world.runFrame(kStep);
            world.contacts().validate();
            size_t expected = 0;
            for (size_t a = 0; a < nodes.size(); ++a)
                for (size_t b = a + 1; b < nodes.size(); ++b) {
                    auto* ta = nodes[a]->get<CircleTrigger>();
                    auto* tb = nodes[b]->get<CircleTrigger>();
                    bool bodied = nodes[a]->get<Body>() || nodes[b]->get<Body>();
                    bool live = ta->enabled() && tb->enabled();
                    float gap = (nodes[a]->position() - nodes[b]->position()).length() - ta->radius - tb->radius;
                    bool touching = world.contacts().touching(*ta, *tb);
                    if (std::fabs(gap) > 1e-4f) {
                        EXPECT_EQ(touching, bodied && live && gap < 0) << "step " << step << " c" << a << " c" << b;
                    }
                    expected += touching;
                }
            EXPECT_EQ(world.contacts().contactCount(), expected);
        }
    };
    Journal first, second;
    play(first);
    play(second);
    EXPECT_EQ(first, second);

    // Per (listener, other): begin, then continues, then end, never two begins running.
    std::map<std::string, bool> open;
    for (const std::string& line : first) {
        auto s1 = line.find(' '), s2 = line.find(' ', s1 + 1);
        if (s2 == std::string::npos) continue;
        std::string what = line.substr(s1 + 1, s2 - s1 - 1), key = line.substr(0, s1) + "|" + line.substr(s2 + 1);
        if (what == "begin") {
            EXPECT_FALSE(open[key]) << line;
            open[key] = true;
        } else if (what == "stay" || what == "end") {
            EXPECT_TRUE(open[key]) << line;
            if (what == "end") open[key] = false;
        }
    }
}

TEST_F(Contacts, ABeginMadeStaleByAnEarlierHandlerOfTheStepIsDropped) {
    // Two tools reach one coverage point in the same step; the first handler switches the
    // point off, so the second tool never hears of it and the point counts once.
    circle("point", {0, 0, 0}, 0.3f);
    Node& first = circle("first", {0.5f, 0, 0}, 0.3f, /*body=*/true);
    first.add<Meddler>([](Trigger& other) { other.setEnabled(false); });
    circle("second", {-0.5f, 0, 0}, 0.3f, /*body=*/true);
    EXPECT_EQ(run(), (Journal{"point begin first", "first begin point"}));
}
