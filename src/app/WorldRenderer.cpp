#include "app/WorldRenderer.h"

#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "app/ShapeGeometry.h"

namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform bool uEmissive;
out vec4 fragColor;
void main() {
    if (uEmissive) {
        fragColor = uColor;
        return;
    }
    // Weighted so a white ambient and a white sun together light a top face fully.
    float diffuse = max(dot(normalize(vNormal), -uSunDirection), 0.0);
    vec3 light = uAmbient * 0.55 + uSunColor * (0.6 * diffuse);
    fragColor = vec4(min(uColor.rgb * light, vec3(1.0)), uColor.a);
}
)";

const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSize;
uniform mat4 uViewProjection;
uniform float uPointScale;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    gl_PointSize = max(aSize * uPointScale / gl_Position.w, 1.0);
    vColor = aColor;
}
)";

const char* kFlatFragment = R"(#version 330 core
in vec4 vColor;
uniform bool uRoundPoints;
out vec4 fragColor;
void main() {
    if (uRoundPoints && length(gl_PointCoord - vec2(0.5)) > 0.5) discard;
    fragColor = vColor;
}
)";

constexpr std::array kShapes{eng::MeshShape::Box,      eng::MeshShape::Sphere, eng::MeshShape::Capsule,
                             eng::MeshShape::Cylinder, eng::MeshShape::Plane,  eng::MeshShape::Disc};

eng::Vector4 ToVector(eng::Color c) {
    return {c.r, c.g, c.b, c.a};
}

void SetVec3(GLint location, eng::Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}

}  // namespace

WorldRenderer::WorldRenderer(std::string& error)
    : lit_(kLitVertex, kLitFragment, error), flat_(kFlatVertex, kFlatFragment, error) {
    if (!valid()) return;
    for (eng::MeshShape shape : kShapes) {
        ShapeGeometry geometry = ShapeGeometry::Build(shape);
        ShapeBuffer& buffer = shapes_[static_cast<size_t>(shape)];
        glGenVertexArrays(1, &buffer.vao);
        glGenBuffers(1, &buffer.vbo);
        glBindVertexArray(buffer.vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffer.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(ShapeGeometry::Vertex)),
                     geometry.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeGeometry::Vertex),
                              reinterpret_cast<void*>(offsetof(ShapeGeometry::Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeGeometry::Vertex),
                              reinterpret_cast<void*>(offsetof(ShapeGeometry::Vertex, normal)));
        buffer.vertexCount = static_cast<GLsizei>(geometry.vertices.size());
    }
    glGenVertexArrays(1, &flatVao_);
    glGenBuffers(1, &flatVbo_);
    glBindVertexArray(flatVao_);
    glBindBuffer(GL_ARRAY_BUFFER, flatVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          reinterpret_cast<void*>(offsetof(FlatVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          reinterpret_cast<void*>(offsetof(FlatVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          reinterpret_cast<void*>(offsetof(FlatVertex, size)));
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() {
    for (ShapeBuffer& buffer : shapes_) {
        glDeleteBuffers(1, &buffer.vbo);
        glDeleteVertexArrays(1, &buffer.vao);
    }
    glDeleteBuffers(1, &flatVbo_);
    glDeleteVertexArrays(1, &flatVao_);
}

void WorldRenderer::Draw(const eng::DrawList& list, int viewportHeight) {
    float aspect = list.screenSize.y > 0 ? list.screenSize.x / list.screenSize.y : 1.0f;
    eng::Matrix4 projection = list.view.ProjectionMatrix(aspect);
    eng::Matrix4 viewProjection = projection * list.view.ViewMatrix();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawMeshes(list, viewProjection);

    ribbons_.clear();
    eng::Vector3 viewForward = list.view.rotation * eng::kVectorForward;
    for (const auto& line : list.lines) AddRibbon(line, viewForward);
    points_.clear();
    for (const auto& point : list.points)
        points_.push_back({point.position, ToVector(point.color), point.size});

    flat_.Use();
    glUniformMatrix4fv(flat_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1f(flat_.Uniform("uPointScale"), 0.5f * static_cast<float>(viewportHeight) * projection[1][1]);
    glDepthMask(GL_FALSE);
    DrawFlat(ribbons_, GL_TRIANGLES, false);
    glEnable(GL_PROGRAM_POINT_SIZE);
    DrawFlat(points_, GL_POINTS, true);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void WorldRenderer::DrawMeshes(const eng::DrawList& list, const eng::Matrix4& viewProjection) {
    lit_.Use();
    glUniformMatrix4fv(lit_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    eng::Vector3 sun = eng::Normalized(list.sunDirection);
    glUniform3f(lit_.Uniform("uSunDirection"), sun.x, sun.y, sun.z);
    SetVec3(lit_.Uniform("uSunColor"), list.sunColor);
    SetVec3(lit_.Uniform("uAmbient"), list.ambient);
    GLint model = lit_.Uniform("uModel"), normal = lit_.Uniform("uNormalMatrix"),
          color = lit_.Uniform("uColor"), emissive = lit_.Uniform("uEmissive");
    // Opaque shapes first; see-through ones after them, without hiding what lies behind.
    for (bool opaquePass : {true, false}) {
        glDepthMask(opaquePass ? GL_TRUE : GL_FALSE);
        for (const auto& mesh : list.meshes) {
            if ((mesh.color.a >= 1) != opaquePass) continue;
            glm::mat3 linear(mesh.model);
            if (std::abs(glm::determinant(linear)) < 1e-12f) continue;  // scaled flat to nothing
            glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
            glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(mesh.model));
            glUniformMatrix3fv(normal, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            glUniform4f(color, mesh.color.r, mesh.color.g, mesh.color.b, mesh.color.a);
            glUniform1i(emissive, mesh.emissive ? 1 : 0);
            const ShapeBuffer& shape = shapes_[static_cast<size_t>(mesh.shape)];
            glBindVertexArray(shape.vao);
            glDrawArrays(GL_TRIANGLES, 0, shape.vertexCount);
        }
    }
    glDepthMask(GL_TRUE);
}

void WorldRenderer::DrawFlat(const std::vector<FlatVertex>& vertices, GLenum mode, bool roundPoints) {
    if (vertices.empty()) return;
    glUniform1i(flat_.Uniform("uRoundPoints"), roundPoints ? 1 : 0);
    glBindVertexArray(flatVao_);
    glBindBuffer(GL_ARRAY_BUFFER, flatVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(FlatVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

void WorldRenderer::AddRibbon(const eng::DrawList::Line& line, eng::Vector3 viewForward) {
    eng::Vector4 color = ToVector(line.color);
    size_t count = line.points.size();
    size_t segments = line.loop ? count : count - 1;
    for (size_t i = 0; i < segments; ++i) {
        eng::Vector3 a = line.points[i], b = line.points[(i + 1) % count];
        eng::Vector3 side = eng::Normalized(glm::cross(b - a, viewForward)) * (line.width * 0.5f);
        FlatVertex a0{a - side, color, 0}, a1{a + side, color, 0}, b0{b - side, color, 0},
            b1{b + side, color, 0};
        ribbons_.insert(ribbons_.end(), {a0, a1, b1, a0, b1, b0});
    }
}
