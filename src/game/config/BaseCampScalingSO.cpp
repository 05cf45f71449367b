#include "game/config/BaseCampScalingSO.h"

#include "engine/core/Mathf.h"

void BaseCampScalingSO::AddValue() {
    if (campScaling.empty()) {
        campScaling.push_back(0.1f);
        return;
    }
    campScaling.push_back(eng::Mathf::Round((campScaling.back() + 0.1f) * 10) / 10);
}

void from_json(const eng::Json& json, BaseCampScalingSO& scaling) {
    scaling.campScaling = json.value("campScaling", std::vector<float>{});
}
