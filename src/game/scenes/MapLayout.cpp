#include "game/scenes/MapLayout.h"

#include <array>

namespace {

eng::Vector3 Point(const eng::Json& json, const char* key, eng::Vector3 fallback) {
    const auto xyz = json.value(key, std::array<float, 3>{fallback.x, fallback.y, fallback.z});
    return {xyz[0], xyz[1], xyz[2]};
}

std::vector<eng::Vector3> Points(const eng::Json& json, const char* key) {
    std::vector<eng::Vector3> points;
    for (const auto& xyz : json.value(key, std::vector<std::array<float, 3>>{}))
        points.emplace_back(xyz[0], xyz[1], xyz[2]);
    return points;
}

}  // namespace

void from_json(const eng::Json& json, MapLayout& layout) {
    layout.origin = Point(json, "origin", layout.origin);
    layout.size = json.value("size", layout.size);
    const auto rgba = json.value("color", std::array<float, 4>{1, 1, 1, 1});
    layout.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
    layout.spawnPoint = Point(json, "SpawnPoint", layout.spawnPoint);
    layout.enemySpawns = Points(json, "EnemySpawns");
    layout.girlPoint = Point(json, "GirlPoint", layout.girlPoint);
    layout.gates = Points(json, "gates");
    layout.hint = Point(json, "Hint", layout.hint);
}
