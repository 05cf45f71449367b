#include "game/home/MaterialScript/FloatingNumber.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/render/FloatingText.h"
#include "engine/ui/Image.h"

eng::GameObject* FloatingNumber::Show(const std::string& prefab, eng::Vector3 position, std::string text,
                                      std::string icon) {
    eng::GameObject* number = eng::Instantiate(prefab, position);
    if (!number) return nullptr;
    if (auto* label = number->GetComponent<eng::FloatingText>()) label->text = std::move(text);
    SetIcon(number, std::move(icon));
    return number;
}

void FloatingNumber::SetIcon(eng::GameObject* number, std::string icon) {
    if (!number) return;
    if (eng::Transform* child = number->transform().Find("Icon"))
        if (auto* image = child->gameObject().GetComponent<eng::Image>()) image->sprite = std::move(icon);
}
