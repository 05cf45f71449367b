#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

// Turns its object, after every Update, to face the weighted mean of its sources' positions while
// the constraint is active.
class LookAtConstraint : public Component {
public:
    struct Source {
        Ref<GameObject> sourceTransform;
        float weight = 1;
    };

    bool constraintActive = false;
    float weight = 1;  // 0 leaves the rotation alone

    int AddSource(Source source) {
        sources_.push_back(source);
        return static_cast<int>(sources_.size()) - 1;
    }
    const std::vector<Source>& sources() const { return sources_; }

    void LateUpdate() override;

private:
    std::vector<Source> sources_;
};

}  // namespace eng
