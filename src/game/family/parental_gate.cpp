/*
 * Sets a three-number tapping task in front of an action and runs that action only after three
 * right taps in a row. behindParentalGate finds the one gate that outlives scene loads and hands
 * it the action; open draws a new task and stores the action, KeyPressed measures each tap against
 * it, and close drops whatever action is still waiting. The panel's active flag is the only record
 * of being open. The lock is a point in game time held by the surviving gate, so loading another
 * scene does not shorten it.
 */
#include "game/family/parental_gate.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/tweens/tweens.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

const char* const kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

// The gate that survives loads in this world (not Instance-like global state, so two
// worlds in one process never share a gate).
ParentalGate* survivorIn(engine::World& world, const ParentalGate* except) {
    // Only a kept root that is not about to be destroyed counts, so a gate fresh from a scene is
    // not found until onCreate has kept it, and a removed copy is not found either.
    for (engine::Node* root : world.roots()) {
        if (!root->keptAcrossLoads() || root->destroyPending()) continue;
        for (ParentalGate* gate : root->getAll<ParentalGate>())
            if (gate != except) return gate;
    }
    return nullptr;
}

}  // namespace

ParentalGate* ParentalGate::in(engine::World& world) { return survivorIn(world, nullptr); }

ParentalGate::~ParentalGate() = default;

void ParentalGate::onCreate() {
    if (ParentalGate* first = survivorIn(world(), this)) {
        // A new scene: whatever the gate was opened for belonged to the last one.
        first->close();
        copy_ = true;
        world().destroy(node());
        return;
    }
    // Detached before it is kept, because survivorIn looks for the gate among the world's roots
    // only.
    node().setParent(nullptr);
    world().keepAcrossLoads(node());
    // The resting place is read once here, before a shake can have moved the card.
    if (engine::Node* c = card.get()) cardRest_ = c->localPosition();
    if (engine::Node* p = panel.get()) p->setActive(false);
}

void ParentalGate::showQuestion(engine::Label& question, const std::vector<int>& numbers) {
    // Ties the three %s of the text to kAsked; changing the count means changing the sentence too.
    static_assert(kAsked == 3, "the question names three numbers");
    question.text = "Tap %s, then %s, then %s";
    question.values.clear();
    for (int n : numbers) question.values.push_back(n >= 0 && n <= 9 ? kWords[n] : std::to_string(n));
}

bool ParentalGate::isOpen() const {
    engine::Node* p = panel.get();
    return p && p->active();
}

// The end itself is already unlocked: with lockEnds at 160, time 159.9 is locked and 160 is not.
bool ParentalGate::locked() const { return world().time() < lockEnds; }

void ParentalGate::open(std::function<void()> onSolved) {
    if (!panel || !question || int(keys.size()) != kKeys) throw engine::SceneFault("the parental gate is not complete");
    // A request made while locked is dropped, not queued: its action does not run when the lock
    // ends.
    if (locked()) return;
    engine::Random& random = world().random();
    digits.clear();
    for (int d = 1; d <= kKeys; ++d) digits.push_back(d);
    // Shuffles from the last key down. The upper bound of range is exclusive, so i + 1 lets a
    // number stay where it is: for i = 8 the partner is one of 0 to 8.
    for (int i = kKeys - 1; i > 0; --i) std::swap(digits[size_t(i)], digits[size_t(random.range(0, i + 1))]);
    // Drawing from a copy and erasing each pick keeps the three numbers distinct while digits
    // still matches the keys. The first pick is one of nine, the next one of eight.
    std::vector<int> pool = digits;
    asked.clear();
    for (int i = 0; i < kAsked; ++i) {
        int pick = random.range(0, int(pool.size()));
        asked.push_back(pool[size_t(pick)]);
        pool.erase(pool.begin() + pick);
    }
    for (int i = 0; i < kKeys; ++i) {
        engine::Node* key = keys[size_t(i)].get();
        if (!key || key->childCount() == 0) continue;
        if (auto* label = key->child(0).get<engine::Label>()) label->text = std::to_string(digits[size_t(i)]);
    }
    showQuestion(*question, asked);
    // wrongTries is left alone, so cancelling and reopening wins no extra tries: after two wrong
    // ones, the first wrong key of the next opening locks the gate.
    tapped = 0;
    showProgress();
    onSolved_ = std::move(onSolved);
    panel->setActive(true);
    // Over everything, full-screen ads included: roots are drawn and hit in order.
    node().moveToLastSibling();
}

void ParentalGate::KeyPressed() {
    if (!isOpen()) return;
    engine::Node& key = selectedButton(world());
    std::optional<int> slot;
    // The 3 is the length of kKeyPrefix and must change with it. "Key4" gives slot 4, the key's
    // place, not the number it shows.
    if (key.name().rfind(kKeyPrefix, 0) == 0) slot = parseDecimal(std::string_view(key.name()).substr(3));
    if (!slot || *slot < 0 || *slot >= int(digits.size()))
        throw engine::SceneFault("the gate key " + key.path() + " is not named Key0 to Key8");
    // With asked 7, 2, 9 and digits[4] = 7, Key4 is the right first tap. tapped stays below kAsked
    // here, since the third right tap closes the gate and open resets the count.
    if (digits[size_t(*slot)] == asked[size_t(tapped)]) {
        ++tapped;
        showProgress();
        if (tapped < kAsked) return;
        // Moved out first, since close clears onSolved_, and run last, so an action that opens the
        // gate again does not have its new task closed behind it.
        auto action = std::move(onSolved_);
        wrongTries = 0;
        close();
        if (action) action();
        return;
    }
    // Wrong: the three taps start over, and the third wrong try closes and locks the gate.
    ++wrongTries;
    tapped = 0;
    showProgress();
    if (engine::Node* c = card.get()) {
        // From its resting place each time, so quick wrong taps never leave it askew.
        c->setLocalPosition(cardRest_);
        world().tweens().shakePosition(*c, {0.3f, 0, 0}, {.duration = 0.4f});
    }
    // The third wrong try sets the lock and clears the count, so three new tries are there once it
    // ends.
    if (wrongTries < kMaxWrong) return;
    wrongTries = 0;
    lockEnds = world().time() + kLockSeconds;
    close();
}

void ParentalGate::Cancel() { close(); }

void ParentalGate::MissedKey() {
    if (!isOpen() || tapped == 0) return;
    tapped = 0;
    showProgress();
}

void ParentalGate::close() {
    onSolved_ = nullptr;
    if (engine::Node* p = panel.get()) p->setActive(false);
}

// Lights the first `tapped` dots and darkens the rest: with tapped = 2, dots 0 and 1 are on.
void ParentalGate::showProgress() {
    for (size_t i = 0; i < dots.size(); ++i)
        if (engine::Node* dot = dots[i].get()) dot->setActive(int(i) < tapped);
}

void ParentalGate::fields(engine::FieldVisitor& v) {
    v("panel", panel);
    v("question", question);
    v("keys", keys);
    v("dots", dots);
    v("card", card);
    v("asked", asked);
    v("digits", digits);
    v("tapped", tapped);
    v("wrongTries", wrongTries);
    v("lockEnds", lockEnds);
    v("isOpen", isOpen());
    v("locked", locked());
}

void ParentalGate::checkScene(engine::SceneReport& report) {
    if (int(keys.size()) != kKeys) report.fault(node(), "the parental gate needs nine keys");
    for (auto& key : keys)
        if (engine::Node* k = key.get(); !k || k->childCount() == 0 || !k->child(0).get<engine::Label>())
            report.fault(node(), "every gate key needs a Label as child 0");
}

void behindParentalGate(engine::World& world, std::function<void()> action) {
    ParentalGate* gate = ParentalGate::in(world);
    if (!gate) throw engine::SceneFault("there is no parental gate, so the way out stays closed");
    gate->open(std::move(action));
}

}  // namespace game
