// Dresses the girl of a level scene in the look chosen on the girl selection: each of
// her seventeen body-part sprites takes element "girlSelected" of its picture array
// (girl 0 when nothing was ever chosen).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class girlManager : public engine::Behaviour {
public:
    // Body parts, each with a Sprite.
    engine::NodeRef body, face, eyeBlink, eyeBlink2, hairG, lips, lensG, wing1, wing2, dressG, rightArm1, rightArm2,
        leftArm1, leftArm2, rightLeg1, rightLeg2, leftLeg1;
    // Pictures by girl number. eyeBlink and eyeBlink2 share one array, as do the wings.
    std::vector<std::string> bodySprites, faceSprites, eyeBlinkSprites, hairSprites, lipsSprites, lensSprite,
        winsgsSprites, dressSprites, rightArmSprites1, rightArmSprites2, leftArmSprites1, leftArmSprites2,
        rightLegSprites1, rightLegSprites2, leftLegSprites1;
    // Girls the selection screen offers: every array needs an element for each.
    int girlCount = 0;

    const char* typeName() const override { return "girlManager"; }
    void onCreate() override;
    void fields(engine::FieldVisitor& v) override;
    void checkScene(engine::SceneReport& report) override;

    // Dresses every part for the stored girl. A girl number outside the arrays is a fault
    // of the scene: reported before any part changes, so she keeps her look.
    void chnageGirl();
};

}  // namespace game
