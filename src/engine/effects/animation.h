// Animation clips: keyframes on the local transform and the sprite's alpha, sampled
// every frame after the tweens. `Animation` holds named clips and plays one at a time;
// `Animator` loops one clip while it is enabled.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace engine {

struct AnimationClip {
    struct Key {
        float time = 0;
        std::optional<Vec3> position, rotation, scale;
        std::optional<float> alpha;
    };
    float length = 1.0f;
    bool loop = false;
    std::vector<Key> keys;  // sorted by time
};

// Samples `clip` at `t` onto `node` (only the channels the keys carry).
void sampleClip(const AnimationClip& clip, float t, Node& node);

class Animation : public TickingComponent<Component> {
public:
    std::map<std::string, AnimationClip> clips;
    std::string clip;           // the default clip, played by play()
    bool playOnEnable = false;

    void play();                          // plays `clip` from the start
    void play(const std::string& name);   // sets `clip` and plays it
    void stop();
    bool playing() const { return playing_; }

    void tick(float dt) override;
    const char* typeName() const override { return "Animation"; }
    void describe(nlohmann::json& out) const override;

protected:
    void becameActive() override;
    void becameInactive() override;

private:
    bool playing_ = false;
    float time_ = 0;
};

class Animator : public TickingComponent<Component> {
public:
    AnimationClip clip;  // loops while the animator is enabled

    void tick(float dt) override;
    const char* typeName() const override { return "Animator"; }
    void describe(nlohmann::json& out) const override;

private:
    float time_ = 0;
};

}  // namespace engine
