#include "game/home/MaterialScript/RespawnManager.h"

#include <cmath>
#include <numeric>

#include "engine/async/Awaiters.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/home/MaterialScript/MaterialBase.h"
#include "game/home/MaterialScript/MaterialController.h"
#include "game/home/MaterialScript/MaterialFactory.h"

namespace {

std::string ToText(eng::Vector3 v) {
    return "(" + eng::Format(v.x, "F2") + ", " + eng::Format(v.y, "F2") + ", " + eng::Format(v.z, "F2") + ")";
}

}  // namespace

void RespawnManager::Awake() {
    instance = this;
}

void RespawnManager::Start() {
    enemyList = RES::EnemyList();
}

void RespawnManager::Update() {
    if (!eng::Input::GetKeyDown(eng::KeyCode::G)) return;
    if (const auto material = GetMaterial()) eng::Log::Info("name it : " + material->nama);
}

std::shared_ptr<MaterialSO> RespawnManager::Draw(const RespawnPerLevel& level) {
    const float sum = std::accumulate(level.respawns.begin(), level.respawns.end(), 0.0f,
                                      [](float total, const Respawn& r) { return total + r.valueRespawn; });
    const float pick = eng::Random::value() * sum;
    float running = 0;
    for (const Respawn& respawn : level.respawns) {
        running += respawn.valueRespawn;
        if (running >= pick) return respawn.material;
    }
    return nullptr;
}

std::shared_ptr<MaterialSO> RespawnManager::GetMaterial(int numb) {
    eng::Log::Info("get array number on : " + std::to_string(numb));
    if (numb < 0 || numb >= static_cast<int>(respawnMaterials.size())) return nullptr;
    const RespawnPerLevel& level = respawnMaterials[numb];
    eng::Log::Info("respawn per level : " + level.material);
    return Draw(level);
}

std::shared_ptr<MaterialSO> RespawnManager::GetMaterial() {
    const auto pickaxe = DATA::d ? DATA::d->FindActiveWeaponSO() : nullptr;
    return pickaxe ? GetMaterial(pickaxe->miningPower) : nullptr;
}

std::shared_ptr<MaterialSO> RespawnManager::GetMaterialAccordingNameMaterial(const MaterialSO& materialSO) {
    const RespawnPerLevel* level = FindRespawnPerLevel(materialSO.name);
    return level ? Draw(*level) : nullptr;
}

RespawnPerLevel* RespawnManager::FindRespawnPerLevel(std::string_view ID) {
    const auto found = std::ranges::find(respawnMaterials, ID, &RespawnPerLevel::material);
    return found == respawnMaterials.end() ? nullptr : &*found;
}

std::shared_ptr<MaterialSO> RespawnManager::MaterialTheRequestsNeed() {
    if (!DATA::d) return nullptr;
    const Storage* lacking = DATA::d->MaterialNeedToForgeForRespawnMaterial();
    if (!lacking) return nullptr;
    const auto raw = DATA::d->FindMaterialAccordingHasilOlah(*lacking);
    return raw ? GetMaterial(raw->requiredPickaxe) : nullptr;
}

void RespawnManager::SwapMaterial(eng::Transform& tf) {
    const auto* field = MaterialController::Instance.get();
    if (!field) return;
    const auto material = MaterialTheRequestsNeed();
    if (!material) return;
    eng::GameObject* root = field->RootOf(material->materialType);
    if (!root) return;
    const eng::Vector3 player = field->player ? field->player->transform().position() : eng::Vector3(0);
    for (eng::Transform* child : root->transform().children()) {
        const auto* node = child->gameObject().GetComponent<MaterialBase>();
        if (!node || node->config != material || eng::Distance(child->position(), player) <= kSwapDistance)
            continue;
        const eng::Vector3 there = child->position();
        child->SetPosition(tf.position());
        tf.SetPosition(there);
        return;
    }
}

void RespawnManager::GetMaterial(eng::Vector3 posObjectRespawn, int delay) {
    StartTask(RingRespawn(posObjectRespawn, delay));
}

bool RespawnManager::IsBlocked(eng::Vector3 spot, float ringRadius) const {
    if (!rootMaterial) return false;
    const auto& nodes = rootMaterial->transform().children();
    return std::ranges::any_of(nodes, [&](const eng::Transform* node) {
        return eng::Distance(node->position(), centerPoint) <= ringRadius + kRingClearance &&
               eng::Distance(node->position(), spot) < kRingClearance;
    });
}

eng::Task RespawnManager::RingRespawn(eng::Vector3 posObjectRespawn, int delay) {
    const auto material = MaterialTheRequestsNeed();
    if (!material) co_return;
    eng::Log::Info("hasil : " + material->nama);

    const float radius = eng::Distance(centerPoint, posObjectRespawn);
    eng::Vector3 spot{0};
    bool found = false;
    for (int attempt = 0; attempt < kRingAttempts && !found; ++attempt) {
        const float angle = eng::Random::Range(0.0f, 2 * eng::Mathf::PI);
        spot = centerPoint + eng::Vector3(radius * std::cos(angle), 0, radius * std::sin(angle));
        found = !IsBlocked(spot, radius);
    }
    if (!found) {
        eng::Log::Warning("Could not find valid spawn position after " + std::to_string(kRingAttempts) +
                          " attempts, this pos : " + ToText(spot));
        co_return;
    }

    co_await eng::Delay(delay);
    eng::Transform* node = MaterialFactory::SummonMaterial(material);
    if (!node) co_return;
    if (enemyList) enemyList->Add(&node->gameObject());
    node->SetPosition(spot);
    if (rootMaterial) node->SetParent(&rootMaterial->transform());
}
