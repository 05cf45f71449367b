#pragma once
#include <memory>
#include <vector>

namespace eng {

class NavMeshAgent;
class NavMeshData;
class NavMeshSurface;

// The running application's navigation: the nav mesh of the loaded scene and the enabled agents,
// which it moves once per frame, after Update, on scaled time.
class Navigation {
public:
    NavMeshData* mesh() const { return mesh_.get(); }
    // Changes whenever the mesh does, so agents know to find their place on the new one.
    unsigned meshGeneration() const { return generation_; }
    // The surface's mesh becomes the one agents walk on; dropped again only by its own surface.
    void Use(const NavMeshSurface& owner, std::shared_ptr<NavMeshData> mesh);
    void Drop(const NavMeshSurface& owner);

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    size_t agentCount() const { return agents_.size(); }

    void Step(float deltaSeconds);

    // Paths planned since the application started: a new destination that left its polygon.
    long pathPlans() const { return pathPlans_; }
    void CountPlan() { ++pathPlans_; }

private:
    std::shared_ptr<NavMeshData> mesh_;
    const NavMeshSurface* owner_ = nullptr;
    unsigned generation_ = 0;
    std::vector<NavMeshAgent*> agents_;
    long pathPlans_ = 0;
};

}  // namespace eng
