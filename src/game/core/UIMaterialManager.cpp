#include "game/core/UIMaterialManager.h"

#include "engine/assets/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MaterialSO.h"
#include "game/core/DATA.h"

namespace {

template <class T>
T* ChildComponent(const eng::GameObject& parent, std::string_view name) {
    eng::Transform* child = parent.transform().Find(name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

void SetAmount(const eng::GameObject& row, int amount) {
    if (auto* label = ChildComponent<eng::Text>(row, "txtValue")) label->text = std::to_string(amount);
}

}  // namespace

void UIMaterialManager::Awake() {
    if (instance && instance.get() != this) {
        eng::Object::Destroy(this);
        return;
    }
    instance = this;
}

void UIMaterialManager::Start() {
    if (instance.get() != this || !content) return;
    for (eng::Transform* row : content->transform().children()) eng::Object::Destroy(row->gameObject());
    if (!DATA::d) return;
    // Stock the catalogue cannot resolve stays in the record but shows no row.
    for (const Storage& stored : DATA::d->playerData.storagesBaseCamp)
        if (stored.GetMaterial()) CreateRow(stored, false);
}

void UIMaterialManager::UpdateUIMaterial(const Storage& entry) {
    if (!DATA::d) return;
    auto definition = entry.GetMaterial();
    Storage* stored = definition ? DATA::d->FindStorageOnBaseCamp(*definition) : nullptr;
    eng::GameObject* row = FindRow(entry.materialSO);
    if (!row) {
        if (stored) CreateRow(*stored, true);
        return;
    }
    if (!stored) {
        eng::Object::Destroy(row);
        return;
    }
    eng::Tweens::Kill(row->transform());
    row->transform().SetLocalScale(eng::Vector3(1));
    SetAmount(*row, stored->amount);
    row->transform().SetSiblingIndex(0);
    eng::Tween::PunchScale(row->transform(), eng::Vector3(0.1f), 0.2f, 6, 1);
}

eng::GameObject* UIMaterialManager::FindRow(const std::string& name) const {
    if (!content) return nullptr;
    // Rows destroyed earlier this frame are still children until the frame ends.
    for (eng::Transform* row : content->transform().children())
        if (row->gameObject().name() == name && !row->gameObject().IsDestroying()) return &row->gameObject();
    return nullptr;
}

void UIMaterialManager::CreateRow(const Storage& stored, bool atTop) {
    if (!content) return;
    eng::GameObject* row = eng::Instantiate(rowTemplate, &content->transform());
    if (!row) return;
    row->SetName(stored.materialSO);
    if (auto* name = ChildComponent<eng::Text>(*row, "txtName")) name->text = stored.materialSO;
    SetAmount(*row, stored.amount);
    if (auto definition = stored.GetMaterial())
        if (auto* image = ChildComponent<eng::Image>(*row, "Image")) image->sprite = definition->icon;
    if (atTop) row->transform().SetSiblingIndex(0);
}
