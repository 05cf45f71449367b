#pragma once
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace eng {

// Builds the frame's draw list from the loaded scenes, for a screen of Screen::width by
// Screen::height pixels: meshes, lines and particles in the world, then world-space labels,
// floating texts and health bars (farthest first), then the canvases by sortingOrder, each
// drawn parent before children and earlier siblings first. Images and interface particles pass
// their sprite's name on; the window draws the picture ("circle" and "round" are shapes).
struct SceneRenderer {
    static DrawList Collect();

    // The scene's Camera; the live virtual camera instead when the camera has no CameraBrain to
    // follow it or there is no camera; else an isometric view of the origin.
    static CameraView LiveView();
};

}  // namespace eng
