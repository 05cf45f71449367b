#include "game/scenes/HomeLayout.h"

#include <array>

void from_json(const eng::Json& json, HomeLayout& layout) {
    const auto areas = json.find("areas");
    if (areas == json.end() || !areas->is_array()) return;
    for (const eng::Json& entry : *areas) {
        HomeLayout::Area area;
        area.name = entry.value("name", area.name);
        area.label = entry.value("label", area.label);
        area.panel = entry.value("panel", area.panel);
        const auto xyz = entry.value("position", std::array<float, 3>{0, 0, 0});
        area.position = {xyz[0], xyz[1], xyz[2]};
        const auto rgba = entry.value("color", std::array<float, 4>{1, 1, 1, 1});
        area.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
        layout.areas.push_back(std::move(area));
    }
}
