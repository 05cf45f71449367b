#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The zone where the player unloads the bag into the base camp; leaving it saves the record.
class DropArea : public eng::Component {
public:
    static inline eng::Ref<DropArea> instance;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};
