#include "app/ShapeGeometry.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace {

using eng::Vector3;
using Vertex = ShapeGeometry::Vertex;

constexpr int kSegments = 32;  // around the vertical axis
constexpr int kArcSteps = 8;   // per quarter circle of a sphere's profile

// A point of a profile turned about the y axis: its radius and height, and its normal's radius
// and height components.
struct ProfilePoint {
    float radius, height, normalRadius, normalHeight;
};

Vertex Revolve(const ProfilePoint& p, float angle) {
    Vector3 around(std::sin(angle), 0, std::cos(angle));
    return {around * p.radius + Vector3(0, p.height, 0),
            eng::Normalized(around * p.normalRadius + Vector3(0, p.normalHeight, 0))};
}

void AddQuad(std::vector<Vertex>& out, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

void AddRevolution(std::vector<Vertex>& out, const std::vector<ProfilePoint>& profile) {
    for (size_t i = 0; i + 1 < profile.size(); ++i)
        for (int s = 0; s < kSegments; ++s) {
            float a0 = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / kSegments;
            AddQuad(out, Revolve(profile[i], a0), Revolve(profile[i], a1), Revolve(profile[i + 1], a1),
                    Revolve(profile[i + 1], a0));
        }
}

// A quarter-circle arc of radius 0.5 around height `center`, from the equator up (or down).
void AddArc(std::vector<ProfilePoint>& profile, float center, bool up) {
    for (int i = 0; i <= kArcSteps; ++i) {
        float t = glm::half_pi<float>() * static_cast<float>(up ? i : kArcSteps - i) / kArcSteps;
        float sign = up ? 1.0f : -1.0f;
        profile.push_back(
            {0.5f * std::cos(t), center + sign * 0.5f * std::sin(t), std::cos(t), sign * std::sin(t)});
    }
}

void AddDisc(std::vector<Vertex>& out, float height, bool facingUp) {
    Vector3 normal(0, facingUp ? 1.0f : -1.0f, 0);
    Vertex center{{0, height, 0}, normal};
    for (int s = 0; s < kSegments; ++s) {
        float a0 = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / kSegments;
        Vertex p0{{0.5f * std::sin(a0), height, 0.5f * std::cos(a0)}, normal};
        Vertex p1{{0.5f * std::sin(a1), height, 0.5f * std::cos(a1)}, normal};
        out.insert(out.end(), {center, p0, p1});
    }
}

void AddBox(std::vector<Vertex>& out) {
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 normal(0);
            normal[axis] = sign;
            Vector3 u(0), v(0);
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            Vector3 c = normal * 0.5f;
            AddQuad(out, {c - u - v, normal}, {c + u - v, normal}, {c + u + v, normal}, {c - u + v, normal});
        }
}

}  // namespace

ShapeGeometry ShapeGeometry::Build(eng::MeshShape shape) {
    ShapeGeometry geometry;
    auto& out = geometry.vertices;
    std::vector<ProfilePoint> profile;
    switch (shape) {
        case eng::MeshShape::Box:
            AddBox(out);
            break;
        case eng::MeshShape::Sphere:
            AddArc(profile, 0, false);
            AddArc(profile, 0, true);
            AddRevolution(out, profile);
            break;
        case eng::MeshShape::Capsule:
            AddArc(profile, -0.5f, false);
            AddArc(profile, 0.5f, true);
            AddRevolution(out, profile);
            break;
        case eng::MeshShape::Cylinder:
            AddRevolution(out, {{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}});
            AddDisc(out, 1, true);
            AddDisc(out, -1, false);
            break;
        case eng::MeshShape::Plane: {
            Vector3 up(0, 1, 0);
            AddQuad(out, {{-0.5f, 0, -0.5f}, up}, {{-0.5f, 0, 0.5f}, up}, {{0.5f, 0, 0.5f}, up},
                    {{0.5f, 0, -0.5f}, up});
            break;
        }
        case eng::MeshShape::Disc:
            AddDisc(out, 0, true);
            break;
    }
    return geometry;
}
