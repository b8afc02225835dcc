// The bot plays both hair spas through the styling area and out of it, through the
// salon binary, as `salon --autoplay level1` does.
#include <gtest/gtest.h>

#include <string>

#include "protocol/automation_child.h"

namespace {

TEST(StylingAutoplay, PlaysEachHairSpaAndItsStylingAreaIntoTheNextLevel) {
    struct Case {
        const char* scene;
        const char* next;
    };
    // Each level is a run of its own with an empty data folder, so the second does not build on
    // progress from the first.
    for (Case c : {Case{"level1", "level2"}, Case{"level2", "level3"}}) {
        SCOPED_TRACE(c.scene);
        test::TempDir data;
        test::RunResult r = test::run({SALON_BINARY, "--autoplay", c.scene, "--data-dir", data.path().string()});
        // Not fatal, so after a bad exit the checks below still show how far the bot came.
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        // Both levels must log all of these steps. Each is searched for on its own, so their order
        // and number are not checked.
        for (const char* step : {"tap table/page0/styles/1", "drag styleTools/brush1", "[level3.HairColorSelect()]",
                                 "drag styleTools/brush2", "tap tableF/arrowNext", "drag table/page4/curlers/curler",
                                 "drag table/page6/shinePair/shiner", "drag table/page6/shinePair/removerH",
                                 "tap table/page7/decBtn1", "[level3.changeDecH1()]"})
            EXPECT_NE(r.out.find(step), std::string::npos) << step << "\n" << r.out;
        EXPECT_NE(r.out.find(std::string("-> scene ") + c.next), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("done: the next scene after"), std::string::npos) << r.out;
    }
}

}  // namespace
