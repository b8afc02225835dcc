/*
 * Dresses the girl by copying one picture name per body part out of parallel arrays into that
 * part's sprite. A single table pairs each part with its array, and dressing, field listing and
 * the scene check all walk it, so a new part needs a row there besides its members in the class.
 * The girl number is read from the preferences on each call of chnageGirl, which onCreate makes
 * once.
 */
#include "game/shell/girl_manager.h"

#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"
#include "game/shell/preference_keys.h"

namespace game {

namespace {

// Which array dresses which part, in dressing order.
struct Row {
    const char* part;
    engine::NodeRef girlManager::*node;
    const char* array;
    std::vector<std::string> girlManager::*sprites;
};

// The # operator turns the member names into text, so renaming a member also changes the name
// under which fields() lists it.
#define GIRL_ROW(part, array) {#part, &girlManager::part, #array, &girlManager::array}
const Row kRows[] = {
    GIRL_ROW(body, bodySprites),           GIRL_ROW(face, faceSprites),
    GIRL_ROW(eyeBlink, eyeBlinkSprites),   GIRL_ROW(eyeBlink2, eyeBlinkSprites),
    GIRL_ROW(hairG, hairSprites),          GIRL_ROW(lips, lipsSprites),
    GIRL_ROW(lensG, lensSprite),           GIRL_ROW(wing1, winsgsSprites),
    GIRL_ROW(wing2, winsgsSprites),        GIRL_ROW(dressG, dressSprites),
    GIRL_ROW(rightArm1, rightArmSprites1), GIRL_ROW(rightArm2, rightArmSprites2),
    GIRL_ROW(leftArm1, leftArmSprites1),   GIRL_ROW(leftArm2, leftArmSprites2),
    GIRL_ROW(rightLeg1, rightLegSprites1), GIRL_ROW(rightLeg2, rightLegSprites2),
    GIRL_ROW(leftLeg1, leftLegSprites1),
};
#undef GIRL_ROW

// The arrays once each, in declared order, for inspection.
const Row* firstRowOf(const char* array) {
    // Compared as std::string because == on two const char* would compare addresses.
    for (const Row& r : kRows)
        if (std::string(r.array) == array) return &r;
    return nullptr;
}

}  // namespace

void girlManager::onCreate() { chnageGirl(); }

void girlManager::chnageGirl() {
    int a = world().prefs().getInt(kGirlKey);
    // The returned element is dropped: this pass is here for the range check, and the plain [] in
    // the second loop relies on it.
    for (const Row& r : kRows) engine::at(this->*r.sprites, a, r.array);
    for (const Row& r : kRows) {
        engine::Node& part = *(this->*r.node);
        auto* sprite = part.get<engine::Sprite>();
        if (!sprite) throw engine::SceneFault(std::string(r.part) + " " + part.path() + " has no Sprite");
        sprite->picture = (this->*r.sprites)[size_t(a)];
    }
}

void girlManager::fields(engine::FieldVisitor& v) {
    for (const Row& r : kRows) v(r.part, this->*r.node);
    // A shared array is listed once, at the first row that names it, so the 17 rows give 15
    // arrays.
    for (const Row& r : kRows)
        if (firstRowOf(r.array) == &r) v(r.array, this->*r.sprites);
    v("girlCount", girlCount);
}

void girlManager::checkScene(engine::SceneReport& report) {
    if (girlCount <= 0) report.fault(node(), "girlCount must say how many girls the selection offers");
    for (const Row& r : kRows) {
        engine::Node* part = (this->*r.node).get();
        if (part && !part->get<engine::Sprite>()) report.fault(*part, std::string(r.part) + " needs a Sprite");
        if (firstRowOf(r.array) != &r) continue;
        size_t length = (this->*r.sprites).size();
        // A girlCount below zero counts as 0, since a negative int cast to size_t would become
        // huge and fault every array. With girlCount 4, an array of 3 pictures is reported and one
        // of 5 passes.
        if (length < size_t(girlCount > 0 ? girlCount : 0))
            report.fault(node(), std::string(r.array) + " holds " + std::to_string(length) + " pictures for " +
                                     std::to_string(girlCount) + " girls");
    }
}

}  // namespace game
