#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/GlProgram.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

// Draws a draw list's world with OpenGL: lit shapes, then lines as flat ribbons facing the view,
// then particles as round points. Needs a current GL context for its whole life.
class WorldRenderer {
public:
    // When the GL objects cannot be made, valid() is false and `error` says why.
    explicit WorldRenderer(std::string& error);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    bool valid() const { return lit_.valid() && flat_.valid(); }
    // Draws into the current viewport of `viewportHeight` pixels.
    void Draw(const eng::DrawList& list, int viewportHeight);

private:
    struct ShapeBuffer {
        GLuint vao = 0, vbo = 0;
        GLsizei vertexCount = 0;
    };
    struct FlatVertex {
        eng::Vector3 position;
        eng::Vector4 color;
        float size;
    };

    void DrawMeshes(const eng::DrawList& list, const eng::Matrix4& viewProjection);
    void DrawFlat(const std::vector<FlatVertex>& vertices, GLenum mode, bool roundPoints);
    void AddRibbon(const eng::DrawList::Line& line, eng::Vector3 viewForward);

    GlProgram lit_;
    GlProgram flat_;
    std::array<ShapeBuffer, 6> shapes_{};
    GLuint flatVao_ = 0, flatVbo_ = 0;
    std::vector<FlatVertex> ribbons_, points_;
};
