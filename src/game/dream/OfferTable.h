#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/config/SkillSO.h"
#include "game/core/RewardChosen.h"

namespace eng {
class GameObject;
}

// The nine offer words of a dream run: which reward kind each is, which icon under a pickup's or
// gate's "Wrapper" shows it and which skill definition it loads.
struct OfferTable {
    struct Row {
        RewardChosen kind;
        std::string_view word;
        std::string_view icon;
        std::string_view skillPath;  // empty for the four purses
    };

    static std::span<const Row> Rows();
    // The five skill rows only.
    static std::span<const Row> SkillRows();
    // The first row whose word `id` contains, in table order; null when none does.
    static const Row* Match(std::string_view id, std::span<const Row> rows);
    static const Row* ForKind(RewardChosen kind);
    // The row's skill definition; null for a purse or a missing row.
    static std::shared_ptr<SkillSO> LoadSkill(const Row* row);
    // The id without its last character (the pass digit).
    static std::string BaseName(std::string_view id);

    // Hides every child of the owner's "Wrapper", then shows `icon` (none when empty).
    static void Activate3d(eng::GameObject& owner, std::string_view icon);
    // "Wrapper" turns 10 degrees about the vertical every 0.1 s, for ever.
    static void Spin(eng::GameObject& owner);
};
