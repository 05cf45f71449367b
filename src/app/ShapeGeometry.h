#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshShape.h"

// The triangles of a simple shape, sized as MeshShape describes, with outward normals.
struct ShapeGeometry {
    struct Vertex {
        eng::Vector3 position;
        eng::Vector3 normal;
    };
    std::vector<Vertex> vertices;  // three per triangle

    static ShapeGeometry Build(eng::MeshShape shape);
};
