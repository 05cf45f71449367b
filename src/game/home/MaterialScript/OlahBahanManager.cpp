#include "game/home/MaterialScript/OlahBahanManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/WorldLabel.h"
#include "game/core/DATA.h"
#include "game/home/BaseCampManager.h"
#include "game/home/MaterialScript/ForgeMechanic.h"
#include "game/home/MaterialScript/MaterialBase.h"

void OlahBahanManager::Awake() {
    if (Instance && Instance.get() != this) {
        eng::Object::Destroy(this);
        return;
    }
    Instance = this;
}

void OlahBahanManager::Start() {
    if (Instance.get() != this) return;
    if (const BaseCampManager* camp = BaseCampManager::Instance.get(); camp && camp->cylinderGround)
        cylinderGround = camp->cylinderGround;
    Init();
}

void OlahBahanManager::Update() {
    timer += eng::Time::deltaTime;
    if (timer < kRefreshInterval) return;
    timer = 0;
    RefreshSigns();
}

void OlahBahanManager::RefreshSigns() {
    if (DATA::d && groupCapacityHasilOlah) {
        const PlayerData& record = DATA::d->playerData;
        if (eng::Transform* name = groupCapacityHasilOlah->transform().Find("txtName"))
            if (auto* label = name->gameObject().GetComponent<eng::WorldLabel>())
                label->text =
                    std::to_string(record.currentHasilOlah) + "/" + std::to_string(record.capacityHasilOlah);
    }
    if (!asapParticle) return;
    const bool working = CheckIsForgeWorking();
    if (working && !asapParticle->isPlaying())
        asapParticle->Play();
    else if (!working && asapParticle->isPlaying())
        asapParticle->Stop();
}

void OlahBahanManager::Init() {
    if (!content || !DATA::d) return;
    const auto wanted = static_cast<size_t>(std::max(0, DATA::d->playerData.forgeMultiplier));
    std::vector<ForgeMechanic*> slots;
    for (eng::Transform* child : content->transform().children()) {
        eng::GameObject& object = child->gameObject();
        if (object.IsDestroying()) continue;
        auto* slot = object.GetComponent<ForgeMechanic>();
        if (slot && slots.size() < wanted) {
            slots.push_back(slot);
            continue;
        }
        if (slot) slot->CancelJob();
        eng::Object::Destroy(object);
    }
    for (size_t i = slots.size(); i < wanted; ++i) {
        eng::GameObject* copy = eng::Instantiate(forgePrefab, &content->transform());
        if (!copy) {
            eng::Log::Error("Forge: no slot template '" + forgePrefab + "'");
            return;
        }
        copy->transform().SetLocalPosition(slotOffset * static_cast<float>(i));
        if (auto* slot = copy->GetComponent<ForgeMechanic>()) slot->additionalTimer = static_cast<float>(i);
    }
}

eng::Vector3 OlahBahanManager::GetRandomPositionInCylinder() const {
    if (!cylinderGround) {
        eng::Log::Error("Exclusion Cylinder is not assigned!");
        return eng::Vector3(0);
    }
    const eng::Transform& disc = cylinderGround->transform();
    const eng::Vector3 scale = disc.lossyScale();
    const float radius = std::max(scale.x, scale.z) * 0.5f;
    const eng::Vector2 centre(disc.position().x, disc.position().z);
    const eng::Vector3 origin = transform().position();
    const std::vector<MaterialBase*> nodes = eng::FindObjectsOfType<MaterialBase>();
    // A product inside a rock or a tree could never be touched: spots beside a node are passed
    // over while a clear one may still come.
    const auto clear = [&](eng::Vector3 spot) {
        return std::ranges::none_of(nodes, [&](const MaterialBase* node) {
            const eng::Vector3 at = node->transform().position();
            return eng::Distance(eng::Vector2(at.x, at.z), eng::Vector2(spot.x, spot.z)) < kNodeClearance;
        });
    };
    std::optional<eng::Vector3> crowded;
    for (int attempt = 0; attempt < kDropAttempts; ++attempt) {
        const float angle = eng::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        const float distance = eng::Random::Range(minCylinderRadius, cylinderRadius * radius);
        const eng::Vector3 candidate =
            origin + eng::Vector3(std::cos(angle) * distance, 0.2f, std::sin(angle) * distance);
        if (eng::Distance(eng::Vector2(candidate.x, candidate.z), centre) <= radius) continue;
        if (clear(candidate)) return candidate;
        if (!crowded) crowded = candidate;
    }
    if (crowded) return *crowded;
    eng::Log::Warning("Failed to find valid position after 100 attempts");
    return eng::Vector3(0);
}

bool OlahBahanManager::CheckIsForgeWorking() const {
    if (!content || !DATA::d) return false;
    const PlayerData& record = DATA::d->playerData;
    if (record.currentHasilOlah >= record.capacityHasilOlah) return false;
    const auto& children = content->transform().children();
    return std::ranges::any_of(children, [](const eng::Transform* child) {
        const auto* slot = child->gameObject().GetComponent<ForgeMechanic>();
        return slot && slot->onWorking;
    });
}
