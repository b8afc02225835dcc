// The families profile and the parental gate through the automation interface of the
// real game: a level starts without an interstitial, and the rate button's address is
// opened only once the gate's question has been answered.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "automation_child.h"
#include "support/child_process.h"

namespace {

using nlohmann::json;
using test::AutomationChild;

// Each call sends its own log command and searches only that answer, matching the fragment
// anywhere within a line.
bool logHas(AutomationChild& session, const std::string& fragment) {
    json answer = session.send(R"({"cmd":"log"})");
    for (const auto& line : answer["lines"])
        if (line.get<std::string>().find(fragment) != std::string::npos) return true;
    return false;
}

TEST(FamilyProtocol, AFamiliesLevelStartsWithoutAnInterstitialAndTheGateGuardsTheStore) {
    test::TempDir dir;
    // The temporary stream closes at the end of this statement, so the settings are fully written
    // before the child starts and reads them.
    std::ofstream(dir.file("settings.json")) << R"({"ads.profile": "families", "ads.loadLatency": 0})";
    AutomationChild session(
        {SALON_BINARY, "--automation", "--data-dir", dir.path().string(), "--settings", dir.file("settings.json")});

    session.send(R"({"cmd":"load","scene":"level1"})");
    session.send(R"({"cmd":"step","seconds":2})");
    EXPECT_EQ(session.send(R"({"cmd":"find","name":"AdFullScreen"})")["paths"], json::array());
    json ads = session.send(R"({"cmd":"fields","path":"AdController","component":"AdController"})")["fields"];
    EXPECT_EQ(ads["profile"], "families");
    EXPECT_TRUE(logHas(session, "Interstitial ad waits for a break."));

    session.send(R"({"cmd":"load","scene":"MainScene"})");
    session.send(R"({"cmd":"step","frames":70})");
    session.send(R"({"cmd":"log"})");
    session.send(R"({"cmd":"click","path":"RateButton"})");
    session.send(R"({"cmd":"step","frames":2})");
    // This has to hold before the question is answered; without it, the final check could pass
    // with a gate that guards nothing.
    EXPECT_FALSE(logHas(session, "open url"));
    json gate = session.send(R"({"cmd":"fields","path":"ParentalGate","component":"ParentalGate"})")["fields"];
    ASSERT_EQ(gate["isOpen"], true) << gate.dump();
    // `digits` gives the number on each key by slot, and keys are addressed by slot, not by
    // number. With digits {7, 2, 9} and asked {9, 7}, the clicks go to Key2 and then Key0.
    std::vector<int> digits = gate["digits"].get<std::vector<int>>();
    for (int number : gate["asked"].get<std::vector<int>>()) {
        size_t slot = 0;
        while (slot < digits.size() && digits[slot] != number) ++slot;
        // The search ends at digits.size() when no key carries the number; stopping here avoids
        // clicking a key that does not exist.
        ASSERT_LT(slot, digits.size());
        session.send(json{{"cmd", "click"}, {"path", "ParentalGate/Panel/Card/Keys/Key" + std::to_string(slot)}});
        // A frame passes after each click, so two key presses never share one.
        session.send(R"({"cmd":"step","frames":1})");
    }
    EXPECT_TRUE(logHas(session, "open url: https://"));
    session.send(R"({"cmd":"quit"})");
}

}  // namespace
