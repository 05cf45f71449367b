#include "game/home/MaterialScript/HasilOlah.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/assets/Prefabs.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/config/MaterialSO.h"
#include "game/config/MeshLooks.h"
#include "game/core/DATA.h"
#include "game/home/BaseCampManager.h"
#include "game/home/MaterialScript/MoverPickHasilOlah.h"
#include "game/home/RequestManager.h"
#include "game/home/WorkerManager.h"

namespace {

constexpr eng::Vector3 kFragmentLift{0, 0.5f, 0};
constexpr float kSummonDelay = 0.4f;
constexpr float kSummonDuration = 0.4f;
constexpr float kSummonDistance = 1.2f;

float RandomAngle() {
    return eng::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
}

eng::Vector2 RandomInsideUnitCircle() {
    const float angle = RandomAngle();
    const float length = std::sqrt(eng::Random::value());
    return {std::cos(angle) * length, std::sin(angle) * length};
}

eng::Vector3 RandomOnUnitSphere() {
    const float z = eng::Random::Range(-1.0f, 1.0f);
    const float angle = RandomAngle();
    const float ring = std::sqrt(1 - z * z);
    return {std::cos(angle) * ring, std::sin(angle) * ring, z};
}

// Keeps `point` within `radius` of `centre` on the ground plane.
eng::Vector3 ClampAround(eng::Vector3 point, eng::Vector3 centre, float radius) {
    eng::Vector2 offset(point.x - centre.x, point.z - centre.z);
    if (const float length = glm::length(offset); length > radius) offset *= radius / length;
    return {centre.x + offset.x, point.y, centre.z + offset.y};
}

// A fragment of `product`: carries it, waits `delay` before crediting it, and looks like its piece.
void Prepare(eng::GameObject& fragment, const Storage& product, const MaterialSO& definition, float delay) {
    if (auto* mover = fragment.GetComponent<MoverPickHasilOlah>()) {
        mover->hasilOlah = product;
        mover->delay = delay;
    }
    if (auto* renderer = fragment.GetComponentInChildren<eng::MeshRenderer>())
        MeshLooks::Apply(*renderer, definition.meshPick);
}

void RefreshBoard() {
    if (RequestManager::instance) RequestManager::instance->Init(false);
}

void LeaveWorkersList(const eng::GameObject& product) {
    if (WorkerManager::instance) WorkerManager::instance->Remove(product);
}

}  // namespace

void HasilOlah::Start() {
    if (!isBuildDifference && WorkerManager::instance)
        WorkerManager::instance->hasilObj.emplace_back(&gameObject());
}

void HasilOlah::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& toucher = other.gameObject();
    if (isBuildDifference) return;
    // A goblin takes the product itself; it is only no longer on offer to the workers.
    if (toucher.CompareTag("Enemy")) LeaveWorkersList(gameObject());
    if (!(toucher.CompareTag("Player") || toucher.CompareTag("Worker"))) return;
    if (!Claim()) return;
    eng::Tween::PunchScale(transform(), eng::Vector3(0.2f), 0.1f, 6, 1);
    SplashHasilPub(toucher);
    if (DATA::d) DATA::d->playerData.currentHasilOlah -= 1;
    LeaveWorkersList(gameObject());
    StartTask(HideAndRemove());
}

bool HasilOlah::Claim() {
    if (collected) return false;
    collected = true;
    return true;
}

eng::Task HasilOlah::HideAndRemove() {
    co_await eng::Delay(10);
    if (auto* renderer = gameObject().GetComponentInChildren<eng::MeshRenderer>())
        renderer->SetEnabled(false);
    if (auto* box = GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
    eng::Object::Destroy(gameObject(), kRemoveDelay);
}

void HasilOlah::SplashHasilPub(eng::GameObject& oth) {
    Burst(oth.name() == "Player" ? kPlayerDelay : kOtherDelay, true);
}

void HasilOlah::SplashHasil() {
    Burst(kPlayerDelay, false);
}

void HasilOlah::Burst(float fragmentDelay, bool endTweensOnLanding) {
    if (BaseCampManager::Instance) BaseCampManager::Instance->PlayPickSfx();
    const auto product = hasilOlah.GetMaterial();
    if (!product) {
        eng::Log::Error("Product: no definition for '" + hasilOlah.materialSO + "'");
        return;
    }
    const eng::Vector3 origin = transform().position();
    const eng::Ref<HasilOlah> self(this);
    for (int i = 0; i < kFragments; ++i) {
        eng::GameObject* fragment = eng::Instantiate(product->prefabPecahanHasilOlah, origin + kFragmentLift);
        if (!fragment) {
            eng::Log::Error("Product: no fragment template for '" + product->nama + "'");
            return;
        }
        Prepare(*fragment, hasilOlah, *product, fragmentDelay);
        eng::Transform& path = fragment->transform();
        const eng::Vector2 scatter = RandomInsideUnitCircle() * radius;
        const eng::Vector3 target = origin + eng::Vector3(scatter.x, 0, scatter.y);
        const eng::Vector3 apex = (path.position() + target) * 0.5f + eng::Vector3(0, arcHeight, 0);

        const eng::Tween spin = eng::Tween::Rotate(path, RandomOnUnitSphere() * 360.0f, dropDuration)
                                    .SetRelative()
                                    .SetEase(eng::Ease::Linear)
                                    .SetLoops(-1, eng::LoopType::Incremental);
        const float spread = radius;
        eng::Sequence::Create()
            .Append(eng::Tween::Move(path, apex, dropDuration * 0.25f).SetEase(eng::Ease::OutQuad))
            .Append(eng::Tween::Move(path, target, dropDuration * 0.5f).SetEase(eng::Ease::InQuad))
            .Append(
                eng::Tween::MoveY(path, target.y + bounceHeight, bounceDuration).SetEase(eng::Ease::OutQuad))
            .Append(eng::Tween::MoveY(path, target.y, bounceDuration).SetEase(eng::Ease::InQuad))
            .SetTarget(path)
            .OnComplete([piece = eng::Ref<eng::GameObject>(fragment), self, origin, target, spread, spin,
                         endTweensOnLanding] {
                if (!piece) return;
                const eng::Vector3 centre = self ? self->transform().position() : origin;
                eng::Vector3 landed = ClampAround(piece->transform().position(), centre, spread);
                landed.y = target.y;
                piece->transform().SetPosition(landed);
                if (endTweensOnLanding) spin.Kill(true);
            });
    }
}

void HasilOlah::SummonHasilOlah() {
    Claim();
    StartTask(Summon());
}

eng::Task HasilOlah::Summon() {
    const auto product = hasilOlah.GetMaterial();
    if (!product) {
        eng::Log::Error("Product: no definition for '" + hasilOlah.materialSO + "'");
        co_return;
    }
    const eng::Vector3 origin = transform().position();
    for (int i = 0; i < kFragments; ++i) {
        eng::GameObject* fragment = eng::Instantiate(product->prefabPecahanHasilOlah, origin);
        if (!fragment) break;
        Prepare(*fragment, hasilOlah, *product, kSummonDelay);
        const float angle = RandomAngle();
        const eng::Vector3 away(std::cos(angle), 0, std::sin(angle));
        eng::Tween::Move(fragment->transform(), origin + away * kSummonDistance, kSummonDuration)
            .SetEase(eng::Ease::OutExpo);
    }
    if (DATA::d) DATA::d->AddHasilOlah(*product);
    RefreshBoard();
    co_await eng::Delay(10);
    eng::Object::Destroy(gameObject());
}

void HasilOlah::ReenableCollisionsAfterDelay(eng::Ref<eng::GameObject> cube, float delay) {
    StartTask(ReenableCollisions(std::move(cube), delay));
}

eng::Task HasilOlah::ReenableCollisions(eng::Ref<eng::GameObject> cube, float delay) {
    co_await eng::WaitForSeconds(delay);
    if (!cube) co_return;
    if (auto* collider = cube->GetComponent<eng::Collider>()) collider->isTrigger = false;
}
