// The folded tool tables: the spa family's rows are the rows of the press, release and
// contact tables for the spa tools, in the tables' order, and no name or tag matches
// rows of two families (so the order of the families cannot change what a press does).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/level/level_parts.h"
#include "game/stages/level3.h"

namespace {

using game::Show;
using game::SpaStages;

// A row's columns as data: the match, the hand indicator (shown/hidden, whether it is
// placed and how high and turned), whether a collider is switched, the tool's pose,
// the pulse and whether the row has a reaction of its own.
struct Columns {
    std::string match;
    Show show = Show::Keep;
    // Defaults stand for a row that leaves the column alone, so the expected lists below can drop
    // trailing columns.
    bool placed = false;
    float up = 0;
    // Unset differs from zero here and in the two optionals below: the pressed "brushM" sets
    // rotation 0, while "soap" sets none.
    std::optional<float> turn;
    bool collider = false;
    std::optional<engine::Vec3> scale;
    std::optional<float> rotation;
    bool pulseOn = false;
    bool other = false;
    // Compares every member, floats exactly; a column added above joins the comparison by itself,
    // but `columnsOf` must also fill it.
    bool operator==(const Columns&) const = default;
};

// A template, so that rows of different types can be flattened into the same columns.
template <class Row>
Columns columnsOf(const Row& row) {
    // A row with a tag is labelled by it, as in "tag circle0"; otherwise its first name stands for
    // it, and further names go uncompared.
    Columns c{.match = row.match.tag.empty() ? std::string(row.match.names.at(0)) : "tag " + std::string(row.match.tag),
              .show = row.hand.show,
              .placed = row.hand.at != nullptr,
              .up = row.hand.up,
              .turn = row.hand.turn,
              .collider = row.collider != nullptr,
              .scale = row.tool.scale,
              .rotation = row.tool.rotation,
              .other = row.other != nullptr};
    // Row types without a `pulseOn` member still compile, since the branch is dropped for them and
    // the column stays false.
    if constexpr (requires { row.pulseOn; }) c.pulseOn = row.pulseOn;
    return c;
}

// Equal scale on all three axes; "shower2" is written out in the press list because its z stays 1.
constexpr engine::Vec3 s(float v) { return {v, v, v}; }

// Lets a failed comparison name its rows. Only the match is printed, so two rows that differ in
// another column look alike in the message.
std::ostream& operator<<(std::ostream& out, const Columns& c) { return out << c.match; }

TEST(ToolRows, TheSpaPressRowsKeepTheirColumnsAndOrder) {
    const Show On = Show::Shown, Off = Show::Hidden, Keep = Show::Keep;
    // Values follow the member order of `Columns`. "twizer", for one, shows the hand without
    // placing it, switches a collider, scales to 0.7, sets no rotation and has its own reaction.
    std::vector<Columns> expected = {
        {"soap", On, true, 0.6f, -16.0f, true, s(1.1f)},
        {"shower2", On, true, 0.6f, -16.0f, true, engine::Vec3{1.1f, 1.1f, 1}},
        {"towel", On, true, 0.6f, -16.0f, true, {}, {}, false, true},
        {"brushM", On, true, 0.6f, -16.0f, true, s(1.1f), 0.0f},
        {"dryer", On, true, 0.6f, -16.0f, true, s(1.1f), {}, false, true},
        {"oil", On, true, 0.6f, -16.0f, true, s(1.1f)},
        {"oilLayer", Off, false, 0, {}, true},
        {"steamer", Keep, false, 0, {}, false, {}, {}, false, true},
        {"twizer", On, false, 0, {}, true, s(0.7f), {}, false, true},
        {"strip", On, true, 0.6f, -16.0f, true, s(1.2f)},
        {"shampoo", On, true, 0.6f, -16.0f, true, s(1.1f)},
        {"sponge", On, true, 0.6f, -16.0f, true},
        {"scissor", On, true, 2.0f, -16.0f, true, s(1.1f)},
        {"comb", On, true, 0.6f, -16.0f, true, s(1.1f)},
    };
    std::vector<Columns> rows;
    for (const auto& row : SpaStages::toolRows().press) rows.push_back(columnsOf(row));
    // Vector equality also fails on a missing, extra or moved row.
    EXPECT_EQ(rows, expected);
}

TEST(ToolRows, TheSpaReleaseRowsKeepTheirColumnsAndOrder) {
    const Show On = Show::Shown, Off = Show::Hidden, Keep = Show::Keep;
    // Most tools return to scale 1, but "twizer" goes to 0.6 and "shampoo" to 0.47. "oilLayer"
    // runs opposite to the others: its press hides the hand and its release shows it.
    std::vector<Columns> expected = {
        {"soap", Off, false, 0, {}, true, s(1), {}, true, true},
        {"shower2", Off, false, 0, {}, true, s(1), {}, true, true},
        {"towel", Off, false, 0, {}, true, {}, {}, true, true},
        {"brushM", Off, false, 0, {}, true, s(1), 114.0f, true, true},
        {"dryer", Off, false, 0, {}, true, s(1), {}, true, true},
        {"oil", Off, false, 0, {}, true, s(1), {}, true, true},
        {"oilLayer", On, false, 0, {}, true, {}, {}, false, true},
        {"steamer", Keep, false, 0, {}, false, {}, {}, false, true},
        {"twizer", Off, false, 0, {}, true, s(0.6f), {}, true, true},
        {"strip", Off, false, 0, {}, true, s(1), {}, true, false},
        {"shampoo", Off, false, 0, {}, true, s(0.47f), {}, true, true},
        {"sponge", Off, false, 0, {}, true, {}, {}, true, true},
        {"scissor", Off, false, 0, {}, true, s(1), {}, true, true},
        {"comb", Off, false, 0, {}, true, s(1), {}, true, true},
    };
    std::vector<Columns> rows;
    for (const auto& row : SpaStages::toolRows().release) rows.push_back(columnsOf(row));
    EXPECT_EQ(rows, expected);
}

TEST(ToolRows, TheSpaContactRowsKeepTheirOrder) {
    // Flattens a contact row to "self tag other" or "self name other", so the kind of match is
    // compared along with both names.
    auto list = [](const auto& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(std::string(row.self) + (row.by == game::By::Tag ? " tag " : " name ") + std::string(row.other));
        return out;
    };
    EXPECT_EQ(list(SpaStages::toolRows().contactBegin),
              (std::vector<std::string>{"soapCollider tag mask", "showerCollider2 tag mask", "brushMCollider tag mask",
                                        "twizerCollider tag mask", "strip name blackHeads", "shampooCollider tag mask",
                                        "spongeCollider tag mask"}));
    EXPECT_EQ(list(SpaStages::toolRows().contactContinue),
              (std::vector<std::string>{"towel name headCollider", "dryer name headCollider", "oil name oilLayer",
                                        "oilLayer name headCollider", "scissor name hairCut",
                                        "comb name headCollider"}));
}

// Two small families whose rows both match "soap", and one tag each.
template <int N>
class Family : public virtual game::LevelCore {
public:
    // `N` makes two distinct types that share the name "soap" but differ in tag, so exactly one
    // clash exists between them.
    static const game::ToolRows<Family>& toolRows() {
        static const game::ToolRows<Family> rows{
            {{.match = {{"soap"}}}, {.match = {{}, N == 0 ? "circle0" : "circle1"}}}, {}, {}, {}};
        return rows;
    }

protected:
    // Empty because the test reads only the static rows and never creates a `Family`.
    void partFields(engine::FieldVisitor&) {}
    void partRoutines(engine::RoutineTable&) {}
    void partCheck(engine::SceneReport&) {}
    void partUpdate() {}
};

TEST(ToolRows, NoNameOrTagMatchesRowsOfTwoFamilies) {
    EXPECT_EQ(game::level3::rowsOfTwoFamilies(), std::vector<std::string>{});
    // Shows that the check can find a clash, which gives the empty result above its meaning. The
    // extra parentheses keep the template's comma from splitting the macro's arguments.
    EXPECT_EQ((game::LevelParts<Family<0>, Family<1>>::rowsOfTwoFamilies()),
              std::vector<std::string>{"name \"soap\""});
}

}  // namespace
