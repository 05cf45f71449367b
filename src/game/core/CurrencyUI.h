#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"

// The dream HUD: the four purses under their dream names (darkness is the coin purse, keys the
// gem purse, then gold soul and heart), the map-level and difficulty badges, and the reward
// grant with its burst. Every redraw reads the record.
class CurrencyUI : public eng::Component {
public:
    static inline eng::Ref<CurrencyUI> currencyUI;
    static inline const std::array<std::string_view, 7> suffix = {"", "k", "M", "G", "T", "P", "E"};

    eng::Ref<eng::Text> tDarkness;
    eng::Ref<eng::Text> tKeys;
    eng::Ref<eng::Text> tGoldSoul;
    eng::Ref<eng::Text> tHeart;
    eng::Ref<eng::Image> darkness;
    eng::Ref<eng::Image> keys;
    eng::Ref<eng::Image> goldSoul;
    eng::Ref<eng::Image> heart;
    eng::Ref<eng::UIParticleEmitter> sss;      // the reward burst
    eng::Ref<eng::GameObject> diffStatus;      // badge with a "txt" label
    eng::Ref<eng::GameObject> mapLevelStatus;  // badge with a "txt" label

    void Awake() override;
    void Start() override;

    void Refresh();
    // Pays `value` into the purse `id` names ("darkness", "keys", "goldSoul", "heart"), saves,
    // redraws and plays the burst toward that purse's icon. Any other id pays nothing and plays
    // no burst, and says so in the log; it still saves and redraws.
    void InitRewardCurrrency(std::string_view id, int value, eng::GameObject* tt);
    void SetMapLevelStatus(bool isShow, int map, int level);
    void SetDiffStatus(bool isActive);

    static std::string GetNameDifficulty(int level);
    // Large amounts in short form: 1500 is "1.5k", 2000000 is "2M"; past the last suffix, "1.00e+021".
    static std::string CurrencyToString(double value);
};
