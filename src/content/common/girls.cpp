#include "content/common/girls.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace content {

// girls.json as text, built into the game (girls_table.cpp.in).
extern const char* const kGirlsTable;

namespace {

// "#RRGGBB" as an opaque colour; anything else is a fault of the table, drawn white.
engine::Colour colourOf(const nlohmann::json& row, const char* column) {
    unsigned r = 255, g = 255, b = 255;
    std::string text = row.value(column, std::string());
    if (text.size() != 7 || std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) != 3)
        std::fprintf(stderr, "girls.json: %s is not a #RRGGBB colour\n", column);
    return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1};
}

// A yes/no column; missing or not a boolean reads as no.
bool flagOf(const nlohmann::json& row, const char* column) {
    auto it = row.find(column);
    return it != row.end() && it->is_boolean() && it->get<bool>();
}

// Numbers read from a list in the table; a fault of the table reads as an empty list.
std::vector<float> numbersOf(const nlohmann::json& list) {
    std::vector<float> numbers;
    if (!list.is_array()) return numbers;
    for (const nlohmann::json& n : list)
        if (n.is_number()) numbers.push_back(n.get<float>());
    return numbers;
}

// The hair columns: hairBounds [left, bottom, right, top] and hairPoints [[x, y], ...].
// A row without them gets a fit around her face, so her level still plays.
HairFit fitOf(const nlohmann::json& row) {
    HairFit fit{{-1.9f, -1.0f}, {1.9f, 2.9f}, {}};
    std::vector<float> box = numbersOf(row.value("hairBounds", nlohmann::json()));
    if (box.size() == 4 && box[0] < box[2] && box[1] < box[3]) {
        fit.low = {box[0], box[1]};
        fit.high = {box[2], box[3]};
    } else {
        std::fprintf(stderr, "girls.json: hairBounds is not [left, bottom, right, top]\n");
    }
    nlohmann::json points = row.value("hairPoints", nlohmann::json());
    if (points.is_array())
        for (const nlohmann::json& p : points) {
            std::vector<float> xy = numbersOf(p);
            if (xy.size() == 2) fit.points.push_back({xy[0], xy[1]});
        }
    if (fit.points.empty()) {
        std::fprintf(stderr, "girls.json: hairPoints is not a list of [x, y]\n");
        fit.points = {{-1.1f, 2.2f}, {0, 2.4f}, {1.1f, 2.2f}, {-1.5f, 1.0f}, {1.5f, 1.0f}};
    }
    return fit;
}

std::vector<GirlLook> readTable() {
    std::vector<GirlLook> looks;
    nlohmann::json rows = nlohmann::json::parse(kGirlsTable, nullptr, false);
    if (!rows.is_array()) {
        std::fprintf(stderr, "girls.json is not a list of girls\n");
        rows = nlohmann::json::array();
    }
    for (const nlohmann::json& row : rows) {
        if (!row.is_object()) continue;
        looks.push_back({row.value("name", std::string()), colourOf(row, "skin"), colourOf(row, "hair"), fitOf(row),
                         flagOf(row, "earsHidden")});
    }
    // The figure always has a look to show.
    if (looks.empty()) looks.push_back({"", {1, 1, 1, 1}, {1, 1, 1, 1}, fitOf(nlohmann::json::object())});
    return looks;
}

}  // namespace

const std::vector<GirlLook>& girlLooks() {
    static const std::vector<GirlLook> looks = readTable();
    return looks;
}

}  // namespace content
