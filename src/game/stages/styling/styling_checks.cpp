// What --check-scenes asks of the styling area: the eight pages and their arrows, every
// style and curler number inside the arrays it indexes, each button group alone under
// its parent, the grids' buttons and scroll bars, the tools, the hair's points and
// masks, the gloss, and the area's own way out.
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/level/drag_tool.h"
#include "game/stages/common/tool_checks.h"
#include "game/stages/styling/styling_stages.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

// ArrowPress indexes the table's children from 0 to its kLastPage, 7, so this count and that
// constant have to change together.
constexpr size_t kPages = 8;

// Climbs the parent links from the node itself, so a node counts as within itself; a null parent
// ends the climb.
bool within(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* n = &node; n; n = n->parent())
        if (n == &ancestor) return true;
    return false;
}

// Depth first, the node itself before its children: the first ScrollView met wins, and null means
// the whole subtree has none.
engine::ScrollView* scrollViewIn(engine::Node& node) {
    if (auto* view = node.get<engine::ScrollView>()) return view;
    for (engine::Node* child : node.children())
        if (auto* view = scrollViewIn(*child)) return view;
    return nullptr;
}

// A number read from `node`'s name must index every one of `arrays` (name, length).
void checkNumber(engine::SceneReport& r, const engine::Node& node,
                 std::initializer_list<std::pair<const char*, size_t>> arrays) {
    auto number = parseDecimal(node.name());
    if (!number) {
        r.fault(node, "the name '" + node.name() + "' is not a decimal integer (the stage reads its number)");
        // With no number there is nothing to hold against the arrays.
        return;
    }
    // Each array is judged on its own, so one number can give several faults. With a length of 6,
    // numbers 0 to 5 pass, while 6 and -1 are reported.
    for (auto [array, length] : arrays)
        if (*number < 0 || size_t(*number) >= length)
            r.fault(node, "number " + node.name() + " is outside level3." + array + " (length " +
                              std::to_string(length) + ")");
}

// The chosen button is enlarged and its siblings put back: a group must be alone.
void checkAlone(engine::SceneReport& r, const engine::Node& button, bool (*member)(const engine::Node&),
                const char* group) {
    const engine::Node* parent = button.parent();
    // A node without a parent has no siblings to disturb.
    if (!parent) return;
    for (const engine::Node* sibling : parent->children())
        if (!member(*sibling))
            r.fault(*sibling, std::string("shares its parent with the ") + group +
                                  ", which are rescaled when one is chosen");
}

// The same tag by which the press rows route a press to HairStylestyleSelect, so whatever carries
// it must meet the style checks.
bool isStyleButton(const engine::Node& n) { return n.tag() == "dummy"; }
bool isButton(const engine::Node& n) { return n.get<engine::Button>() != nullptr; }

bool boundTo(const engine::Button& b, const std::string& prefix) {
    // rfind from position 0 can match at the very start only, so the prefix must open the
    // handler's text and any arguments may follow it.
    for (const auto& h : b.handlers)
        if (h.text.rfind(prefix, 0) == 0) return true;
    return false;
}

// A grid: child 1 its scroll bar; the buttons are the scroll view's content, each with
// its picture on child 0 and `handler` bound.
void checkGrid(engine::SceneReport& r, engine::World& w, const engine::NodeRef& ref, const char* field,
               const std::string& handler) {
    engine::Node* grid = ref.get();
    // An unset reference is passed over here without a fault.
    if (!grid) return;
    std::string what = std::string("level3.") + field;
    // gridScroll takes the Scrollbar from child 1 of a colour grid once the grid has come in. The
    // count is tested first, so child(1) is reached only when it exists.
    if (grid->childCount() < 2 || !grid->child(1).get<engine::Scrollbar>())
        r.fault(*grid, what + ": child 1 needs a Scrollbar (the grid scrolls through it)");
    // The view may sit at any depth under the grid; its content is a reference that the world
    // resolves.
    engine::ScrollView* view = scrollViewIn(*grid);
    engine::Node* content = view ? w.resolve(view->content) : nullptr;
    if (!content || content->childCount() == 0) {
        r.fault(*grid, what + " needs a ScrollView whose content holds its buttons");
        // The checks below need at least one button, and front() at the end needs a content that
        // is not empty.
        return;
    }
    for (engine::Node* b : content->children()) {
        auto* button = b->get<engine::Button>();
        // A child without a Button is skipped here but still reported, by checkAlone below.
        if (!button) continue;
        if (!boundTo(*button, handler)) r.fault(*b, "needs its handler " + handler + "() bound");
        // changeDecH1 reads the ornament's picture from this Image, so a button without it could
        // not dress the hair.
        if (b->childCount() == 0 || !b->child(0).get<engine::Image>())
            r.fault(*b, "needs child 0 with an Image (the picture it gives)");
    }
    // One call covers the group: checkAlone goes through all children of the content, the first
    // one included.
    checkAlone(r, *content->children().front(), isButton, "grid's buttons");
}

void checkArrows(engine::SceneReport& r, const engine::NodeRef& ref) {
    engine::Node* arrows = ref.get();
    if (!arrows || arrows->childCount() < 2) return;  // the spa's check reports it
    for (size_t k = 0; k < 2; ++k) {
        engine::Node& arrow = arrows->child(k);
        // ArrowPress tells the direction by these names; under another name a press would still
        // send the grids away but turn no page.
        if (arrow.name() != "arrowNext" && arrow.name() != "arrowBack")
            r.fault(arrow, "a page arrow must be named \"arrowNext\" or \"arrowBack\"");
        if (arrow.tag() != "dummy1") r.fault(arrow, "a page arrow must be tagged \"dummy1\" (its press turns the page)");
        // setArrows requires a BoxTrigger on both arrows, to switch them off during a turn and on
        // again after it.
        if (!arrow.get<engine::BoxTrigger>() || !arrow.get<level3DragTool>())
            r.fault(arrow, "a page arrow needs a BoxTrigger and a level3DragTool");
    }
}

// Left through a button of its own, outside the level-up panel.
void checkWayOut(engine::SceneReport& r, engine::World& w, const LevelCore& level) {
    // Without a panel, any button bound to the handler counts as a way out.
    const engine::Node* panel = level.levelUp.get();
    // The opening bracket belongs to the prefix, so a handler whose name merely begins the same
    // way does not match.
    for (const char* handler : {"level3.nextlevel(", "level3.GoToSelection("}) {
        bool found = false;
        for (engine::Node* n : w.allNodes()) {
            auto* b = n->get<engine::Button>();
            bool onPanel = panel && within(*n, *panel);
            found = found || (b && !onPanel && boundTo(*b, handler));
        }
        if (!found)
            r.fault(level.node(), std::string("the styling area needs a button of its own bound to ") + handler + "…)");
    }
}

// The hair's masks reveal the applied hair and nothing else that is masked.
void checkMaskBand(engine::SceneReport& r, engine::World& w, const engine::Node& points, const engine::Node* upper) {
    for (engine::Node* n : w.allNodes()) {
        auto* sprite = n->get<engine::Sprite>();
        // A sprite with MaskMode::None ignores masks, and upperStyle is the one meant to be
        // reached.
        if (!sprite || n == upper || sprite->mask == engine::MaskMode::None) continue;
        // Points without a Mask are skipped, as partCheck reports them itself.
        for (const engine::Node* p : points.children())
            if (auto* mask = p->get<engine::Mask>(); mask && mask->appliesTo(sprite->sortingOrder)) {
                r.fault(*n, "the hair's masks reach it too (their order band must cover upperStyle only)");
                // One fault per sprite is enough, however many points reach it.
                break;
            }
    }
}

}  // namespace

void StylingStages::partCheck(engine::SceneReport& r) {
    itemGridCheck(r);
    // itemGridCheck runs for every plan; what follows concerns the free styling area alone.
    if (!stylingPlan.styling) return;
    engine::World& w = world();
    stage::needChildren(r, table, "table", kPages, "the styling table's eight pages");
    checkArrows(r, tableF);

    for (engine::Node* n : w.allNodes()) {
        if (isStyleButton(*n)) {
            // HairStylestyleSelect indexes all three arrays with the button's number, so it has to
            // fit the shortest of them.
            checkNumber(r, *n, {{"hairStyleSprites", hairStyleSprites.size()},
                                {"hairFrontPos", hairFrontPos.size()},
                                {"colorGrids", colorGrids.size()}});
            checkAlone(r, *n, isStyleButton, "style buttons");
            stage::checkPressable(r, engine::NodeRef(*n), "style button", n->name().c_str());
        }
        if (n->name() == "decBtn1") stage::checkPressable(r, engine::NodeRef(*n), "decBtn1", "decBtn1");
    }
    for (const engine::NodeRef& grid : colorGrids) checkGrid(r, w, grid, "colorGrids", "level3.HairColorSelect");
    checkGrid(r, w, decGrid1, "decGrid1", "level3.changeDecH1");
    checkButtonNames(w, r, "level3.HairColorSelect");
    checkButtonNames(w, r, "level3.changeDecH1");

    // The names are what the press and contact rows match on, and child 1 holds the particles that
    // rubbing plays and quietStyling stops.
    stage::checkTool(r, brush1, {.field = "brush1", .name = "brush1", .contactName = "brushCollider1",
                                 .particleChildren = {1}});
    stage::checkTool(r, brush2, {.field = "brush2", .name = "brush2", .contactName = "brushCollider2",
                                 .particleChildren = {1}});
    for (const engine::NodeRef& curler : curlers) {
        stage::checkTool(r, curler, {.field = "curlers", .name = "curler", .contactName = "curlerCollider",
                                     .particleChildren = {2}});
        // A curler carries its number as the name of child 1, and the particles played on its
        // press are on child 2.
        if (engine::Node* c = curler.get(); c && c->childCount() > 1) {
            checkNumber(r, c->child(1), {{"hairCurlPos", hairCurlPos.size()}, {"curlerToolPos", curlerToolPos.size()}});
            if (!c->child(1).get<engine::Sprite>()) r.fault(c->child(1), "needs a Sprite (the curled hair it gives)");
        }
    }
    // No contact collider is named for the pair: the contact rows match the tools by their own
    // names against "shine". Their particles are on child 0, where shineRub plays them.
    stage::checkTool(r, shiner, {.field = "shiner", .name = "shiner", .particleChildren = {0}});
    stage::checkTool(r, removerH, {.field = "removerH", .name = "removerH", .particleChildren = {0}});
    stage::checkName(r, shine, "shine", "shine");
    stage::checkSprites(r, shine, "shine", false);
    if (engine::Node* s = shine.get(); s && !s->get<engine::BoxTrigger>())
        r.fault(*s, "level3.shine needs a BoxTrigger (the shine pair's target)");

    engine::Node* upper = upperStyle.get();
    engine::Node* lower = lowerStyle.get();
    auto* upperSprite = upper ? upper->get<engine::Sprite>() : nullptr;
    if (upper && (!upperSprite || upperSprite->mask != engine::MaskMode::VisibleInside))
        r.fault(*upper, "level3.upperStyle needs a Sprite drawn only inside masks");
    // Local positions and scales compare directly only under one parent, hence both tests
    // together.
    if (upper && lower && (upper->parent() != lower->parent() || upper->localScale() != lower->localScale()))
        r.fault(*upper, "level3.upperStyle must share lowerStyle's parent and scale (it hands its place over)");
    if (engine::Node* points = hairMask.get()) {
        if (points->childCount() == 0) r.fault(*points, "level3.hairMask has no coverage points");
        for (engine::Node* p : points->children()) {
            auto* mask = p->get<engine::Mask>();
            // A point lacking any of the three gets this fault alone; the sorting order is looked
            // at only when a Mask is there to ask.
            if (p->tag() != "mask" || !p->get<engine::CircleTrigger>() || !mask)
                r.fault(*p, "a coverage point must be tagged \"mask\" with a CircleTrigger and a Mask");
            else if (upperSprite && !mask->appliesTo(upperSprite->sortingOrder))
                r.fault(*p, "its Mask does not reach upperStyle's sorting order");
        }
        // The other half of the band test: the loop above wants each mask to reach upperStyle,
        // this one wants it to reach no other masked sprite.
        checkMaskBand(r, w, *points, upper);
    }
    checkWayOut(r, w, *this);
}

}  // namespace game
