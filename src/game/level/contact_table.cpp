// The contact tables: which contact of which object calls which stage handler. Begin
// rows fire when a contact starts (counting stages: the handler switches the point's
// collider off, so each point counts once); continue rows fire on every physics step
// while it lasts (rubbing stages). Each stage family adds its rows here, in order.
#include "game/level/level3.h"
#include "game/level/tool_rows.h"

namespace game {

namespace {
using By = ContactRow::By;
}

const std::vector<ContactRow>& contactBeginTable() {
    static const std::vector<ContactRow> rows = {
        {"soapCollider", By::Tag, "mask", [](level3& l, engine::Node&, engine::Node& o) { l.soapRub(o); }},
        {"showerCollider2", By::Tag, "mask", [](level3& l, engine::Node&, engine::Node& o) { l.showerApply2(o); }},
        {"brushMCollider", By::Tag, "mask", [](level3& l, engine::Node&, engine::Node& o) { l.foamApply(o); }},
        {"shampooCollider", By::Tag, "mask", [](level3& l, engine::Node&, engine::Node& o) { l.shampooApply(o); }},
        {"spongeCollider", By::Tag, "mask", [](level3& l, engine::Node&, engine::Node& o) { l.spongeRub(o); }},
    };
    return rows;
}

const std::vector<ContactRow>& contactContinueTable() {
    static const std::vector<ContactRow> rows = {
        {"towel", By::Name, "headCollider", [](level3& l, engine::Node&, engine::Node&) { l.towelRub(); }},
        {"dryer", By::Name, "headCollider", [](level3& l, engine::Node&, engine::Node&) { l.dryerRub(); }},
        {"oil", By::Name, "oilLayer", [](level3& l, engine::Node&, engine::Node&) { l.oilRub(); }},
        {"oilLayer", By::Name, "headCollider", [](level3& l, engine::Node&, engine::Node&) { l.oilRubWithHand(); }},
        {"scissor", By::Name, "hairCut", [](level3& l, engine::Node&, engine::Node&) { l.scissorRub(); }},
        {"comb", By::Name, "headCollider", [](level3& l, engine::Node&, engine::Node&) { l.combRubbing(); }},
    };
    return rows;
}

}  // namespace game
