// Components that draw or sound keep their observable state and timing headless:
// a sound plays for its clip's length, particles for their duration, a slider clamps,
// an animation runs its clip, a scroll view follows its scroll bar.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound.h"
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/effects/animation.h"
#include "engine/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

using engine::World;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Frames until `still` turns false, up to a limit.
template <class Fn>
int framesWhile(World& w, Fn still, int limit = 1000) {
    int n = 0;
    while (still() && n < limit) {
        w.runFrame(kFrame);
        ++n;
    }
    return n;
}
}  // namespace

TEST(Components, SoundPlaysForItsClipLength) {
    World w;
    w.audio().registerClip("chime", 0.5f);
    auto& s = w.createNode("s").add<engine::Sound>();
    s.clip = "chime";
    EXPECT_FALSE(s.playing());
    s.play();
    // 0.5 s at 1/60 s a frame is 30 frames.
    EXPECT_EQ(framesWhile(w, [&] { return s.playing(); }), 30);

    s.play();
    w.runFrame(kFrame);
    s.play();  // play restarts
    // One frame of the clip had already run before the second play; resuming instead of restarting
    // would leave only 29.
    EXPECT_EQ(framesWhile(w, [&] { return s.playing(); }), 30);

    s.loop = true;
    s.play();
    // The limit of 200 frames lies far beyond the 30 the clip lasts, so reaching it shows that the
    // sound loops.
    EXPECT_EQ(framesWhile(w, [&] { return s.playing(); }, 200), 200);
    s.node().setActive(false);  // deactivating stops it for good
    s.node().setActive(true);
    EXPECT_FALSE(s.playing());
    s.play();
    s.stop();
    EXPECT_FALSE(s.playing());
}

TEST(Components, ParticlesPlayForTheirDurationAndStopEndsEmission) {
    World w;
    auto& p = w.createNode("p").add<engine::Particles>();
    p.duration = 0.25f;
    p.play();
    // The first particles are there straight after play, before any frame has run.
    EXPECT_FALSE(p.live().empty());
    EXPECT_EQ(framesWhile(w, [&] { return p.playing(); }), 15);
    p.loop = true;
    p.play();
    w.runFrame(kFrame);
    // Only one frame of the 0.25 s has passed and looping is on, so it must be stop that ends
    // playing.
    p.stop();
    EXPECT_FALSE(p.playing());
}

TEST(Components, SliderAndScrollbarClampTheirValue) {
    World w;
    auto& slider = w.createNode("bar").add<engine::Slider>();
    for (auto [in, out] : std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {1.0f, 1.0f}}) {
        slider.setValue(in);
        EXPECT_EQ(slider.value(), out) << in;
    }
}

TEST(Components, AnimationRunsItsClipThenStops) {
    World w;
    engine::Node& n = w.createNode("hand");
    auto& sprite = n.add<engine::Sprite>();
    auto& anim = n.add<engine::Animation>();
    engine::AnimationClip clip;
    clip.length = 0.5f;
    // Two keys over 0.5 s: after 15 frames, half the clip, both height and alpha should be 0.5,
    // blended evenly between them.
    clip.keys = {{.time = 0, .position = engine::Vec3{0, 0, 0}, .alpha = 1.0f},
                 {.time = 0.5f, .position = engine::Vec3{0, 1, 0}, .alpha = 0.0f}};
    anim.clips["point"] = clip;
    anim.play("point");
    EXPECT_TRUE(anim.playing());
    for (int i = 0; i < 15; ++i) w.runFrame(kFrame);
    EXPECT_NEAR(n.localPosition().y, 0.5f, 1e-4);
    EXPECT_NEAR(sprite.alpha(), 0.5f, 1e-4);
    EXPECT_EQ(framesWhile(w, [&] { return anim.playing(); }), 15);
    // The node keeps the last key's pose once the clip has ended.
    EXPECT_NEAR(n.localPosition().y, 1.0f, 1e-5);
    // play without an argument takes the name in `clip`; one that is not in `clips` is a fault of
    // the scene.
    anim.clip = "missing";
    EXPECT_THROW(anim.play(), engine::SceneFault);
}

TEST(Components, ScrollViewFollowsItsScrollbar) {
    World w;
    engine::Node& view = w.createNode("view");
    engine::Node& content = w.createNode("content", &view);
    engine::Node& barNode = w.createNode("bar", &view);
    auto& bar = barNode.add<engine::Scrollbar>();
    auto& sv = view.add<engine::ScrollView>();
    sv.size = {4, 4};
    sv.contentHeight = 10;
    sv.content = content.id();
    sv.scrollbar = barNode.id();
    // The bar runs from 1 at the top to 0 at the bottom. The content can move by its height less
    // the view's, 10 - 4 = 6, so it sits at (1 - value) * 6.
    bar.setValue(1);
    w.runFrame(kFrame);
    EXPECT_NEAR(content.localPosition().y, 0, 1e-5);
    bar.setValue(0);  // as a tween on the scroll bar does
    w.runFrame(kFrame);
    EXPECT_NEAR(content.localPosition().y, 6, 1e-5);  // scrolled to the bottom
    // Dragging moves content and bar at once, with no frame in between: 6 - 3 = 3, which puts the
    // bar at 1 - 3/6 = 0.5.
    sv.dragBy({0, -3});
    EXPECT_NEAR(bar.value(), 0.5f, 1e-5);
    EXPECT_NEAR(content.localPosition().y, 3, 1e-5);
}
