#include "game/config/MeshLook.h"

#include <array>

float MeshLook::HalfHeight() const {
    if (shape == "plane" || shape == "disc") return 0;
    // Capsules and cylinders stand two units tall before scaling, the other shapes one.
    if (shape == "capsule" || shape == "cylinder") return scale.y;
    return 0.5f * scale.y;
}

void from_json(const eng::Json& json, MeshLook& look) {
    look.shape = json.value("shape", look.shape);
    const auto& c = look.color;
    const auto rgba = json.value("color", std::array<float, 4>{c.r, c.g, c.b, c.a});
    look.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
    const auto xyz = json.value("scale", std::array<float, 3>{look.scale.x, look.scale.y, look.scale.z});
    look.scale = {xyz[0], xyz[1], xyz[2]};
}
