// The bot plays "level5" through the salon binary from load to the level-up panel: on
// every nail a design built up piece by piece, then a polish (grid 1 and grid 5 in
// turn), a sticker and the tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/child_process.h"

namespace {

int linesWith(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

TEST(NailAutoplay, BuildsADesignAndBrushesAPolishOnEveryNail) {
    test::TempDir data;
    test::RunResult r = test::run({SALON_BINARY, "--autoplay", "level5", "--data-dir", data.path().string()});
    std::vector<std::string> lines = r.lines();
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(linesWith(lines, "done: the level-up panel is shown"), 1) << r.out;
    struct Step {
        const char* line;
        int times;
    };
    for (const Step& s : {Step{"[level3.decApply()] -> pulsing +nailPieces/shapeP", 5},
                          Step{"drag nailPieces/shapeP over 1 target", 5},
                          Step{"drag mixtureBrushHolder/brushS over", 5},
                          Step{"drag nailPieces/shadowP over 1 target", 5},
                          Step{"drag formFilerHolder/filerS over", 5},
                          Step{"tap grid1/viewport/items/", 3},
                          Step{"tap grid5/viewport/items/", 2},
                          Step{"drag polishBrushHolder/brushNail over", 5},
                          Step{"[level3.tickNailDecoPress()]", 5}})
        EXPECT_EQ(linesWith(lines, s.line), s.times) << s.line << "\n" << r.out;
}

}  // namespace
