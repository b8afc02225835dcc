// A behaviour that writes every engine call it receives into a shared journal, so a test
// can assert the exact order of lifecycle, pointer and contact events.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/node.h"
#include "engine/physics/trigger.h"

namespace test {

using Journal = std::vector<std::string>;

class Probe : public engine::Behaviour {
public:
    explicit Probe(Journal& journal) : journal_(journal) {}
    const char* typeName() const override { return "Probe"; }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { ++updates; }
    void onPhysicsStep() override { ++physicsSteps; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onPress() override { note("press"); }
    void onDrag() override { ++drags; }
    void onRelease() override { note("release"); }
    void onContactBegin(engine::Trigger& o) override { note("begin " + o.node().name()); }
    void onContactContinue(engine::Trigger& o) override { note("stay " + o.node().name()); }
    void onContactEnd(engine::Trigger& o) override { note("end " + o.node().name()); }

    int updates = 0, physicsSteps = 0, drags = 0;

private:
    void note(const std::string& what) { journal_.push_back(node().name() + " " + what); }
    Journal& journal_;
};

}  // namespace test
