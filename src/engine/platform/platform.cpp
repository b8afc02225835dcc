/*
 * Turns requests for web pages into checked, logged and recorded openings, and builds the store
 * addresses from settings. An address must pass isOpenableUrl first; in System mode it is recorded
 * only once its opener has started.
 */
#include "engine/platform/platform.h"

#include "engine/platform/url.h"
#include "engine/platform/url_opener.h"

namespace engine {

namespace {

// A refused address may hold anything; keep it to one short printable log line.
std::string printable(const std::string& text) {
    const size_t shown = 120;
    std::string out = text.substr(0, shown);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    // The count is of the whole text: 3000 bytes log as the first 120 and "... (3000 characters)".
    return text.size() > shown ? out + "... (" + std::to_string(text.size()) + " characters)" : out;
}

}  // namespace

Platform::Platform(const Settings& settings, Log& log) : settings_(settings), log_(log) {}

Platform::~Platform() { reapFinishedOpeners(openers_); }

void Platform::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        log_.warn("refused to open url (only http and https addresses with a host name are opened): " + printable(url));
        return;
    }
    log_.info("open url: " + url);
    if (mode_ == PlatformMode::System) {
        // Collecting before each start keeps finished children from piling up, since the
        // destructor makes just one last pass that does not wait.
        openers_ = reapFinishedOpeners(openers_);
        std::string error;
        int pid = spawnUrlOpener("xdg-open", url, error);
        // Zero is not a failure: the browser build returns it, having no child.
        if (pid < 0) {
            log_.warn("could not open url: " + error);
            return;
        }
        openers_.push_back(pid);
    }
    opened_.push_back(url);
}

std::string Platform::packageId() const { return settings_.getString("app.packageId"); }

std::string Platform::rateUrl() const { return settings_.getString("store.rateUrl") + percentEncode(packageId()); }

std::string Platform::moreGamesUrl() const { return settings_.getString("store.moreGamesUrl"); }

}  // namespace engine
