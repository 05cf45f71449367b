#include "game/home/MaterialScript/Wood.h"

#include <cmath>

#include "engine/assets/Prefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/combat/RES.h"
#include "game/config/MeshLooks.h"
#include "game/core/DATA.h"
#include "game/core/GameplayManager.h"
#include "game/home/BagSystem.h"
#include "game/home/MaterialScript/FloatingNumber.h"
#include "game/home/MaterialScript/IBag.h"
#include "game/home/MaterialScript/MaterialController.h"
#include "game/home/MaterialScript/MaterialFactory.h"
#include "game/home/MaterialScript/RespawnManager.h"
#include "game/home/MaterialScript/SplashMaterial.h"
#include "game/tutorial/TutorialFerrowind.h"

namespace {

enum WearStage : size_t { kFull, kWorn, kLow, kDepleted };

WearStage StageOf(int strength) {
    if (strength >= 5) return kFull;
    if (strength >= 3) return kWorn;
    if (strength >= 1) return kLow;
    return kDepleted;
}

constexpr float kPieceHeight = 3;
constexpr float kPieceRing = 0.3f;
constexpr float kReenableDelay = 0.2f;

}  // namespace

void Wood::Start() {
    enemyList = RES::EnemyList();
    strength = config ? config->strength : 0;
    timerSwapMaterial = 0;
    if (config) SetupMesh();
}

void Wood::Update() {
    if (!config) return;
    if (firstHit) {
        timer += eng::Time::deltaTime;
        if (timer >= config->timerRespawn) Regrow();
    }
    if (onDestroy) WaitForReplacement();
}

void Wood::Regrow() {
    const bool depleted = isPicked;
    timer = 0;
    firstHit = false;
    isPicked = false;
    strength = config->strength;
    SetupMesh();
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(true);
    // A node that was only worn never left the list; it is listed once.
    if (!enemyList->Contains(&gameObject())) enemyList->Add(&gameObject());
    // Guards called for the node come back with it.
    if (depleted) OnMaterialRespawn.Invoke();
}

void Wood::WaitForReplacement() {
    const auto* field = MaterialController::Instance.get();
    if (field && field->IsOnCircleArea(transform().position())) {
        onDestroy = false;  // destroyed once, not again every frame
        eng::Object::Destroy(gameObject(), kDestroyInCampDelay);
        return;
    }
    timerSwapMaterial += eng::Time::deltaTime;
    if (timerSwapMaterial < config->timerRespawn || config->nama == "Wood") return;
    if (RespawnManager::instance) RespawnManager::instance->SwapMaterial(transform());
    onDestroy = false;
    timerSwapMaterial = 0;
}

void Wood::Pick() {
    if (strength <= 0 || !config || TutorialFerrowind::OnTutorial()) return;
    TutorialFerrowind::Raise(2);
    const auto pickaxe = DATA::d ? DATA::d->FindActiveWeaponSO() : nullptr;
    const int amount = config->valuePickup + RES::PlayerData()->amountPick;
    MaterialBase::Pick();

    const auto* hub = GameplayManager::Instance.get();
    BagSystem* bag = BagSystem::Instance.get();
    if (bag && bag->CheckBagFull(amount)) {
        if (hub && hub->numberMaxBag) hub->numberMaxBag->Spawn(NumberPosition(), "Bag is full!");
        TutorialFerrowind::Raise(3);
        return;
    }
    if (!pickaxe) return;

    const int needed = config->requiredPickaxe + kPowerPerWorld * MaterialFactory::WorldIndex();
    if (pickaxe->miningPower < needed) {
        const auto next = DATA::GetWeaponSOAccordingMaterialLevel(needed);
        if (next && hub && hub->numberNeedLevelPickaxe)
            FloatingNumber::SetIcon(hub->numberNeedLevelPickaxe->Spawn(
                                        NumberPosition(), "Level " + std::to_string(next->miningPower + 1)),
                                    next->icon);
        SetupMesh();
        return;
    }

    SpawnPieces();
    if (const auto* field = MaterialController::Instance.get())
        FloatingNumber::Show(field->NumberSplashDamagePro(), NumberPosition(), "+" + std::to_string(amount),
                             config->icon);
    if (bag) bag->AddBag(amount, *config);
    firstHit = true;
    timer = 0;
    --strength;
    SetupMesh();
}

void Wood::Pick(eng::GameObject& picker) {
    MaterialBase::Pick(picker);
    if (strength < 1 || !config) return;
    auto* carrier = picker.GetComponent<IBag>();
    if (!carrier) return;
    carrier->AddStorage({config->nama, 1, false});
    firstHit = true;
    --strength;
    SetupMesh();
}

void Wood::SetupMesh() {
    const auto* stages = WearStages();
    const WearStage stage = StageOf(strength);
    if (stages && stage < stages->size()) SetMeshOnChildren((*stages)[stage]);
    if (stage != kDepleted) {
        // A punch still running would become the next punch's resting scale.
        eng::Tweens::Complete(transform());
        eng::Tween::PunchScale(transform(), eng::Vector3(0.2f), 0.2f, 6, 1);
        return;
    }
    isPicked = true;
    strength = 0;
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(false);
    if (enemyList) enemyList->Remove(&gameObject());
    eng::Log::Info("Telah di pick : True");
    onDestroy = true;
}

const std::vector<std::string>* Wood::WearStages() const {
    if (config->mesh.empty()) return nullptr;
    const size_t world = std::min<size_t>(MaterialFactory::WorldIndex(), config->mesh.size() - 1);
    return &config->mesh[world].mesh;
}

void Wood::SetMeshOnChildren(const std::string& mesh) {
    for (eng::Transform* child : transform().children()) {
        auto* renderer = child->gameObject().GetComponent<eng::MeshRenderer>();
        if (!renderer) continue;
        // Each stage stands on the ground, whatever its height.
        if (const auto look = MeshLooks::Apply(*renderer, mesh)) {
            const eng::Vector3 at = child->localPosition();
            child->SetLocalPosition({at.x, look->HalfHeight(), at.z});
        }
    }
}

void Wood::SpawnPieces() {
    const int count = config->valuePickup;
    if (count <= 0) return;
    auto pieces = std::make_shared<Pieces>();
    const eng::Vector3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        const float angle = (360.0f / count * i + eng::Random::Range(-5.0f, 5.0f)) * eng::Mathf::Deg2Rad;
        const float rise = eng::Random::Range(0.2f, 0.4f);
        const eng::Vector3 direction = eng::Normalized({std::cos(angle), rise, std::sin(angle)});
        const eng::Vector3 at =
            origin + eng::Vector3(kPieceRing * std::cos(angle), kPieceHeight, kPieceRing * std::sin(angle));
        eng::GameObject* piece = eng::Instantiate(config->pickSplash, at);
        if (!piece) continue;
        if (auto* renderer = piece->GetComponentInChildren<eng::MeshRenderer>())
            MeshLooks::Apply(*renderer, config->meshPick);
        if (auto* collider = piece->GetComponent<eng::Collider>())
            for (const auto& earlier : *pieces) {
                if (!earlier) continue;
                if (auto* other = earlier->GetComponent<eng::Collider>())
                    eng::Physics::IgnoreCollision(*collider, *other, true);
            }
        pieces->push_back(piece);
        if (auto* body = piece->GetComponent<eng::Rigidbody>()) {
            body->AddForce(eng::Random::Range(0.9f, 1.1f) * config->spreadForce * direction,
                           eng::ForceMode::Impulse);
            body->AddTorque({eng::Random::Range(-20.0f, 20.0f), eng::Random::Range(-20.0f, 20.0f),
                             eng::Random::Range(-20.0f, 20.0f)},
                            eng::ForceMode::Impulse);
        }
        if (auto* splash = piece->GetComponent<SplashMaterial>()) splash->timer = config->timerPickUpToPlayer;
        ReenableCollisionsAfterDelay(piece, pieces, kReenableDelay);
    }
}

eng::Vector3 Wood::NumberPosition() const {
    const eng::Vector3 at = transform().position();
    return {at.x, kNumberHeight, at.z};
}
