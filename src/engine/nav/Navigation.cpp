#include "engine/nav/Navigation.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"

namespace eng {

void Navigation::Use(const NavMeshSurface& owner, std::shared_ptr<NavMeshData> mesh) {
    owner_ = &owner;
    mesh_ = std::move(mesh);
    ++generation_;
}

void Navigation::Drop(const NavMeshSurface& owner) {
    if (owner_ != &owner) return;
    owner_ = nullptr;
    mesh_.reset();
    ++generation_;
}

void Navigation::Add(NavMeshAgent& agent) {
    if (std::ranges::find(agents_, &agent) == agents_.end()) agents_.push_back(&agent);
}

void Navigation::Remove(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
}

void Navigation::Step(float deltaSeconds) {
    for (NavMeshAgent* agent : agents_) agent->Move(deltaSeconds);
}

}  // namespace eng
