#include "engine/ui/UIParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// Keeps a rate times a duration that lands on a whole number from falling just short of it.
constexpr float kCountSlack = 1e-4f;
}  // namespace

Vector2 UIParticleEmitter::ScreenPointOf(const GameObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->screenPosition();
    return RectTransform::ScreenRectOf(object).center();
}

void UIParticleEmitter::Awake() {
    if (playOnAwake) Play();
}

void UIParticleEmitter::Play() {
    playing_ = true;
    playTime_ = 0;
    emitted_ = 0;
    Emit(burstCount);
}

void UIParticleEmitter::Emit(int count) {
    Vector2 origin = ScreenPointOf(gameObject());
    float scale = RectTransform::ScaleFactorOf(gameObject());
    Vector2 size = Vector2(startSize.x, startSize.y) * scale;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = random_.value() * 2 * glm::pi<float>();
        Vector2 velocity = Vector2(std::cos(angle), std::sin(angle)) * startSpeed * scale;
        particles_.push_back({origin, velocity, origin, size, 0, startLifetime, false});
    }
}

Color UIParticleEmitter::ColorOf(const Particle& particle) const {
    if (particle.pulled) return startColor;
    float remaining = particle.lifetime > 0 ? 1 - particle.age / particle.lifetime : 0;
    Color color = startColor;
    color.a *= std::clamp(remaining * 2, 0.0f, 1.0f);
    return color;
}

void UIParticleEmitter::Update() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    Simulate(dt);
    if (!playing_) return;
    playTime_ += dt;
    float emitUntil = loop ? playTime_ : std::min(playTime_, duration);
    int due = static_cast<int>(std::floor(emitUntil * emissionRate + kCountSlack));
    Emit(due - emitted_);
    emitted_ = due;
    if (!loop && playTime_ >= duration) playing_ = false;
}

void UIParticleEmitter::Simulate(float deltaTime) {
    std::optional<Vector2> target;
    if (attractor) target = ScreenPointOf(*attractor);
    int arrived = 0;
    std::erase_if(particles_, [&](Particle& p) {
        bool landed = Advance(p, deltaTime, target ? &*target : nullptr);
        arrived += landed;
        return landed || p.age >= p.lifetime;
    });
    // Raised once the list is settled, so a listener may stop or clear the emitter.
    for (int i = 0; i < arrived; ++i) onParticleArrived.Invoke();
}

bool UIParticleEmitter::Advance(Particle& p, float deltaTime, const Vector2* target) const {
    p.age += deltaTime;
    if (!target || p.age < attractDelay) {
        p.pulled = false;
        p.position += p.velocity * deltaTime;
        p.velocity *= std::exp(-drag * deltaTime);
        return false;
    }
    if (!p.pulled) {
        p.pulled = true;
        p.releasePosition = p.position;
    }
    float pullTime = p.lifetime - attractDelay;
    float t = pullTime > 0 ? std::min((p.age - attractDelay) / pullTime, 1.0f) : 1.0f;
    p.position = p.releasePosition + (*target - p.releasePosition) * (t * t);  // speeds up as it closes in
    return t >= 1;
}

}  // namespace eng
