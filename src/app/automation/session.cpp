/*
 * Runs a JSON command protocol over a live game. A line is checked for nesting, parsed, and looked
 * up by its "cmd" in a table of member handlers; a handler reads its arguments, acts on the world
 * and returns an object, to which handle adds "ok". Failures travel as exceptions and become error
 * answers in handle alone. Pointer, key and click commands only queue work, which takes effect
 * when step runs frames, so a client must step after them to see a result. The two click queues
 * and the press flags carry state from one command to the next.
 */
#include "app/automation/session.h"

#include <algorithm>
#include <cmath>

#include "app/automation/arguments.h"
#include "app/automation/command_error.h"
#include "app/automation/error_text.h"
#include "app/automation/field_json.h"
#include "app/automation/object_json.h"
#include "app/automation/path_problem.h"
#include "app/automation/tidy_numbers.h"
#include "app/frame_view.h"
#include "engine/core/behaviour.h"
#include "engine/input/input.h"
#include "engine/inspect/object_path.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_registry.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"

namespace app::automation {

using nlohmann::json;

namespace {

// An empty list reads "none", so an error never ends in an empty pair of brackets.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Commands nest two levels at most. The parser itself keeps its own stack, but much of
// what handles a value afterwards recurses, so a line nested deeper is refused unread.
constexpr int kMaxNesting = 64;

// Scans the raw text without recursion or allocation. With a limit of 64, the 65th bracket open at
// once ends the scan. Unbalanced brackets are not judged here: a stray closer just lowers the
// depth, and the parser rejects the line later.
bool nestsDeeperThan(const std::string& line, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : line) {
        if (inString) {
            // An escape covers one character only: in "\\" the second backslash clears the flag,
            // so the quote after it closes the string. Brackets inside strings never count.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Session::Session(Game& game, FrameView* view, std::string renderProblem)
    : game_(game), world_(game.world()), view_(view), renderProblem_(std::move(renderProblem)) {}

// The order here is the order in which the unknown-command error lists the names. A new command
// needs a row here as well as its handler.
const std::vector<Session::Command>& Session::commands() {
    static const std::vector<Command> table{
        {"load", &Session::load},       {"step", &Session::step},     {"pointer", &Session::pointer},
        {"key", &Session::key},         {"click", &Session::click},   {"find", &Session::find},
        {"get", &Session::get},         {"fields", &Session::fields}, {"start", &Session::start},
        {"prefs", &Session::prefs},     {"log", &Session::log},       {"screenshot", &Session::screenshot},
        {"quit", &Session::quit},
    };
    return table;
}

// No standard exception leaves this function: a CommandError gives its own message, any other
// std::exception a general one with its reason escaped and cut.
json Session::handle(const std::string& line) {
    try {
        json command;
        if (nestsDeeperThan(line, kMaxNesting))
            throw CommandError("malformed JSON: nested deeper than " + std::to_string(kMaxNesting) + " levels");
        try {
            // Only syntax errors are reworded here. A number too big for a double, such as 1e999,
            // throws the library's out_of_range instead and ends in the last catch below.
            command = json::parse(line);
        } catch (const json::parse_error& e) {
            throw CommandError("malformed JSON: " + reasonText(e.what()));
        }
        if (!command.is_object()) throw CommandError("a command must be a JSON object, e.g. {\"cmd\":\"step\",\"frames\":1}");
        auto cmd = command.find("cmd");
        if (cmd == command.end()) throw CommandError("missing \"cmd\"");
        if (!cmd->is_string()) throw CommandError("\"cmd\" must be a string, not " + excerpt(*cmd));
        const std::string name = cmd->get<std::string>();
        for (const Command& c : commands()) {
            if (name != c.name) continue;
            Arguments args(command, name);
            json answer = (this->*c.handler)(args);
            // Handlers must return an object, even an empty one, since the key is added to it
            // here; "ok" is set last, so a handler cannot override it.
            answer["ok"] = true;
            tidyFloats(answer);
            return answer;
        }
        std::vector<std::string> known;
        for (const Command& c : commands()) known.push_back(c.name);
        throw CommandError("unknown command " + quoteText(name) + " (commands: " + joined(known) + ")");
    } catch (const CommandError& e) {
        return {{"ok", false}, {"error", e.message()}};
    } catch (const std::exception& e) {
        return {{"ok", false}, {"error", "the command failed: " + reasonText(e.what())}};
    }
}

// --- Lookups -------------------------------------------------------------------------------

engine::Node& Session::nodeAt(const Arguments& a) const {
    // The reference is good only for the current command; work kept for a later frame has to store
    // the node's id, as click does.
    std::string path = a.text("path");
    if (engine::Node* n = world_.find(path)) return *n;
    a.fail(pathProblem(world_, path));
}

engine::Component& Session::componentOf(const Arguments& a, engine::Node& node) const {
    std::string type = a.text("component");
    if (engine::Component* c = node.findComponent(type)) return *c;
    std::vector<std::string> present;
    // Components already marked for destruction are left out, so the error offers only names worth
    // trying.
    for (const auto& c : node.components())
        if (!c->destroyPending()) present.push_back(c->typeName());
    a.fail("\"" + engine::addressOf(node) + "\" has no component " + quoteText(type) + " (it has: " + joined(present) + ")");
}

engine::Behaviour& Session::scriptOf(const Arguments& a, engine::Node& node) const {
    engine::Component& c = componentOf(a, node);
    // Fields and routines belong to Behaviours, so a component of another kind is refused by name
    // instead of being cast blindly.
    if (auto* script = dynamic_cast<engine::Behaviour*>(&c)) return *script;
    a.fail(std::string("\"") + c.typeName() + "\" on \"" + engine::addressOf(node) + "\" is an engine component, not a script");
}

// --- Commands ------------------------------------------------------------------------------

json Session::load(const Arguments& a) {
    a.allowOnly({"scene"});
    std::string scene = a.text("scene");
    // The name is checked before anything is loaded, so a typo leaves the current scene running
    // and gets the list of valid ones.
    if (!world_.scenes().has(scene))
        a.fail("unknown scene " + quoteText(scene) + " (scenes: " + joined(world_.scenes().names()) + ")");
    world_.loadSceneNow(scene);
    // A braced list of string-and-value pairs builds a JSON object, here {"scene": ...}.
    return {{"scene", world_.activeScene()}};
}

json Session::step(const Arguments& a) {
    a.allowOnly({"frames", "seconds"});
    const double fps = game_.options().fps;
    long long frames = 0;
    if (a.has("frames") && a.has("seconds")) a.fail("give \"frames\" or \"seconds\", not both");
    if (a.has("seconds")) {
        double seconds = a.number("seconds");
        // Rounds up to whole frames: 0.51 s at 60 fps is 30.6, so 31 frames. The small subtraction
        // absorbs rounding noise: 0.07 * 100 comes out just above 7 and would otherwise run 8
        // frames.
        double count = std::ceil(seconds * fps - 1e-6);
        // The range is tested while the count is still a double, because converting one too large
        // for long long is undefined.
        if (seconds < 0 || count > double(kMaxFrames))
            a.fail("\"seconds\" must be from 0 to " + std::to_string(double(kMaxFrames) / fps));
        frames = static_cast<long long>(std::max(0.0, count));
    } else if (a.has("frames")) {
        frames = a.whole("frames", 0, kMaxFrames);
    } else {
        a.fail("missing \"frames\" or \"seconds\"");
    }
    // Each frame gets the same step, whatever the real time taken, so the game time a run covers
    // depends on the frame count alone.
    const float dt = static_cast<float>(1.0 / fps);
    for (long long i = 0; i < frames; ++i) {
        // The order matters. Clicks go in before the frame; the frame then handles the queued
        // release; only after that do the clicks held back for it move to the pending list. For
        // up, click, step 2, frame 1 sees the release and the click lands just before frame 2.
        // With 0 frames, nothing queued moves.
        deliverClicks();
        game_.runOneFrame(dt);
        releaseQueued_ = false;
        pendingClicks_.insert(pendingClicks_.end(), clicksAfterRelease_.begin(), clicksAfterRelease_.end());
        clicksAfterRelease_.clear();
    }
    return {{"frame", world_.frame()}, {"time", world_.time()}, {"scene", world_.activeScene()}};
}

json Session::pointer(const Arguments& a) {
    a.allowOnly({"phase", "x", "y"});
    std::string phaseName = a.text("phase");
    engine::PointerPhase phase;
    if (phaseName == "down") phase = engine::PointerPhase::Down;
    else if (phaseName == "move") phase = engine::PointerPhase::Move;
    else if (phaseName == "up") phase = engine::PointerPhase::Up;
    else a.fail("\"phase\" must be \"down\", \"move\" or \"up\", not " + quoteText(phaseName));
    // A finger never leaves the screen: a point beyond it acts at the nearest edge, so a
    // dragged tool stays where a player can reach it (and 1e300 never meets a float).
    auto bounded = [&](const char* name) { return static_cast<float>(std::clamp(a.number(name), -1e6, 1e6)); };
    const engine::Camera& camera = world_.camera();
    engine::Vec2 screen = camera.worldToScreen({bounded("x"), bounded("y"), 0});
    screen.x = std::clamp(screen.x, 0.0f, camera.screenWidth());
    screen.y = std::clamp(screen.y, 0.0f, camera.screenHeight());
    world_.input().queuePointer(phase, screen);
    // A move leaves the flag as it was. It follows the commands, not the frames, so a down still
    // waiting for its frame already blocks clicks.
    if (phase != engine::PointerPhase::Move) pressHeld_ = phase == engine::PointerPhase::Down;
    if (phase == engine::PointerPhase::Up) releaseQueued_ = true;
    return json::object();
}

json Session::key(const Arguments& a) {
    a.allowOnly({"key"});
    std::string name = a.text("key");
    if (name != "back") a.fail("unknown key " + quoteText(name) + " (the game listens to \"back\")");
    world_.input().queueBackKey();
    return json::object();
}

// The checks here give the client an immediate reason for a refusal; the button's state is checked
// again at delivery, because it can change before the next frame.
json Session::click(const Arguments& a) {
    a.allowOnly({"path"});
    engine::Node& node = nodeAt(a);
    auto* button = node.get<engine::Button>();
    std::string path = engine::addressOf(node);
    if (!button) a.fail("\"" + path + "\" has no Button");
    if (!node.activeInTree()) a.fail("\"" + path + "\" is inactive; a player cannot press it");
    if (!button->enabled()) a.fail("the Button of \"" + path + "\" is disabled");
    if (!button->interactable) a.fail("the Button of \"" + path + "\" is not interactable");
    // A click sets the UI's selection; under a held press it would change what that
    // press's release acts on, which no finger can do.
    if (pressHeld_) a.fail("a pointer press is held; release it (pointer up) before clicking");
    // After a release no frame has handled yet, the click waits for the frame after it.
    (releaseQueued_ ? clicksAfterRelease_ : pendingClicks_).push_back(node.id());
    return json::object();
}

void Session::deliverClicks() {
    // The list is taken out whole, then cleared, as a moved-from vector is not guaranteed to be
    // empty.
    auto clicks = std::move(pendingClicks_);
    pendingClicks_.clear();
    for (engine::NodeId id : clicks) {
        engine::Node* node = world_.resolve(id);
        auto* button = node ? node->get<engine::Button>() : nullptr;
        // Checked per click, since an earlier click in the same batch may have disabled or removed
        // this button. A dropped click only logs a warning; the step goes on.
        if (button && button->isActiveAndEnabled() && button->interactable)
            world_.pointer().click(*button);
        else
            world_.log().warn("automation: a queued click was dropped: its button is gone or no longer clickable");
    }
}

json Session::find(const Arguments& a) {
    a.allowOnly({"name", "tag", "component"});
    auto name = a.optionalText("name"), tag = a.optionalText("tag"), component = a.optionalText("component");
    // Filters given together must all match, and one left out matches everything, so a bare find
    // lists every node. No match is an empty array, not an error.
    json paths = json::array();
    for (engine::Node* n : world_.allNodes()) {
        if (name && n->name() != *name) continue;
        if (tag && n->tag() != *tag) continue;
        if (component && !n->findComponent(*component)) continue;
        paths.push_back(engine::addressOf(*n));
    }
    return {{"paths", paths}};
}

json Session::get(const Arguments& a) {
    a.allowOnly({"path"});
    engine::Node& node = nodeAt(a);
    return {{"object", describeObject(node)}, {"components", describeComponents(node)}};
}

json Session::fields(const Arguments& a) {
    a.allowOnly({"path", "component"});
    engine::Node& node = nodeAt(a);
    return {{"fields", fieldsOf(scriptOf(a, node))}};
}

json Session::start(const Arguments& a) {
    a.allowOnly({"path", "component", "routine"});
    engine::Node& node = nodeAt(a);
    engine::Behaviour& script = scriptOf(a, node);
    std::string routine = a.text("routine");
    // The script fills a fresh table with its routines, so the name can be checked, and the
    // alternatives listed, before anything starts.
    engine::RoutineTable table;
    script.routines(table);
    if (!table.find(routine)) {
        std::vector<std::string> names;
        for (const auto& entry : table.entries()) names.push_back(entry.first);
        a.fail(std::string("\"") + script.typeName() + "\" on \"" + engine::addressOf(node) + "\" has no routine " +
               quoteText(routine) + " (it has: " + joined(names) + ")");
    }
    script.startRoutine(routine);
    return json::object();
}

json Session::prefs(const Arguments& a) {
    a.allowOnly({});
    // A default json is null; starting from an object makes empty preferences answer {}.
    json values = json::object();
    for (const auto& [k, v] : world_.prefs().all()) values[k] = v;
    return {{"prefs", values}};
}

json Session::log(const Arguments& a) {
    a.allowOnly({});
    return {{"lines", world_.log().drain()}};
}

json Session::screenshot(const Arguments& a) {
    a.allowOnly({"file"});
    std::string file = a.text("file");
    // Screenshots only ever write PNG files: a mistyped argument cannot overwrite a
    // source file or a save. The file system sees the name up to its first NUL, so a
    // name with any control character is refused before the ending is looked at.
    bool plain = std::none_of(file.begin(), file.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (!plain) a.fail("\"file\" must not hold control characters, not " + quoteText(file));
    // The size test refuses a bare ".png", which has the ending but no name before it.
    if (!endsWith(file, ".png") || file.size() <= 4) a.fail("\"file\" must name a .png file, not " + quoteText(file));
    // Comes after the argument checks, so a bad file name is reported even when no view exists.
    if (!view_) a.fail(renderProblem_);
    view_->draw(world_);
    std::string error;
    if (!view_->savePng(file, error)) a.fail("cannot write \"" + file + "\": " + error);
    return {{"file", file}};
}

json Session::quit(const Arguments& a) {
    a.allowOnly({});
    // Only raises the flag: this answer still goes out, and the caller ends the loop by reading
    // finished().
    finished_ = true;
    return json::object();
}

}  // namespace app::automation
