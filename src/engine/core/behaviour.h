// The base of every game script. The World calls these hooks at fixed moments of the
// frame (see world.h for the order). Every call is made through World::invoke, which
// turns a SceneFault into one log line and skips the rest of that call.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/routines/routine.h"

namespace engine {

class Trigger;
class FieldVisitor;
class SceneReport;

// Named routines a behaviour offers for starting by name (scenes and the automation
// interface start dormant stages this way).
class RoutineTable {
public:
    void add(std::string name, std::function<Routine()> make) { entries_.emplace_back(std::move(name), std::move(make)); }
    const std::function<Routine()>* find(const std::string& name) const {
        for (auto& [n, f] : entries_)
            if (n == name) return &f;
        return nullptr;
    }
    const std::vector<std::pair<std::string, std::function<Routine()>>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::function<Routine()>>> entries_;
};

class Behaviour : public Component {
public:
    // Lifecycle.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onPhysicsStep() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Pointer: press over this object's trigger, every held frame after it, release anywhere.
    virtual void onPress() {}
    virtual void onDrag() {}
    virtual void onRelease() {}

    // Trigger contacts of any trigger on this object with `other`, per physics step.
    // `other` is valid only during the call.
    virtual void onContactBegin(Trigger& other) { (void)other; }
    virtual void onContactContinue(Trigger& other) { (void)other; }
    virtual void onContactEnd(Trigger& other) { (void)other; }

    // Describes the script's fields by name, once (inspection, scene checks).
    virtual void fields(FieldVisitor& visitor) { (void)visitor; }
    // Lists the routines that can be started by name.
    virtual void routines(RoutineTable& table) { (void)table; }
    // Adds what this script requires of its scene (children, names, tags, array lengths)
    // beyond its fields being set; called by the scene checker on a freshly built scene.
    virtual void checkScene(SceneReport& report) { (void)report; }

    // Starts a routine: runs it now up to its first wait.
    void startRoutine(Routine routine, std::string name = {});
    // Starts a routine listed by routines(); false (and a log line) when there is none.
    bool startRoutine(const std::string& name);
    void stopRoutine(const std::string& name);
    void stopAllRoutines();

    bool created() const { return created_; }
    bool started() const { return started_; }

protected:
    void becameActive() override;
    void becameInactive() override;

private:
    friend class World;
    bool created_ = false;
    bool started_ = false;
};

}  // namespace engine
