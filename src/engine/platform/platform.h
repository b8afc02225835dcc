// What the game asks of the device: open a web page (rate the game, more games), know
// its own identifier, quit. In LogOnly mode (the default: tests, automation, autoplay)
// nothing leaves the process; the URL is logged and recorded so tests can see it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/settings.h"

namespace engine {

enum class PlatformMode {
    LogOnly,  // log "open url: <url>" and record it
    System,   // also start xdg-open on it
};

class Platform {
public:
    // `settings` and `log` must outlive the platform.
    Platform(const Settings& settings, Log& log);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    void setMode(PlatformMode mode) { mode_ = mode; }
    PlatformMode mode() const { return mode_; }

    // Only http and https addresses are opened, in either mode; anything else is logged
    // and refused. Data placed into a query must go through percentEncode first.
    void openUrl(const std::string& url);
    // Every URL opened, or that would have been opened in LogOnly mode, oldest first.
    const std::vector<std::string>& openedUrls() const { return opened_; }

    // The loop that drives the frames ends after the current one.
    void requestQuit() { quitRequested_ = true; }
    // Withdraws the request: a test driver that restarts the game in place after a quit.
    void cancelQuit() { quitRequested_ = false; }
    bool quitRequested() const { return quitRequested_; }

    std::string packageId() const;
    // The store page of this game: store.rateUrl followed by the encoded package id.
    std::string rateUrl() const;
    std::string moreGamesUrl() const;

private:
    const Settings& settings_;
    Log& log_;
    PlatformMode mode_ = PlatformMode::LogOnly;
    bool quitRequested_ = false;
    std::vector<std::string> opened_;
    std::vector<int> openers_;  // children not yet collected
};

}  // namespace engine
