#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RandomGenerator.h"
#include "engine/render/Color.h"

namespace eng {

// Points thrown from the object's position into a cone around its up axis, falling with gravity
// and fading out over their lifetime. Particles live in world space and are simulated each frame
// on scaled time; the window draws them as round points.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    bool playOnAwake = true;
    bool loop = true;
    float duration = 1;       // seconds of emission; a system that does not loop stops after it
    float emissionRate = 10;  // particles per second while playing
    float startLifetime = 1;
    float startSpeed = 3;
    float startSize = 0.15f;  // world units
    Color startColor = Color::White();
    float gravityModifier = 0;  // 1 falls at the world's gravity
    float coneAngle = 25;       // degrees either side of the up axis
    int maxParticles = 500;

    void Play();
    // Stops emitting; particles already out live their lifetime.
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // The colour of a particle: the start colour, fading out over its last half of life.
    Color ColorOf(const Particle& particle) const;

    void Awake() override;
    void Update() override;

private:
    Vector3 RandomDirection();

    std::vector<Particle> particles_;
    RandomGenerator random_{0x9A57};
    float playTime_ = 0;
    float emitDebt_ = 0;
    bool playing_ = false;
};

}  // namespace eng
