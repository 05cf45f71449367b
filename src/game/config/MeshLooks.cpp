#include "game/config/MeshLooks.h"

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

std::optional<MeshLook> MeshLooks::Apply(eng::MeshRenderer& renderer, const std::string& mesh) {
    std::optional<MeshLook> look;
    if (const auto catalogue = eng::Resources::Load<MeshLooks>("Mesh/Looks"))
        if (const auto found = catalogue->looks.find(mesh); found != catalogue->looks.end())
            look = found->second;
    if (!look) {
        renderer.mesh = mesh;
        return look;
    }
    renderer.mesh = look->shape;
    renderer.color = look->color;
    renderer.transform().SetLocalScale(look->scale);
    return look;
}

void from_json(const eng::Json& json, MeshLooks& catalogue) {
    for (const auto& [name, look] : json.items()) catalogue.looks[name] = look.get<MeshLook>();
}
