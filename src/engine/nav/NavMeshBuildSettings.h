#pragma once

namespace eng {

// How a nav mesh is baked: the size of the agents it is made for and the grid it is sampled on.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;  // the mesh keeps this far from obstacles and drops
    float agentHeight = 2;
    float agentClimb = 0.4f;  // the highest step walked up
    float agentSlope = 45;    // degrees
    float cellSize = 0.3f;    // of the sampling grid, across
    float cellHeight = 0.2f;  // and up
};

}  // namespace eng
