#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace eng {
class GameObject;
class MeshRenderer;
}  // namespace eng

// The small building blocks the world prefabs are made of.
namespace WorldParts {

eng::GameObject& Child(eng::GameObject& parent, std::string name,
                       eng::Vector3 localPosition = eng::Vector3(0));

// Draws the object as one of the simple meshes ("box", "disc", ...) in a flat colour.
eng::MeshRenderer& Paint(eng::GameObject& object, const char* mesh, eng::Color color);

// A child drawn as a simple mesh, placed and scaled in its parent.
eng::GameObject& Shape(eng::GameObject& parent, std::string name, const char* mesh, eng::Color color,
                       eng::Vector3 localPosition, eng::Vector3 scale);

}  // namespace WorldParts
