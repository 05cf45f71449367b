#pragma once
#include <string>

#include "engine/assets/Json.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

// How one named mesh is drawn with the window's simple shapes.
struct MeshLook {
    std::string shape = "box";
    eng::Color color = eng::Color::White();
    eng::Vector3 scale{1};

    // How far the shape's centre sits above the ground it stands on.
    float HalfHeight() const;
};

// {"shape": "box", "color": [r, g, b, a], "scale": [x, y, z]}; colour and scale may be left out.
void from_json(const eng::Json& json, MeshLook& look);
