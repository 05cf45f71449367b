#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/assets/Json.h"
#include "game/config/MeshLook.h"

namespace eng {
class MeshRenderer;
}

// The looks of the meshes the materials name ("Mesh/Looks"): wear stages of nodes and pieces.
struct MeshLooks {
    std::map<std::string, MeshLook, std::less<>> looks;

    // Draws the renderer as the named mesh and scales its object to the look; returns the look,
    // or nothing for a name without one, which the renderer then gets as it is.
    static std::optional<MeshLook> Apply(eng::MeshRenderer& renderer, const std::string& mesh);
};

void from_json(const eng::Json& json, MeshLooks& catalogue);
