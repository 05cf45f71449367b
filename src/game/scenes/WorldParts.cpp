#include "game/scenes/WorldParts.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace WorldParts {

eng::GameObject& Child(eng::GameObject& parent, std::string name, eng::Vector3 localPosition) {
    auto& child = eng::GameObject::Create(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

eng::MeshRenderer& Paint(eng::GameObject& object, const char* mesh, eng::Color color) {
    auto& renderer = object.AddComponent<eng::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.color = color;
    return renderer;
}

eng::GameObject& Shape(eng::GameObject& parent, std::string name, const char* mesh, eng::Color color,
                       eng::Vector3 localPosition, eng::Vector3 scale) {
    auto& shape = Child(parent, std::move(name), localPosition);
    shape.transform().SetLocalScale(scale);
    Paint(shape, mesh, color);
    return shape;
}

}  // namespace WorldParts
