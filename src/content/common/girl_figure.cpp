/*
 * Builds the girl in two forms from one table of body parts. addGirl makes the full figure out of
 * sprites layered by sorting order, and hands each node and its list of pictures to a girlManager,
 * which dresses her. addGirlPortrait makes a head for the UI out of images, for a girl fixed by
 * the caller and with no scripts. The part names in the table are also the node names, and both
 * seatBehindTray and the portrait look parts up by them, so a renamed row must be renamed there
 * too.
 */
#include "content/common/girl_figure.h"

#include <vector>

#include "content/common/girls.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/shell/eye_close.h"
#include "game/shell/eye_movement.h"
#include "game/shell/girl_manager.h"
#include "game/shell/preference_keys.h"

namespace content {

namespace {

// One body part: the girlManager field it fills, its picture (one per girl), where it
// sits, how big it is drawn and in which order.
struct Part {
    // Pointers to members let one loop fill the dresser: a new row in the table sets its node
    // field and its picture list with no further code.
    engine::NodeRef game::girlManager::*field;
    std::vector<std::string> game::girlManager::*sprites;
    const char* name;
    const char* picture;
    engine::Vec3 position;
    engine::Vec2 size;
    int order;
    bool mirrored = false;
};

using G = game::girlManager;
// Back to front. The left side reuses the right side's pictures, mirrored. The arms
// hang against her sides, the forearm overlapping the upper arm so the elbow is smooth.
const Part kParts[] = {
    {&G::wing1, &G::winsgsSprites, "wing1", "wing", {-1.9f, -3.4f, 0}, {2.4f, 3.0f}, 10},
    {&G::wing2, &G::winsgsSprites, "wing2", "wing", {1.9f, -3.4f, 0}, {2.4f, 3.0f}, 10, true},
    {&G::rightLeg1, &G::rightLegSprites1, "rightLeg1", "leg", {-figure::kFootX, -8.7f, 0}, {0.6f, 3.4f}, 11},
    // Her pair of shoes, one on each foot.
    {&G::rightLeg2, &G::rightLegSprites2, "rightLeg2", "shoes", {0, figure::kSoleY + 0.38f, 0}, {2.0f, 0.8f}, 12},
    {&G::leftLeg1, &G::leftLegSprites1, "leftLeg1", "leg", {figure::kFootX, -8.7f, 0}, {0.6f, 3.4f}, 11, true},
    {&G::body, &G::bodySprites, "body", "body", {0, -3.8f, 0}, {2.2f, 4.8f}, 13},
    {&G::dressG, &G::dressSprites, "dressG", "dress", {figure::kDress.x, figure::kDress.y, 0}, figure::kDressSize, 14},
    {&G::rightArm1, &G::rightArmSprites1, "rightArm1", "upperArm", {-1.17f, -3.55f, 0}, {0.6f, 2.2f}, 15},
    {&G::rightArm2, &G::rightArmSprites2, "rightArm2", "lowerArm", {-1.17f, -5.6f, 0}, {0.6f, 2.4f}, 15},
    {&G::leftArm1, &G::leftArmSprites1, "leftArm1", "upperArm", {1.17f, -3.55f, 0}, {0.6f, 2.2f}, 15, true},
    {&G::leftArm2, &G::leftArmSprites2, "leftArm2", "lowerArm", {1.17f, -5.6f, 0}, {0.6f, 2.4f}, 15, true},
    {&G::face, &G::faceSprites, "face", "face", {0, 0, 0}, {3.2f, 3.6f}, 16},
    {&G::lensG, &G::lensSprite, "lensG", "lens", {0, 0.05f, 0}, {2.0f, 0.6f}, 17},
    {&G::lips, &G::lipsSprites, "lips", "lips", {0, -0.85f, 0}, {0.8f, 0.4f}, 17},
    {&G::eyeBlink, &G::eyeBlinkSprites, "eyeBlink", "eyesClosed", {0, 0.1f, 0}, {2.2f, 1.0f}, 19},
    {&G::eyeBlink2, &G::eyeBlinkSprites, "eyeBlink2", "eyesClosed", {0, 0.1f, 0}, {2.2f, 1.0f}, 19},
    {&G::hairG, &G::hairSprites, "hairG", "hair", {0, 0, 0}, {4.6f, 6.0f}, 20},
};

constexpr float kPupilX = figure::kEyeX, kPupilY = figure::kEyes.y, kPupilSize = 0.26f;
// Above the face (16) and the lens (17), but below the closed eyes (19) and the hair (20), so a
// blink covers the pupils.
constexpr int kPupilOrder = 18;

engine::Sprite& addSprite(engine::World& w, engine::Node& parent, const char* name, std::string picture,
                          engine::Vec3 position, engine::Vec2 size, int order) {
    engine::Node& n = w.createNode(name, &parent);
    n.setLocalPosition(position);
    auto& sprite = n.add<engine::Sprite>();
    sprite.picture = std::move(picture);
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

}  // namespace

// Girls count from 0 in code and from 1 in picture names: girlPicture(0, "face") is "girl1_face".
std::string girlPicture(int girl, const char* part) { return "girl" + std::to_string(girl + 1) + "_" + part; }

// A stored number outside 0 to girlCount() - 1 falls back to girl 0, so the result can index the
// per-girl lists as long as there is a girl at all.
int chosenGirl(engine::World& w) {
    int girl = w.prefs().getInt(game::kGirlKey);
    return girl >= 0 && girl < girlCount() ? girl : 0;
}

engine::Node& addGirl(engine::World& w, engine::Node* parent, engine::Vec3 position, float scale) {
    engine::Node& girl = w.createNode("girl", parent);
    girl.setLocalPosition(position);
    girl.setLocalScale({scale, scale, 1});
    // Assembled inactive, so that her scripts wake up with every field set even when she
    // is added to a running scene.
    girl.setActive(false);
    auto& dresser = girl.add<game::girlManager>();
    dresser.girlCount = girlCount();

    for (const Part& p : kParts) {
        // Girl 0's look until the dresser applies the stored girl.
        engine::Sprite& s = addSprite(w, girl, p.name, girlPicture(0, p.picture), p.position, p.size, p.order);
        s.flipX = p.mirrored;
        // Both targets come from the row: the node goes into the dresser's field, and the list
        // below gets one picture per girl, in girl order.
        dresser.*p.field = s.node();
        auto& pictures = dresser.*p.sprites;
        // Some rows share a list, such as the two wings and the two closed-eye parts. Only the
        // first of them fills it; without this test the second would append every girl's picture
        // again and double its length.
        if (pictures.empty())
            for (int g = 0; g < girlCount(); ++g) pictures.push_back(girlPicture(g, p.picture));
    }
    // The pupils are not in the table because their picture is the same for every girl, so the
    // dresser gets no field or list for them. Side -1 is the left of the picture, +1 the right.
    for (float side : {-1.0f, 1.0f}) {
        engine::Sprite& pupil = addSprite(w, girl, side < 0 ? "eyeLeft" : "eyeRight", "girl_pupil",
                                          {side * kPupilX, kPupilY, 0}, {kPupilSize, kPupilSize}, kPupilOrder);
        pupil.node().add<game::EyeMovement>();
    }

    // Her eyes start open. Both closed-eye sprites lie over the pupils, and only the first one is
    // handed to EyeClose.
    dresser.eyeBlink->setActive(false);
    dresser.eyeBlink2->setActive(false);
    girl.add<game::EyeClose>().closeEye = dresser.eyeBlink;
    girl.setActive(true);
    return girl;
}

// Hides both legs and both feet: rightLeg2 is the single sprite with the pair of shoes, so there
// is no fourth name. A part that is not found is skipped.
void seatBehindTray(engine::Node& girl) {
    for (const char* leg : {"rightLeg1", "rightLeg2", "leftLeg1"})
        if (engine::Node* n = girl.findChild(leg)) n->setActive(false);
}

engine::Node& addGirlPortrait(engine::World& w, engine::Node* parent, int girl, engine::Vec3 position,
                              float scale) {
    engine::Node& portrait = w.createNode("portrait", parent);
    portrait.setLocalPosition(position);
    portrait.setLocalScale({scale, scale, 1});
    // UI is drawn in hierarchy order, so the head is laid back to front.
    auto add = [&](const char* name, std::string picture, engine::Vec3 at, engine::Vec2 size) {
        engine::Node& n = w.createNode(name, &portrait);
        n.setLocalPosition(at);
        auto& image = n.add<engine::Image>();
        image.picture = std::move(picture);
        image.size = size;
    };
    // This order replaces the table's sorting numbers, which images do not use. Each name must
    // exist in the table, since the row found is used without a further test.
    for (const char* part : {"face", "lensG", "lips", "hairG"}) {
        const Part* p = nullptr;
        for (const Part& candidate : kParts)
            if (std::string(candidate.name) == part) p = &candidate;
        add(p->name, girlPicture(girl, p->picture), p->position, p->size);
        // The pupils follow the lens directly, so they lie over it and under the hair, as in the
        // full figure.
        if (std::string(part) == "lensG")
            for (float side : {-1.0f, 1.0f})
                add(side < 0 ? "eyeLeft" : "eyeRight", "girl_pupil", {side * kPupilX, kPupilY, 0},
                    {kPupilSize, kPupilSize});
    }
    return portrait;
}

}  // namespace content
