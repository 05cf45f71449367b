#pragma once

// While any enemy dash runs, the objects of the enemy layer pass through each other. Each dash
// holds one pass for its length; the layer collides with itself again when the last pass ends,
// however it ends (the dash done, the dasher destroyed, the scene changed).
class DashLayerPass {
public:
    static constexpr int kEnemyLayer = 10;

    DashLayerPass();
    ~DashLayerPass();
    DashLayerPass(const DashLayerPass&) = delete;
    DashLayerPass& operator=(const DashLayerPass&) = delete;

    static int Running() { return running; }

private:
    static inline int running = 0;
};
