#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::Create(std::string name, Transform* parent) {
    Scene& home = parent ? parent->gameObject().scene() : *this;
    home.objects_.push_back(std::make_unique<GameObject>(home, std::move(name)));
    GameObject& object = *home.objects_.back();
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (o->IsAlive() && !o->transform().parent()) roots.push_back(o.get());
    return roots;
}

void Scene::RemoveDead() {
    if (!hasDead_) return;
    hasDead_ = false;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it = std::ranges::find_if(objects_, [&](const auto& p) { return p.get() == &object; });
    if (it == objects_.end()) return nullptr;
    auto owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

}  // namespace eng
