#include "game/config/ProgressionSO.h"

#include <algorithm>

const ProgressionList* ProgressionSO::FindProgression(int number) const {
    auto it = std::ranges::find(rewards, number, &ProgressionList::nomerUrut);
    return it == rewards.end() ? nullptr : &*it;
}

void from_json(const eng::Json& json, ProgressionSO& chain) {
    chain.rewards = json.value("rewards", chain.rewards);
}
