#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/MeshShape.h"

namespace eng {

// One frame as the window draws it, in plain data: the world seen from one view, then a 2D
// overlay in screen pixels (origin at the bottom-left) drawn in list order.
struct DrawList {
    struct Mesh {
        MeshShape shape;
        Matrix4 model;
        Color color;
        bool emissive = false;  // its colour as it is, unlit
    };
    struct Line {
        std::vector<Vector3> points;
        float width;
        Color color;
        bool loop;
    };
    struct Point {
        Vector3 position;
        float size;  // world units
        Color color;
    };
    // A filled rectangle; radialFill below 1 keeps a pie slice of an ellipse, clockwise from the top.
    // With a sprite, the rectangle shows that picture tinted by the colour, the part of it from its
    // bottom-left corner (0, 0) to uvMax; (1, 1) is the picture's top-right corner.
    struct Quad {
        Vector2 min, max;
        Color color;
        float radialFill = 1;
        bool round = false;    // an ellipse inside the rectangle
        std::string sprite{};  // empty: flat colour
        Vector2 uvMax{1};
    };
    // Text centred in a rectangle (wrapped to its width), or centred on a point when min == max.
    struct Text {
        Vector2 min, max;
        std::string text;
        Color color;
        float fontSize;  // pixels
    };
    using OverlayItem = std::variant<Quad, Text>;

    Vector2 screenSize{0};
    CameraView view;
    Color background;
    Vector3 sunDirection{0, -1, 0};  // the way the light travels
    Color sunColor;
    Color ambient;
    std::vector<Mesh> meshes;
    std::vector<Line> lines;
    std::vector<Point> points;
    std::vector<OverlayItem> overlay;
};

}  // namespace eng
