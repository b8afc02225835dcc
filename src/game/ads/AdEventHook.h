// A hook the scene sets on the ad controller (loaded, failed, opening, closed): a list
// of calls bound by the scene, each with a text for inspection, run in binding order.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct AdEventHook {
    struct Call {
        std::string text;
        std::function<void()> call;
    };
    std::vector<Call> calls;

    void bind(std::string text, std::function<void()> call) { calls.push_back({std::move(text), std::move(call)}); }
    void invoke() const {
        auto now = calls;  // a call may bind or clear hooks
        for (auto& c : now)
            if (c.call) c.call();
    }
};
