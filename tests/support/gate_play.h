// The parental gate played as a grown-up plays it: read the question, find the keys
// whose labels show the numbers it names, tap them in order. Header-only.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/common/parental_gate_panel.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "support/shell_play.h"

namespace test {

inline const char* const kGatePanel = "ParentalGate/Panel";

inline bool gateOpen(engine::World& w) {
    engine::Node* panel = w.find(kGatePanel);
    return panel && panel->activeInTree();
}

// The numbers the question names, read from the words that fill its blanks ("Tap %s,
// then %s, then %s" with "seven", "two", "nine"), whatever language shows them.
inline std::vector<int> gateNumbers(engine::World& w) {
    static const char* const words[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    std::vector<int> numbers;
    engine::Node* q = w.find(std::string(kGatePanel) + "/Card/Question");
    if (!q) return numbers;
    for (const std::string& word : q->get<engine::Label>()->values)
        for (int n = 0; n < 10; ++n)
            if (word == words[n]) numbers.push_back(n);
    return numbers;
}

// The key showing `number`, or null.
inline engine::Node* gateKey(engine::World& w, int number) {
    engine::Node* keys = w.find(std::string(kGatePanel) + "/Card/Keys");
    if (!keys) return nullptr;
    for (size_t i = 0; i < keys->childCount(); ++i) {
        engine::Node& key = keys->child(i);
        if (key.child(0).get<engine::Label>()->text == std::to_string(number)) return &key;
    }
    return nullptr;
}

inline void tapGateKey(engine::World& w, Player& player, int number) {
    engine::Node* key = gateKey(w, number);
    ASSERT_NE(key, nullptr) << "no gate key shows " << number;
    player.tap(key->position());
}

inline void solveGate(engine::World& w, Player& player) {
    ASSERT_TRUE(gateOpen(w)) << "the parental gate is not open";
    std::vector<int> numbers = gateNumbers(w);
    ASSERT_EQ(numbers.size(), 3u);
    for (int n : numbers) tapGateKey(w, player, n);
}

// A key the question does not name first: a wrong try.
inline void missGate(engine::World& w, Player& player) {
    std::vector<int> numbers = gateNumbers(w);
    ASSERT_FALSE(numbers.empty());
    tapGateKey(w, player, numbers[0] == 9 ? 1 : numbers[0] + 1);
}

}  // namespace test
