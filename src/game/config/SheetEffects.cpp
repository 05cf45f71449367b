#include "game/config/SheetEffects.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/config/RelicSO.h"
#include "game/config/SkillSO.h"
#include "game/config/StatRule.h"
#include "game/core/Saturated.h"

namespace {

// The summed effect on each row of the rule table, and whether anything moved the row at all.
struct Effects {
    std::array<float, kStatRuleCount> sum{};
    std::array<bool, kStatRuleCount> moved{};

    void Add(int row, float amount) {
        sum[static_cast<size_t>(row)] += amount;
        moved[static_cast<size_t>(row)] = true;
    }
};

// Skill definitions of one rebuild: most picks share a handful of groups.
class SkillGroups {
public:
    const SkillSO* Find(const std::string& group) {
        auto known = std::ranges::find(loaded, group, &Loaded::first);
        if (known != loaded.end()) return known->second.get();
        loaded.emplace_back(group, eng::Resources::Load<SkillSO>("Skill/" + group));
        return loaded.back().second.get();
    }

private:
    using Loaded = std::pair<std::string, std::shared_ptr<SkillSO>>;
    std::vector<Loaded> loaded;
};

void AddSkills(const std::vector<MySkill>& picks, Effects& effects) {
    SkillGroups groups;
    for (const MySkill& pick : picks) {
        const SkillSO* skill = groups.Find(pick.IDGroup);
        const SkillOption* option = skill ? skill->FindSkillOption(pick.ID) : nullptr;
        if (!option) {
            eng::Log::Warning("Picked skill '" + pick.ID + "' of '" + pick.IDGroup +
                              "' has no definition; it has no effect");
            continue;
        }
        const int type = static_cast<int>(option->typeSkill);
        if (type < 0 || type >= kSkillTypeCount) {
            eng::Log::Warning("Skill option '" + option->nama + "' has the unknown type " +
                              std::to_string(type) + "; it has no effect");
            continue;
        }
        const int row = kSkillRule[static_cast<size_t>(type)];
        if (row != kNoRule) effects.Add(row, option->value * static_cast<float>(std::max(pick.level, 0)));
    }
}

void AddRelic(const std::vector<MyRelic>& owned, Effects& effects) {
    for (const MyRelic& relic : owned) {
        if (!relic.isEquip || !relic.isUnlock) continue;  // a save may mark a relic it does not own
        const auto definition = eng::Resources::Load<RelicSO>("Relic/" + relic.ID);
        if (!definition) continue;
        const int type = static_cast<int>(definition->typeRelic);
        if (type < 0 || type >= kRelicTypeCount) {
            eng::Log::Warning("Relic '" + relic.ID + "' has the unknown type " + std::to_string(type) +
                              "; it has no effect");
            return;
        }
        const int row = kRelicRule[static_cast<size_t>(type)];
        if (row != kNoRule) effects.Add(row, definition->value);
        return;
    }
}

float Moved(float value, float effect, const StatRule& rule) {
    const float factor = std::max(1 + effect, 0.0f);
    float moved = value;
    switch (rule.direction) {
        case StatDirection::Add:
            moved = value + effect;
            break;
        case StatDirection::Raise:
            moved = value * factor;
            break;
        case StatDirection::Shorten:
            moved = factor > 0 ? value / factor : value;
            break;
        case StatDirection::Lengthen:
            moved = (value == 0 ? 1 : value) * factor;
            break;
    }
    return rule.withinUnit ? std::clamp(moved, 0.0f, 1.0f) : moved;
}

}  // namespace

void SheetEffects::Restore(PlayerSO& sheet, const PlayerSO& own) {
    for (const StatRule& rule : kStatRules) {
        if (rule.real) sheet.*rule.real = own.*rule.real;
        if (rule.whole) sheet.*rule.whole = own.*rule.whole;
    }
}

void SheetEffects::Apply(PlayerSO& sheet, const PlayerData& record) {
    Effects effects;
    AddSkills(record.mySkills, effects);
    AddRelic(record.myRelic, effects);
    for (int row = 0; row < kStatRuleCount; ++row) {
        if (!effects.moved[static_cast<size_t>(row)]) continue;
        const StatRule& rule = kStatRules[row];
        const float effect = effects.sum[static_cast<size_t>(row)];
        if (rule.real) sheet.*rule.real = Moved(sheet.*rule.real, effect, rule);
        if (rule.whole)
            sheet.*rule.whole = TruncateSaturated(Moved(static_cast<float>(sheet.*rule.whole), effect, rule));
    }
}
