// The grown-ups' check in front of every way out of the game (rate us, more games, an
// ad's page) and of the grown-ups' screen: three numbers to tap in the order the words
// name them ("Tap seven, then two, then nine") on keys laid out at random. A reader
// solves it in seconds; a child who cannot read yet does not. A wrong key starts the
// three taps over, and so does a tap beside the keys; the cancel button closes the gate.
// Only a solved gate runs its action.
//
// Random taps get through one opening now and then (about one in 7,500), so the gate
// holds out by time: the third wrong try, counted across openings until the gate is
// solved, closes it and locks it for kLockSeconds of game time, across scene loads.
// While locked it opens for nothing, and the buttons that open it show a lock
// (GateButton). A child tapping at random then gets through about once in a hundred
// hours, even when she taps her way straight back to the gate's button, instead of every
// few minutes (bench/gate_random_taps).
//
// Like the exit panel it lives for the whole run: the first gate survives scene loads,
// later copies remove themselves; a scene load closes an open gate, since what it was
// opened for belonged to the scene before. The numbers come from the world's seeded random
// source, drawn when the gate opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace game {

class ParentalGate : public engine::Behaviour {
public:
    static constexpr int kAsked = 3;     // numbers to tap
    static constexpr int kKeys = 9;      // keys showing 1 to 9
    static constexpr int kMaxWrong = 3;  // wrong tries before the gate closes and locks
    static constexpr double kLockSeconds = 60;
    // Keys are named by their place, "Key0".."Key8": never a bare number, so no other
    // screen's numbered buttons are ever mistaken for them.
    static constexpr const char* kKeyPrefix = "Key";

    // Scene-set parts: the panel shown while open (child of this object), the question,
    // the nine keys (buttons named "Key0".."Key8", each with a Label child), one dot per tap
    // made, and the card that shakes on a wrong try.
    engine::NodeRef panel;
    engine::Ref<engine::Label> question;
    std::vector<engine::NodeRef> keys;
    std::vector<engine::NodeRef> dots;
    engine::NodeRef card;

    // State, read by tests and tools through fields().
    std::vector<int> asked;   // the numbers named, in order
    std::vector<int> digits;  // the number on each key
    int tapped = 0;           // numbers tapped right so far
    int wrongTries = 0;       // since the gate was last solved or locked
    double lockEnds = 0;      // game time at which the lock ends

    // The gate of this world, or null when none was built.
    static ParentalGate* in(engine::World& world);

    ~ParentalGate() override;
    const char* typeName() const override { return "ParentalGate"; }
    void onCreate() override;
    void fields(engine::FieldVisitor& v) override;
    void checkScene(engine::SceneReport& report) override;

    // Shows a fresh task; `onSolved` runs once it is solved, never otherwise. Opening
    // while open replaces the waiting action; while locked it opens nothing.
    void open(std::function<void()> onSolved);
    bool isOpen() const;
    bool locked() const;

    // Button handlers: a key (the UI's selection), the cancel button, and a tap beside
    // the keys (on the card or the shade), which starts the three taps over as a wrong
    // key does but counts as no wrong try: a grown-up who misses a key loses nothing,
    // and random taps must hit three right keys in a row.
    void KeyPressed();
    void Cancel();
    void MissedKey();

    // Puts the question for `numbers` on `question`, e.g. "Tap seven, then two, then
    // nine", with the numbers in words, in the language shown.
    static void showQuestion(engine::Label& question, const std::vector<int>& numbers);

private:
    void close();
    void showProgress();
    bool copy_ = false;
    std::function<void()> onSolved_;
    engine::Vec3 cardRest_{};
};

// Runs `action` once a grown-up has solved the gate; while the gate is locked, never.
// Without a gate in the world it is a fault of the scene: reported, and the action never
// runs.
void behindParentalGate(engine::World& world, std::function<void()> action);

}  // namespace game
