/*
 * Maps offer ids to reward kinds, icons and skill definitions through one constant table, and
 * drives the icon under an object's "Wrapper". Callers find a row by id or kind, then pass its
 * fields on to the loading and display helpers.
 */
#include "game/dream/OfferTable.h"

#include <algorithm>
#include <array>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kSpinStep = 10;  // degrees every kSpinSeconds
constexpr float kSpinSeconds = 0.1f;

// Order matters: SkillRows() skips the first four rows by position, so a new row without a skill
// path must go before "Anger" and that offset must grow with it.
constexpr std::array<OfferTable::Row, 9> kRows = {{
    {RewardChosen::darkness, "darkness", "Darkness", ""},
    {RewardChosen::keys, "keys", "Key", ""},
    {RewardChosen::goldSoul, "goldSoul", "GoldCoin", ""},
    {RewardChosen::heart, "heart", "Heal", ""},
    {RewardChosen::anger, "Anger", "AngerSkill", "Skill/Anger"},
    {RewardChosen::calm, "Calm", "CalmSkill", "Skill/Calm"},
    {RewardChosen::courage, "Courage", "CourageSkill", "Skill/Courage"},
    {RewardChosen::determination, "Determination", "DeterminationSkill", "Skill/Determination"},
    {RewardChosen::joy, "Joy", "JoySkill", "Skill/Joy"},
}};

}  // namespace

std::span<const OfferTable::Row> OfferTable::Rows() {
    return kRows;
}

std::span<const OfferTable::Row> OfferTable::SkillRows() {
    return std::span<const Row>(kRows).subspan(4);
}

// The search is case-sensitive and accepts the word anywhere in the id: "Anger2" finds the "Anger"
// row, while "anger2" finds none.
const OfferTable::Row* OfferTable::Match(std::string_view id, std::span<const Row> rows) {
    for (const Row& row : rows)
        if (id.find(row.word) != std::string_view::npos) return &row;
    return nullptr;
}

const OfferTable::Row* OfferTable::ForKind(RewardChosen kind) {
    for (const Row& row : kRows)
        if (row.kind == kind) return &row;
    return nullptr;
}

std::shared_ptr<SkillSO> OfferTable::LoadSkill(const Row* row) {
    if (!row || row->skillPath.empty()) return nullptr;
    return eng::Resources::Load<SkillSO>(row->skillPath);
}

// "Calm3" becomes "Calm"; the empty check keeps size() - 1 from wrapping round.
std::string OfferTable::BaseName(std::string_view id) {
    return std::string(id.empty() ? id : id.substr(0, id.size() - 1));
}

void OfferTable::Activate3d(eng::GameObject& owner, std::string_view icon) {
    eng::Transform* wrapper = owner.transform().Find("Wrapper");
    if (!wrapper) return;
    for (eng::Transform* child : wrapper->children()) child->gameObject().SetActive(false);
    if (icon.empty()) return;
    if (eng::Transform* shown = wrapper->Find(icon)) shown->gameObject().SetActive(true);
}

void OfferTable::Spin(eng::GameObject& owner) {
    eng::Transform* wrapper = owner.transform().Find("Wrapper");
    if (!wrapper) return;
    // Relative, incremental loops add 10 degrees each time instead of replaying the same arc, so a
    // full turn takes 3.6 seconds.
    eng::Tween::Rotate(*wrapper, eng::Vector3(0, kSpinStep, 0), kSpinSeconds)
        .SetRelative()
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Incremental);
}
