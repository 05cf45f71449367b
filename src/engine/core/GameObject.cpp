#include "engine/core/GameObject.h"

#include "engine/core/Application.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Application::Current().activeScene().Create(std::move(name), parent);
}

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::exchange(tag_, std::move(tag));
    Application::Current().registry().TagChanged(*this, old);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
    if (active == activeInHierarchy_ || IsDestroying()) return;
    activeInHierarchy_ = active;
    Application::Current().registry().ActiveChanged(*this);
    for (size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->gameObject().RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
    const Transform* parent = transform_.parent();
    if (parent) MoveToScene(parent->gameObject().scene());
    RefreshActiveInHierarchy();
}

void GameObject::MoveToScene(Scene& target) {
    if (&target == scene_) return;
    std::vector<GameObject*> subtree{this};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform_.children()) subtree.push_back(&child->gameObject());
    for (GameObject* o : subtree)
        if (auto owned = o->scene_->Release(*o)) target.Adopt(std::move(owned));
}

Component& GameObject::Attach(std::unique_ptr<Component> component, uint32_t callbacks,
                              const std::type_info& type) {
    Component& c = *component;
    c.gameObject_ = this;
    c.callbacks_ = callbacks;
    components_.push_back(std::move(component));
    Application::Current().registry().Added(c, type);
    return c;
}

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : Application::Current().loadedScenes())
        for (const auto& o : scene->objects())
            if (o->IsAlive() && !o->IsDestroying() && o->activeInHierarchy() && o->name() == name)
                return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return Application::Current().registry().FirstWithTag(tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return Application::Current().registry().AllWithTag(tag);
}

}  // namespace eng
