#include "engine/render/FloatingText.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

FloatingText& FloatingText::Show(std::string text, Vector3 position, GameObject* follow) {
    GameObject& object = GameObject::Create("FloatingText");
    object.transform().SetPosition(position);
    auto& floating = object.AddComponent<FloatingText>();
    floating.text = std::move(text);
    floating.follow = follow;
    if (follow) floating.offset = position - follow->transform().position();
    return floating;
}

float FloatingText::alpha() const {
    if (lifetime <= 0) return 1;
    float fadeStart = lifetime * (2.0f / 3.0f);
    return std::clamp(1 - (age_ - fadeStart) / (lifetime - fadeStart), 0.0f, 1.0f);
}

Vector3 FloatingText::WorldPosition() const {
    Vector3 base = follow ? follow->transform().position() : transform().position();
    return base + offset + Vector3(0, riseSpeed * (lifetime > 0 ? age_ : 0), 0);
}

void FloatingText::Update() {
    if (lifetime <= 0) return;
    age_ += Time::deltaTime;
    if (age_ >= lifetime) Destroy(gameObject());
}

}  // namespace eng
