#include "game/core/Storage.h"

#include "engine/assets/Resources.h"
#include "game/config/MaterialSO.h"

std::shared_ptr<MaterialSO> Storage::GetMaterial() const {
    if (materialSO.empty()) return nullptr;
    return eng::Resources::Load<MaterialSO>((isHasilOlah ? "HasilOlah/" : "Material/") + materialSO);
}
