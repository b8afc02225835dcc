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

std::vector<GirlLook> readTable() {
    std::vector<GirlLook> looks;
    nlohmann::json rows = nlohmann::json::parse(kGirlsTable, nullptr, false);
    if (!rows.is_array()) {
        std::fprintf(stderr, "girls.json is not a list of girls\n");
        rows = nlohmann::json::array();
    }
    for (const nlohmann::json& row : rows) {
        if (!row.is_object()) continue;
        looks.push_back({row.value("name", std::string()), colourOf(row, "skin"), colourOf(row, "hair")});
    }
    // The figure always has a look to show.
    if (looks.empty()) looks.push_back({"", {1, 1, 1, 1}, {1, 1, 1, 1}});
    return looks;
}

}  // namespace

const std::vector<GirlLook>& girlLooks() {
    static const std::vector<GirlLook> looks = readTable();
    return looks;
}

}  // namespace content
