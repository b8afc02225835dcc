// The automation protocol through a real child process: what each command answers, how
// errors are answered without ending the session, when input reaches the game, loads,
// the fields of a script with every kind of value, and screenshots.
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "protocol/automation_child.h"
#include "support/child_process.h"
#include "protocol/face_care_fixture.h"

namespace {

using nlohmann::json;
using test::AutomationChild;

// `expected` is a part of `actual`: its keys are there with matching values; numbers
// match within 1e-5 (game time is a sum of float frames).
::testing::AssertionResult matches(const json& actual, const json& expected, const std::string& where = "") {
    // Objects match by subset: a key the answer has and `expected` lacks is ignored, so {"ok":
    // true} passes on an answer that also carries frame, time and scene. The order of keys plays
    // no part.
    if (expected.is_object()) {
        if (!actual.is_object()) return ::testing::AssertionFailure() << where << " is " << actual.dump() << ", not an object";
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            // Without this check a missing key would have to be read from a const json, which
            // nlohmann does not allow.
            if (!actual.contains(it.key()))
                return ::testing::AssertionFailure() << where << " has no \"" << it.key() << "\" in " << actual.dump();
            // The path grows on the way down, so a mismatch deep in an answer reads like
            // ".fields.raised is false, expected true".
            auto r = matches(actual[it.key()], it.value(), where + "." + it.key());
            // The first mismatch is handed up unchanged; later keys are not looked at.
            if (!r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (expected.is_array()) {
        // Arrays are stricter than objects: same length and same order. Their elements go back
        // through matches(), so a component may still have more fields than the table names.
        if (!actual.is_array() || actual.size() != expected.size())
            return ::testing::AssertionFailure() << where << " is " << actual.dump() << ", expected " << expected.dump();
        for (size_t i = 0; i < expected.size(); ++i) {
            auto r = matches(actual[i], expected[i], where + "[" + std::to_string(i) + "]");
            if (!r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    // Both sides are read as double, so an expected whole 0 matches an answered 0.0. Numbers
    // further apart fall through to the comparison below and fail there.
    if (expected.is_number() && actual.is_number() && std::fabs(actual.get<double>() - expected.get<double>()) < 1e-5)
        return ::testing::AssertionSuccess();
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << where << " is " << actual.dump() << ", expected " << expected.dump();
}

// Each call starts a new child on the scene "fixtureKinds", so every test begins at frame 0 with
// its own counters and log. `more` goes after the fixed arguments.
AutomationChild fixtureSession(std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--automation", "--scene", "fixtureKinds"};
    args.insert(args.end(), more.begin(), more.end());
    return AutomationChild(test::fixtureChild(args));
}

// A session played in order: each command with (a part of) its answer.
TEST(Protocol, CommandsAnswerAsDocumented) {
    // The rows depend on each other. The step of 0.1 s makes 6 frames, and two more after the load
    // give 8, so a load does not reset the count. "raised" is false until the routine is started
    // and stepped. Same-named siblings are told apart by child index: the three dots are dot, #1
    // and #2, and "#0/#1" is the second child of the first root, Row. An empty array needs
    // json::array(), as a brace list cannot express it.
    const std::vector<std::pair<json, json>> table{
        {{{"cmd", "step"}, {"frames", 0}}, {{"ok", true}, {"frame", 0}, {"time", 0}, {"scene", "fixtureKinds"}}},
        {{{"cmd", "find"}, {"name", "dot"}}, {{"ok", true}, {"paths", {"Stage/Row/dot", "Stage/Row/#1", "Stage/Row/#2"}}}},
        {{{"cmd", "find"}, {"tag", "fixture"}}, {{"paths", {"Stage"}}}},
        {{{"cmd", "find"}, {"component", "FieldKinds"}}, {{"paths", {"Stage/Counter"}}}},
        {{{"cmd", "find"}, {"name", "dot"}, {"component", "Sprite"}}, {{"paths", json::array()}}},
        {{{"cmd", "find"}}, {{"paths", {"Stage", "Stage/Counter", "Stage/Row", "Stage/Row/dot", "Stage/Row/#1",
                                        "Stage/Row/#2", "Stage/Go", "Stage/Other", "Keeper"}}}},
        {{{"cmd", "get"}, {"path", "Stage/Row/#2"}},
         {{"object", {{"name", "dot"}, {"path", "Stage/Row/#2"}, {"tag", "Untagged"}, {"active", true},
                      {"activeInTree", true}, {"localPos", {2, -1, 0}}, {"worldPos", {2, -1, 0}},
                      {"worldRot", {0, 0, 0}}, {"localRot", {0, 0, 0}}, {"scale", {1, 1, 1}},
                      {"children", json::array()}}},
          {"components", json::array()}}},
        {{{"cmd", "get"}, {"path", "#0/#1"}}, {{"object", {{"name", "Row"}, {"children", {"dot", "dot", "dot"}}}}}},
        {{{"cmd", "get"}, {"path", "Stage/Go"}},
         {{"components", {{{"type", "Button"}, {"enabled", true}, {"handlers", {"FieldKinds.click()"}}}}}}},
        {{{"cmd", "get"}, {"path", "Stage/Counter"}},
         {{"components", {{{"type", "Sprite"}, {"picture", "soap"}},
                          {{"type", "CircleTrigger"}, {"enabled", true}},
                          {{"type", "FieldKinds"}, {"enabled", true}, {"flag", true}, {"raised", false}}}}}},
        {{{"cmd", "start"}, {"path", "Stage/Counter"}, {"component", "FieldKinds"}, {"routine", "raise"}}, {{"ok", true}}},
        {{{"cmd", "step"}, {"seconds", 0.1}}, {{"frame", 6}, {"time", 0.1}, {"scene", "fixtureKinds"}}},
        {{{"cmd", "fields"}, {"path", "Stage/Counter"}, {"component", "FieldKinds"}}, {{"fields", {{"raised", true}}}}},
        {{{"cmd", "key"}, {"key", "back"}}, {{"ok", true}}},
        {{{"cmd", "pointer"}, {"phase", "move"}, {"x", 0}, {"y", 0}}, {{"ok", true}}},
        {{{"cmd", "prefs"}}, {{"ok", true}, {"prefs", json::object()}}},
        {{{"cmd", "load"}, {"scene", "fixtureOther"}}, {{"ok", true}, {"scene", "fixtureOther"}}},
        {{{"cmd", "find"}, {"name", "Counter"}}, {{"paths", json::array()}}},
        {{{"cmd", "find"}, {"name", "Keeper"}}, {{"paths", {"Keeper"}}}},
        {{{"cmd", "get"}, {"path", "Keeper"}}, {{"object", {{"name", "Keeper"}, {"activeInTree", true}}}}},
        {{{"cmd", "step"}, {"frames", 2}}, {{"frame", 8}, {"scene", "fixtureOther"}}},
        {{{"cmd", "quit"}}, {{"ok", true}}},
    };
    AutomationChild session = fixtureSession();
    // A row that fails does not stop the loop, so one wrong answer early on can make later rows
    // fail with it.
    for (const auto& [command, expected] : table) EXPECT_TRUE(matches(session.send(command), expected)) << command.dump();
    // The read comes before wait(): it has to meet the end of the output, not one more line.
    EXPECT_FALSE(session.process().readLine()) << "nothing may follow the answer to quit";
    EXPECT_EQ(session.process().wait(), 0);
}

TEST(Protocol, LogHandsOverTheLinesWrittenSinceTheLastCall) {
    AutomationChild session = fixtureSession();
    // Takes away whatever the start of the session logged, so the count below covers only the
    // commands in between.
    session.send(R"({"cmd":"log"})");
    session.send(R"({"cmd":"start","path":"Stage/Counter","component":"FieldKinds","routine":"raise"})");
    // A load that fails must leave the session as it was: it adds no log line, and the click
    // queued next still has a scene to act in.
    session.send(R"({"cmd":"load","scene":"noSuchScene"})");
    session.send(R"({"cmd":"click","path":"Stage/Go"})");
    // The click above waits for a frame that has not been stepped yet. Loading another scene first
    // drops it, and that is the one line the log must hold.
    session.send(R"({"cmd":"load","scene":"fixtureOther"})");
    session.send(R"({"cmd":"step","frames":1})");
    json lines = session.send(R"({"cmd":"log"})")["lines"];
    ASSERT_TRUE(lines.is_array());
    // Stops the test here on a wrong count, since the next check indexes the first line.
    ASSERT_EQ(lines.size(), 1u) << lines.dump();
    EXPECT_NE(lines[0].get<std::string>().find("queued click was dropped"), std::string::npos) << lines.dump();
    // Reading the log empties it: the line just returned is not handed out again.
    EXPECT_EQ(session.send(R"({"cmd":"log"})")["lines"], json::array());
}

TEST(Protocol, ErrorsNameWhatWasWrongAndTheSessionGoesOn) {
    const std::vector<std::pair<std::string, std::string>> table{
        {R"({"cmd":"step","frames":1)", "malformed JSON"},
        {R"([1,2])", "must be a JSON object"},
        {R"({})", "missing \"cmd\""},
        {R"({"cmd":7})", "\"cmd\" must be a string"},
        {R"({"cmd":"jump"})", "unknown command \"jump\""},
        {R"({"cmd":"get"})", "get: missing \"path\""},
        {R"({"cmd":"get","path":3})", "get: \"path\" must be a string"},
        {R"({"cmd":"step"})", "step: missing \"frames\" or \"seconds\""},
        {R"({"cmd":"step","frames":"ten"})", "step: \"frames\" must be a whole number"},
        {R"({"cmd":"step","frames":1.5})", "step: \"frames\" must be a whole number"},
        {R"({"cmd":"step","frames":-1})", "step: \"frames\" must be a whole number"},
        {R"({"cmd":"step","seconds":-2})", "step: \"seconds\" must be from 0"},
        {R"({"cmd":"step","frames":1,"seconds":1})", "not both"},
        {R"({"cmd":"step","frame":1})", "step: unknown argument \"frame\""},
        {R"({"cmd":"find","nmae":"dot"})", "find: unknown argument \"nmae\""},
        {R"({"cmd":"get","path":"Stage/Rwo/dot"})", "\"Stage\" has no child \"Rwo\" (its children: Counter, Row, Go, Other)"},
        {R"({"cmd":"get","path":"Stage/Row/#3"})", "\"Stage/Row\" has no child \"#3\""},
        {R"({"cmd":"get","path":"Nowhere"})", "there is no root object \"Nowhere\""},
        {R"({"cmd":"get","path":"Stage//Row"})", "empty segment"},
        {R"({"cmd":"get","path":""})", "the path is empty"},
        {R"({"cmd":"fields","path":"Stage/Counter","component":"Nope"})",
         "\"Stage/Counter\" has no component \"Nope\" (it has: Sprite, CircleTrigger, FieldKinds)"},
        {R"({"cmd":"fields","path":"Stage/Counter","component":"Sprite"})", "is an engine component, not a script"},
        {R"({"cmd":"fields","path":"Stage/Counter"})", "fields: missing \"component\""},
        {R"({"cmd":"start","path":"Stage/Counter","component":"FieldKinds","routine":"fly"})",
         "has no routine \"fly\" (it has: raise)"},
        {R"({"cmd":"load","scene":"level99"})", "load: unknown scene \"level99\""},
        {R"({"cmd":"key","key":"home"})", "unknown key \"home\""},
        {R"({"cmd":"pointer","phase":"hover","x":0,"y":0})", "\"phase\" must be \"down\", \"move\" or \"up\""},
        {R"({"cmd":"pointer","phase":"down","x":"left","y":0})", "\"x\" must be a number"},
        {R"({"cmd":"pointer","phase":"down","x":0})", "missing \"y\""},
        {R"({"cmd":"click","path":"Stage/Row"})", "\"Stage/Row\" has no Button"},
        {R"({"cmd":"screenshot","file":"a.png"})", "screenshots need --render"},
        {R"({"cmd":"prefs","all":true})", "prefs: unknown argument \"all\" (it takes none)"},
        // What the client sent is quoted escaped and short, however odd it is.
        {R"({"cmd":"load","scene":"level1\u0000x"})", "unknown scene \"level1\\u0000x\""},
        {R"({"cmd":"get","path":"a\nb"})", "no object at \"a\\u000ab\""},
        {R"({"cmd":"jump)" + std::string(200, 'p') + R"("})", "unknown command \"jump" + std::string(76, 'p') + "...\""},
        {R"({"cmd":[[1],{"a":2}]})", "\"cmd\" must be a string, not an array of 2 items"},
        {R"({"cmd":"screenshot","file":"d/prefs.json\u0000.png"})", "must not hold control characters"},
        {R"({"cmd":"screenshot","file":"shot.png\t"})", "must not hold control characters"},
    };
    // One session takes all the bad lines, so a line that broke the state would show in the
    // answers after it.
    AutomationChild session = fixtureSession();
    for (const auto& [line, error] : table) {
        json answer = session.send(line);
        EXPECT_EQ(answer["ok"], false) << line;
        // Must end the test when it fails: get<std::string>() on the next line throws if the error
        // is not a string.
        ASSERT_TRUE(answer["error"].is_string()) << line << " -> " << answer.dump();
        EXPECT_NE(answer["error"].get<std::string>().find(error), std::string::npos)
            << line << " -> " << answer["error"] << "\nexpected to contain: " << error;
    }
    // Frame 1 shows that none of the refused steps above moved the game forward.
    EXPECT_TRUE(matches(session.send(R"({"cmd":"step","frames":1})"), {{"ok", true}, {"frame", 1}}));
    // No quit is sent here: closing the input is the other way to end a session, and it must give
    // no extra answer and exit with 0.
    session.process().closeInput();
    EXPECT_FALSE(session.process().readLine());
    EXPECT_EQ(session.process().wait(), 0) << "the end of input ends the session normally";
}

// The parser's own reasons may quote the whole line; the error quotes a short part of it.
TEST(Protocol, AHugeBrokenLineIsNamedInAShortError) {
    AutomationChild session = fixtureSession();
    // 1 << 20 is 1,048,576 digits, far more than an error should repeat.
    const std::string megabyte(1 << 20, '7');
    // Three ways for the parser to fail: a string that never closes, a whole number too large for
    // a double, and an exponent too large for one.
    const std::pair<std::string, std::string> table[] = {
        {R"({"cmd":"load","scene":")" + megabyte, "malformed JSON"},
        {R"({"cmd":"step","frames":)" + megabyte + "}", "number overflow"},
        {R"({"cmd":"step","frames":1e)" + megabyte + "}", "number overflow"},
    };
    for (const auto& [line, reason] : table) {
        json answer = session.send(line);
        // value() gives "" when there is no error, so a command accepted by mistake fails the
        // search below instead of throwing.
        std::string error = answer.value("error", "");
        EXPECT_NE(error.find(reason), std::string::npos) << error.substr(0, 200);
        // The limit covers the whole message: the reason, the quoted part and the words around
        // them.
        EXPECT_LT(error.size(), 400u);
    }
    EXPECT_TRUE(matches(session.send(R"({"cmd":"step","frames":1})"), {{"ok", true}, {"frame", 1}}));
}

TEST(Protocol, InputReachesTheGameOnTheNextSteppedFrame) {
    AutomationChild session = fixtureSession();
    // Asks the child anew at each call; reading the fields steps no frame, so it can be done
    // between input and step without changing the result.
    auto counters = [&] { return session.send(R"({"cmd":"fields","path":"Stage/Counter","component":"FieldKinds"})")["fields"]; };
    // Counter's trigger is a circle of radius 1 at (2, 3); Go is a button at (-2, -3).
    session.send(R"({"cmd":"click","path":"Stage/Go"})");
    // The point is inside the trigger: 0.5 across and 0.2 up from its centre is about 0.54 away,
    // less than the radius of 1.
    session.send(R"({"cmd":"pointer","phase":"down","x":2.5,"y":3.2})");
    // Both commands have been answered, yet the script has seen neither: input waits in a queue
    // for a frame.
    EXPECT_TRUE(matches(counters(), {{"presses", 0}, {"clicks", 0}}));
    session.send(R"({"cmd":"step","frames":0})");
    EXPECT_TRUE(matches(counters(), {{"presses", 0}, {"clicks", 0}})) << "step 0 only reports";
    session.send(R"({"cmd":"step","frames":1})");
    // A single frame delivers the queued click and the press. The press is not released, so
    // "releases" stays 0.
    EXPECT_TRUE(matches(counters(), {{"presses", 1}, {"releases", 0}, {"clicks", 1}}));
    // The release is far outside the circle but still counts below: it belongs to the trigger that
    // was pressed, not to what lies under the finger.
    session.send(R"({"cmd":"pointer","phase":"up","x":-4,"y":-4})");
    EXPECT_TRUE(matches(counters(), {{"releases", 0}}));
    // Three frames for one release show that it is delivered once and not repeated.
    session.send(R"({"cmd":"step","frames":3})");
    EXPECT_TRUE(matches(counters(), {{"presses", 1}, {"releases", 1}, {"clicks", 1}}));
    // A press that misses the trigger presses nothing.
    session.send(R"({"cmd":"pointer","phase":"down","x":-4,"y":4})");
    // The release is queued together with its press. As the press hit nothing, there is no trigger
    // to release, and both counters stay at 1.
    session.send(R"({"cmd":"pointer","phase":"up","x":-4,"y":4})");
    session.send(R"({"cmd":"step","frames":2})");
    EXPECT_TRUE(matches(counters(), {{"presses", 1}, {"releases", 1}}));
}

TEST(Protocol, AClickWaitsForTheHeldPressToEnd) {
    AutomationChild session = fixtureSession();
    auto counters = [&] { return session.send(R"({"cmd":"fields","path":"Stage/Counter","component":"FieldKinds"})")["fields"]; };
    // No frame follows, so the game has not seen this press yet; it counts as held from the moment
    // the command is taken.
    session.send(R"({"cmd":"pointer","phase":"down","x":2.5,"y":3.2})");
    json refused = session.send(R"({"cmd":"click","path":"Stage/Go"})");
    EXPECT_EQ(refused["ok"], false);
    EXPECT_NE(refused.value("error", "").find("a pointer press is held"), std::string::npos) << refused.dump();
    // Stepping delivers the press but does not end it, so a second click is refused too.
    session.send(R"({"cmd":"step","frames":2})");
    EXPECT_EQ(session.send(R"({"cmd":"click","path":"Stage/Go"})")["ok"], false) << "the press is still held";
    session.send(R"({"cmd":"pointer","phase":"up","x":2.5,"y":3.2})");
    // Sending the release is enough for a click to be accepted, though neither has reached the
    // game.
    EXPECT_EQ(session.send(R"({"cmd":"click","path":"Stage/Go"})")["ok"], true);
    session.send(R"({"cmd":"step","frames":2})");
    // One click, not three: the two refused ones were not kept for later.
    EXPECT_TRUE(matches(counters(), {{"presses", 1}, {"releases", 1}, {"clicks", 1}}));

    // A press on Go, its release, then a click on Other, all before the next frame: the
    // release clicks Go with Go selected, and only then does Other's click act.
    session.send(R"({"cmd":"pointer","phase":"down","x":-2,"y":-3})");
    // The press on Go has to reach the game first, so that the release after it completes a click
    // there.
    session.send(R"({"cmd":"step","frames":1})");
    session.send(R"({"cmd":"pointer","phase":"up","x":-2,"y":-3})");
    EXPECT_EQ(session.send(R"({"cmd":"click","path":"Stage/Other"})")["ok"], true);
    session.send(R"({"cmd":"step","frames":2})");
    // The total is 3: the click on Go accepted earlier, the one made by the release on Go, and the
    // one on Other. "clickedWith" keeps their order, which the count alone would not show.
    EXPECT_TRUE(matches(counters(), {{"clicks", 3}, {"clickedWith", "Go;Go;Other;"}}));
}

// A finger never leaves the screen: the soap dragged to a huge point stays at the edge
// and slides home after the release, as the player can see and press it again.
TEST(Protocol, AHugePointerCoordinateNeverLosesADraggedTool) {
    // The session below runs the salon binary instead of the fixture, with a data folder of its
    // own that starts empty.
    test::TempDir data;
    AutomationChild session({SALON_BINARY, "--automation", "--data-dir", data.path().string()});
    session.send(R"({"cmd":"load","scene":"level5"})");
    session.send(R"({"cmd":"step","seconds":3})");
    const std::string soap = "toolTray/group1/slotSoap/soap";
    // Home is read from the running game, so the test holds no coordinates that would go stale if
    // the tray moved.
    json home = session.send(json{{"cmd", "get"}, {"path", soap}})["object"]["worldPos"];
    ASSERT_TRUE(home.is_array()) << home.dump();
    session.send(json{{"cmd", "pointer"}, {"phase", "down"}, {"x", home[0]}, {"y", home[1]}});
    session.send(R"({"cmd":"step","frames":2})");
    // 1e30 still fits in a float while 1e300 does not and would become infinite when narrowed, so
    // the two moves try a huge value and an overflowing one.
    for (const char* far : {R"({"cmd":"pointer","phase":"move","x":1e30,"y":1e30})",
                            R"({"cmd":"pointer","phase":"move","x":-1e300,"y":1e300})"}) {
        session.send(far);
        session.send(R"({"cmd":"step","frames":2})");
        json at = session.send(json{{"cmd", "get"}, {"path", soap}})["object"]["worldPos"];
        // JSON has no infinity or NaN, and nlohmann writes them as null. A position that is not a
        // number therefore means the coordinate got through, and get<double>() below would throw
        // on it.
        ASSERT_TRUE(at[0].is_number() && at[1].is_number()) << far << " -> " << at.dump();
        EXPECT_LT(std::fabs(at[0].get<double>()), 20.0) << far;
        EXPECT_LT(std::fabs(at[1].get<double>()), 20.0) << far;
    }
    // The release carries overflowing coordinates as well, so the way home is tested from the
    // worst end point.
    session.send(R"({"cmd":"pointer","phase":"up","x":1e300,"y":-1e300})");
    // 300 frames are 5 seconds at 60 frames a second, time for the slide to end before the
    // position is compared.
    session.send(R"({"cmd":"step","frames":300})");
    json back = session.send(json{{"cmd", "get"}, {"path", soap}})["object"]["worldPos"];
    ASSERT_TRUE(back[0].is_number()) << back.dump();
    EXPECT_NEAR(back[0].get<double>(), home[0].get<double>(), 1e-3);
    EXPECT_NEAR(back[1].get<double>(), home[1].get<double>(), 1e-3);
    session.send(R"({"cmd":"quit"})");
}

TEST(Protocol, DeeplyNestedValuesAreRefusedWithoutEndingTheSession) {
    AutomationChild session = fixtureSession();
    // The brackets are balanced, so the line is valid JSON and only its depth is wrong. The second
    // depth would be hard on a parser or a destructor that recurses per level.
    for (int depth : {65, 60000}) {
        std::string line = R"({"cmd":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
        json answer = session.send(line);
        EXPECT_EQ(answer["ok"], false) << depth;
        EXPECT_NE(answer.value("error", "").find("nested deeper than"), std::string::npos) << answer.dump();
    }
    // Brackets inside a string are text, not nesting.
    json answer = session.send(R"({"cmd":"load","scene":")" + std::string(70000, '[') + R"("})");
    // "unknown scene" shows that the line got past the nesting check and reached the load command,
    // which found no scene of that name.
    EXPECT_NE(answer.value("error", "").find("unknown scene"), std::string::npos) << answer.value("error", "").substr(0, 200);
    EXPECT_TRUE(matches(session.send(R"({"cmd":"step","frames":1})"), {{"ok", true}, {"frame", 1}}));
}

TEST(Protocol, LoadBuildsAtOnceAndStartsInTheNextFrame) {
    AutomationChild session = fixtureSession();
    // Moves the count off 0, so a load that reset it would show below.
    session.send(R"({"cmd":"step","frames":5})");
    session.send(R"({"cmd":"load","scene":"fixtureOther"})");
    // Two loads with no frame between them: the answer names the scene already built, not one
    // still to come.
    EXPECT_TRUE(matches(session.send(R"({"cmd":"load","scene":"fixtureKinds"})"), {{"ok", true}, {"scene", "fixtureKinds"}}));
    const std::string fields = R"({"cmd":"fields","path":"Stage/Counter","component":"FieldKinds"})";
    // The script can be read as soon as load answers, but its start has not run. Code that needs a
    // started scene has to step a frame first.
    EXPECT_TRUE(matches(session.send(fields), {{"fields", {{"started", false}, {"presses", 0}}}}));
    // 5 + 1 = 6: neither load used up a frame.
    EXPECT_TRUE(matches(session.send(R"({"cmd":"step","frames":1})"), {{"frame", 6}, {"scene", "fixtureKinds"}}));
    EXPECT_TRUE(matches(session.send(fields), {{"fields", {{"started", true}}}}));
    // The survivor was not built twice.
    EXPECT_EQ(session.send(R"({"cmd":"find","name":"Keeper"})")["paths"], json({"Keeper"}));
}

TEST(Protocol, FieldsShowEveryKindOfValue) {
    AutomationChild session = fixtureSession();
    json answer = session.send(R"({"cmd":"fields","path":"Stage/Counter","component":"FieldKinds"})");
    // A reference is shown as the path of its object: "target" names the second dot, and "picture"
    // gives the path of the object, not the name of a picture. An unset reference is null, also
    // inside a list.
    json expected = {
        {"flag", true},
        {"count", 3},
        {"speed", 0.25},
        {"label", "soap"},
        {"offset", {1, 2, 3}},
        {"tint", {1, 0.5, 0.25, 1}},
        {"target", "Stage/Row/#1"},
        {"missing", nullptr},
        {"picture", "Stage/Counter"},
        {"points", {"Stage/Row/dot", nullptr}},
        {"weights", {0.5, 1}},
        {"presses", 0},
        {"releases", 0},
        {"clicks", 0},
        {"clickedWith", ""},
        {"raised", false},
        {"started", false},
    };
    // Compared with ==, not matches(), so a field added to the fixture script has to be added here
    // too. The fractions 0.25 and 0.5 are exact in binary, which lets floats be compared this way.
    EXPECT_EQ(answer, json({{"ok", true}, {"fields", expected}}));
}

TEST(Protocol, FloatsPrintAsTheValuesTheSceneWasBuiltWith) {
    AutomationChild session = fixtureSession();
    session.send(R"({"cmd":"step","frames":1})");
    json line = session.send(R"({"cmd":"fields","path":"Stage/Counter","component":"FieldKinds"})");
    // Turned back into text because json compares 1 and 1.0 as equal; only the text shows that
    // whole floats kept their ".0".
    std::string text = line.dump();
    EXPECT_NE(text.find("\"tint\":[1.0,0.5,0.25,1.0]"), std::string::npos) << text;
    // The Sprite is the first component of Counter, so index 0 relies on the order in which the
    // scene adds them.
    json sprite = session.send(R"({"cmd":"get","path":"Stage/Counter"})")["components"][0];
    EXPECT_EQ(sprite["colour"], json({1.0, 1.0, 1.0, 1.0}));
}

TEST(Protocol, ScreenshotWritesAPng) {
    test::TempDir dir;
    AutomationChild session({SALON_BINARY, "--automation", "--render", "--data-dir", dir.path().string()});
    session.send(R"({"cmd":"step","frames":30})");
    const std::string file = dir.file("menu.png");
    json answer = session.send(json{{"cmd", "screenshot"}, {"file", file}});
    // Only this one error skips the test. Any other failure goes on to the check below and counts.
    if (answer["ok"] == false && answer["error"].get<std::string>().find("not available") != std::string::npos)
        GTEST_SKIP() << "no offscreen renderer here: " << answer["error"];
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    std::string bytes = test::readFile(file);
    // The signature of a PNG is 8 bytes long, so a file with more holds something after it.
    ASSERT_GT(bytes.size(), 8u);
    // The first byte of the signature is 0x89; the letters are bytes 1 to 3.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The same command with another extension must be refused, and the error must name the one it
    // wants.
    answer = session.send(json{{"cmd", "screenshot"}, {"file", dir.file("menu.txt")}});
    EXPECT_EQ(answer["ok"], false);
    EXPECT_NE(answer["error"].get<std::string>().find(".png"), std::string::npos);
}

TEST(Protocol, StrayPrintsGoToStderrNotIntoTheAnswers) {
    AutomationChild session = fixtureSession();
    session.send(R"({"cmd":"load","scene":"fixtureOther"})");
    // If a print reached stdout, the next line read would be that text and not the answer to this
    // command.
    EXPECT_TRUE(matches(session.send(R"({"cmd":"step","frames":1})"), {{"ok", true}, {"scene", "fixtureOther"}}));
    EXPECT_TRUE(matches(session.send(R"({"cmd":"find","name":"Other"})"), {{"paths", {"Other"}}}));
    session.process().closeInput();
    EXPECT_FALSE(session.process().readLine());
    EXPECT_EQ(session.process().wait(), 0);
    // Read after the child has exited, when buffered output has been flushed.
    std::string err = session.process().stderrText();
    EXPECT_NE(err.find("chatter through printf"), std::string::npos) << err;
    EXPECT_NE(err.find("chatter through cout"), std::string::npos) << err;
}

// The real game, as a tester drives it: every line on stdout is an answer, whatever
// the game logs on the way (the simulated ads write plenty).
TEST(Protocol, TheGameWritesNothingButAnswersOnStdout) {
    test::TempDir dir;
    // Five lines, the fourth of them blank, all sent at once and without a quit: the end of the
    // input ends the run.
    std::string input = R"({"cmd":"step","seconds":3})" "\n" R"({"cmd":"click","path":"PlayButton"})" "\n"
                        R"({"cmd":"step","seconds":2})" "\n" "\n" R"({"cmd":"log"})" "\n";
    test::RunResult r = test::run({SALON_BINARY, "--automation", "--data-dir", dir.path().string()}, input);
    EXPECT_EQ(r.status, 0) << r.err;
    auto lines = r.lines();
    ASSERT_EQ(lines.size(), 4u) << r.out << "\nblank lines get no answer";
    // json::parse throws on a line that is not JSON, so a log line among the answers fails the
    // test here.
    for (const auto& l : lines) EXPECT_EQ(json::parse(l)["ok"], true) << l;
    // The third answer belongs to the second step: by then the click on PlayButton has led to the
    // level selection.
    EXPECT_EQ(json::parse(lines[2])["scene"], "levelSelection");
}

}  // namespace

// The face-care fixture is served like any scene: nothing starts on its own, and a
// client starts its first stage by name, which arms the tweezers.
TEST(Protocol, TheFaceCareFixtureStartsByName) {
    AutomationChild session(test::fixtureChild({"--automation", "--scene", test::kFaceCareScene}));
    const std::string tweezers = "toolTray/group1/slotTweezers/twizer";
    // The tweezers count as armed when their ScaleHelper2 is enabled. The component is there
    // either way, so its flag has to be read, not its presence.
    auto pulsing = [&] {
        json got = session.send(json{{"cmd", "get"}, {"path", tweezers}}.dump());
        for (const json& c : got["components"])
            if (c["type"] == "ScaleHelper2") return c["enabled"].get<bool>();
        // Returning false alone would satisfy the EXPECT_FALSE below, so a missing component is
        // recorded as a failure of its own.
        ADD_FAILURE() << "the tweezers have no pulse: " << got.dump();
        return false;
    };
    // Time has to pass before the check, or a stage that started by itself would not have had its
    // chance to show.
    session.send(json{{"cmd", "step"}, {"seconds", 1.5}}.dump());
    EXPECT_FALSE(pulsing()) << "no level starts face care";
    json started = session.send(
        json{{"cmd", "start"}, {"path", "LevelController"}, {"component", "level3"}, {"routine", "twizzerBlink"}}.dump());
    EXPECT_EQ(started["ok"], true) << started.dump();
    // "start" only sets the routine going; it needs stepped time to reach the point where the
    // pulse is enabled.
    session.send(json{{"cmd", "step"}, {"seconds", 1.1}}.dump());
    EXPECT_TRUE(pulsing());
    session.send(json{{"cmd", "quit"}}.dump());
    EXPECT_EQ(session.process().wait(), 0);
}
