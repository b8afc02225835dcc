// The monkey: seeded random input over the game's scenes, the way a small child taps
// everywhere at once, watching for what a child or a parent would see go wrong. Each
// event is one of: a press anywhere (more often on a shown button, a pulsing tool, a
// live trigger or where the hand indicator points), a drag of the held press, its
// release, a click on a shown button, the back key, or a few frames of waiting; every
// event runs at least one frame. Holding a tool the stage armed, it now and then keeps
// at it for a few seconds (keep_at_it.h). The same seed gives the same events, frame
// for frame.
//
// The run stops on the first finding: a scene fault line not in the allow list, or a
// freeze (no shown button and no armed tool for freezeSeconds of game time), or, when
// asked, a frame slower than maxFrameMs. Crashes, assertions and sanitizer reports end
// the process; EventTrail reports those. A quit through the exit dialog restarts the
// run in the scene it was in.
//
// A child rarely leaves a level on purpose, so the ways out (the back key, the home
// button, the exit dialog's yes) are chosen far less often than anything else. Runs
// start in every scene as it loads and at every stage of every level, where the
// autoplay bot, playing through input, hands over; the runs take turns until the events
// are spent, and the coverage of the stages is counted (stage_coverage.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/monkey/stage_coverage.h"

namespace app::monkey {

struct MonkeyConfig {
    long long events = 10000;
    uint64_t seed = 1;
    std::vector<std::string> scenes;          // the events are shared out evenly among their runs
    // The most events of one run before the next takes its turn.
    long long runEvents = 80;
    std::vector<std::string> allowedFaults;   // a fault line holding one of these is expected
    double freezeSeconds = 60;
    double maxFrameMs = 0;                    // 0: frames are timed, never judged
};

struct MonkeyOutcome {
    bool found = false;
    std::string finding;                // "scene fault: …", "freeze: …", "slow frame: …"
    std::string scene;                  // where the run was when it stopped
    long long events = 0;               // events run
    std::vector<std::string> lastEvents;
    double slowestFrameMs = 0;
    std::string slowestFrameAt;         // the event that ran it
    double longestQuietSeconds = 0;     // the longest stretch of game time with nothing to tap
    int restarts = 0;                   // quits through the exit dialog
    uint64_t digest = 0;                // of every event, to compare two runs
    StageCoverage coverage;
    std::vector<std::string> unreached;  // "scene stage" where the bot could not hand over
};

// Runs the monkey on `game` (its World with every scene registered). `progress`, when
// set, is told of each run's start ("level1", "level1 at curlerTouch") as it first begins.
MonkeyOutcome runMonkey(Game& game, const MonkeyConfig& config,
                        const std::function<void(const std::string&)>& progress = {});

}  // namespace app::monkey
