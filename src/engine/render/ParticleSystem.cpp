#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Emit(int count) {
    Vector3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
        particles_.push_back({origin, RandomDirection() * startSpeed, 0, startLifetime});
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    float remaining = particle.lifetime > 0 ? 1 - particle.age / particle.lifetime : 0;
    Color color = startColor;
    color.a *= std::clamp(remaining * 2, 0.0f, 1.0f);
    return color;
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime;
    Vector3 gravity(0, -kGravity * gravityModifier, 0);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    float emitTime = dt;
    playTime_ += dt;
    if (!loop && playTime_ >= duration) {
        emitTime -= playTime_ - duration;
        playing_ = false;
    }
    emitDebt_ += std::max(0.0f, emitTime) * emissionRate;
    int count = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(count);
    Emit(count);
}

Vector3 ParticleSystem::RandomDirection() {
    float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    float cosTheta = 1 - random_.value() * (1 - cosMax);
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    float phi = random_.value() * 2 * glm::pi<float>();
    Vector3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    return transform().rotation() * local;
}

}  // namespace eng
