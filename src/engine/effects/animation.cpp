/*
 * Turns a time within a clip into a pose by blending the keys around it, channel by channel, and
 * writes it to the node. Both components advance their own time in tick and hand it to sampleClip;
 * Animation can also stop, while Animator keeps wrapping.
 */
#include "engine/effects/animation.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/core/scene_fault.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {
// Keys that lack the channel are skipped, so channels may have different key times. Before the
// first key its value holds, after the last key the last one; with no key the node's value is left
// alone.
template <class T, class Get>
std::optional<T> sampleChannel(const std::vector<AnimationClip::Key>& keys, float t, Get get) {
    const AnimationClip::Key* before = nullptr;
    const AnimationClip::Key* after = nullptr;
    for (const auto& k : keys) {
        if (!get(k)) continue;
        if (k.time <= t) before = &k;
        else if (!after) after = &k;
    }
    if (!before && !after) return std::nullopt;
    if (!before) return *get(*after);
    if (!after || after->time <= before->time) return *get(*before);
    // Keys at 0.2 and 0.6 with t at 0.3 give u = 0.25.
    float u = (t - before->time) / (after->time - before->time);
    return lerp(*get(*before), *get(*after), u);
}
}  // namespace

void sampleClip(const AnimationClip& clip, float t, Node& node) {
    if (auto p = sampleChannel<Vec3>(clip.keys, t, [](auto& k) { return k.position; })) node.setLocalPosition(*p);
    if (auto r = sampleChannel<Vec3>(clip.keys, t, [](auto& k) { return k.rotation; })) node.setLocalRotation(*r);
    if (auto s = sampleChannel<Vec3>(clip.keys, t, [](auto& k) { return k.scale; })) node.setLocalScale(*s);
    if (auto a = sampleChannel<float>(clip.keys, t, [](auto& k) { return k.alpha; }))
        if (auto* sprite = node.get<Sprite>()) sprite->setAlpha(*a);
}

void Animation::becameActive() {
    if (playOnEnable) play();
}
void Animation::becameInactive() { playing_ = false; }

void Animation::play() {
    if (clips.find(clip) == clips.end())
        throw SceneFault("animation on " + node().path() + " has no clip '" + clip + "'");
    playing_ = true;
    time_ = 0;
    // Shows the first pose at once instead of at the next tick.
    sampleClip(clips.at(clip), 0, node());
}

void Animation::play(const std::string& name) {
    // The name is stored before the check, so after a failed call the next tick finds no clip and
    // stops playback.
    clip = name;
    play();
}

void Animation::stop() { playing_ = false; }

void Animation::tick(float dt) {
    if (!playing_ || !isActiveAndEnabled()) return;
    auto it = clips.find(clip);
    if (it == clips.end()) {
        playing_ = false;
        return;
    }
    const AnimationClip& c = it->second;
    time_ += dt;
    if (time_ >= c.length) {
        if (c.loop && c.length > 0) {
            // With length 1, a time of 1.2 wraps to 0.2. A clip that does not loop is held at 1,
            // so its final pose is still sampled below.
            time_ = std::fmod(time_, c.length);
        } else {
            time_ = c.length;
            playing_ = false;
        }
    }
    sampleClip(c, time_, node());
}

void Animation::describe(nlohmann::json& out) const {
    out["clip"] = clip;
    out["playing"] = playing_;
}


void Animator::tick(float dt) {
    if (!isActiveAndEnabled() || clip.keys.empty()) return;
    time_ += dt;
    // Time is not reset on disable, so the loop resumes where it paused. The length test avoids
    // fmod by zero, which gives NaN.
    if (clip.length > 0) time_ = std::fmod(time_, clip.length);
    sampleClip(clip, time_, node());
}

void Animator::describe(nlohmann::json& out) const { out["length"] = clip.length; }

}  // namespace engine
