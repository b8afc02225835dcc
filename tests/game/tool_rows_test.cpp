// The folded tool tables: no name or tag matches rows of two families, so the order of
// the families cannot change what a press does. What each row does is played through
// the pointer in level_drag_tool_test.cpp and the stage tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/level_parts.h"
#include "game/stages/level3.h"

namespace {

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
