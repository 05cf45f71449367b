#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace eng {

// Sprites that burst out of a point on the canvas. Each particle flies out in a random direction
// and slows down; without an attractor it fades out over its lifetime. With an attractor it
// flies freely for attractDelay seconds and is then pulled onto the attractor's place on screen
// (which it follows if it moves), landing there exactly when its lifetime ends: it is then
// removed and onParticleArrived is raised once for it. Particles live in screen pixels and are
// simulated each frame on unscaled time unless told otherwise; the window draws them.
class UIParticleEmitter : public Component {
public:
    struct Particle {
        Vector2 position;         // screen pixels
        Vector2 velocity;         // screen pixels per second
        Vector2 releasePosition;  // where the attractor's pull took over
        Vector2 size;             // screen pixels
        float age = 0;
        float lifetime = 1;
        bool pulled = false;
    };

    bool playOnAwake = false;
    bool loop = false;
    float duration = 1;       // seconds of emission; an emitter that does not loop stops after it
    float emissionRate = 10;  // particles per second while emitting
    int burstCount = 0;       // particles thrown out at once by Play
    float startLifetime = 1;
    float startSpeed = 300;         // reference pixels per second
    Vector3 startSize{32, 32, 32};  // reference pixels per axis; the flat canvas draws x and y
    Color startColor = Color::White();
    std::string sprite;
    float attractDelay = 0.3f;  // seconds of free flight before the pull
    float drag = 3;             // how quickly free flight slows down, per second
    bool useUnscaledTime = true;
    int maxParticles = 200;
    Ref<GameObject> attractor;
    Event<> onParticleArrived;

    // Restarts emission from the object's place on screen, with the burst first.
    void Play();
    // Stops emitting; particles already out finish their flight.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Pulled particles keep the start colour; free ones fade out over the last half of their life.
    Color ColorOf(const Particle& particle) const;

    void Awake() override;
    void Update() override;

    // The point of an object on screen: a widget's pivot, else the middle of what it covers.
    static Vector2 ScreenPointOf(const GameObject& object);

private:
    void Simulate(float deltaTime);
    // Moves the particle; true when it has landed on the attractor.
    bool Advance(Particle& particle, float deltaTime, const Vector2* target) const;

    std::vector<Particle> particles_;
    RandomGenerator random_{0x51A7};
    float playTime_ = 0;
    int emitted_ = 0;
    bool playing_ = false;
};

}  // namespace eng
