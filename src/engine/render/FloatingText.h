#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace eng {

// A text that rises from a world position and fades out, then removes its object. With a follow
// object it rises from that object's position wherever it goes; with no lifetime it stays until
// removed, and its text may be changed in place.
class FloatingText : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 26;  // pixels at the 720-pixel reference height
    float lifetime = 1;   // seconds of scaled time; 0 or less: stays
    float riseSpeed = 1;  // world units per second
    Ref<GameObject> follow;
    Vector3 offset{0};  // from the follow object, or from this object without one

    // A new object at `position` carrying a floating text.
    static FloatingText& Show(std::string text, Vector3 position, GameObject* follow = nullptr);

    float age() const { return age_; }
    float alpha() const;  // 1, fading to 0 over the last third of the lifetime
    Vector3 WorldPosition() const;

    void Update() override;

private:
    float age_ = 0;
};

}  // namespace eng
