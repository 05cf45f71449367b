#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The mining worlds' HUD: the experience bar with the level badge, the coin and gem counters, and
// the bursts of icons that fly to them. It keeps nothing of its own: every redraw reads the
// record. Burst positions are screen pixels (x and y; z is ignored on the flat canvas).
class UICurrencyManager : public eng::Component {
public:
    static inline eng::Ref<UICurrencyManager> Instance;

    eng::Ref<eng::GameObject> exp;   // "Slider", "txtValue", "LevelBadge/txtLevel"
    eng::Ref<eng::GameObject> coin;  // "txtValue"
    eng::Ref<eng::GameObject> gem;   // "txtValue"
    std::string burstTemplate;       // prefab of the bursts of AnimCurrency and AnimCurrencyCanvas
    eng::Ref<eng::GameObject> target;
    std::string currencyBurstTemplate;  // prefab of the bursts that fly to an attractor
    std::string targetCurrency;         // prefab of the attractor marker
    eng::Ref<eng::Image> iconCoin;
    eng::Ref<eng::Image> iconGem;
    eng::Ref<eng::Image> iconExp;
    eng::Ref<eng::GameObject> burstParent;

    eng::RectTransform* expTransform() const {
        return exp ? exp->GetComponent<eng::RectTransform>() : nullptr;
    }
    eng::RectTransform* coinTransform() const {
        return coin ? coin->GetComponent<eng::RectTransform>() : nullptr;
    }
    eng::RectTransform* gemTransform() const {
        return gem ? gem->GetComponent<eng::RectTransform>() : nullptr;
    }
    // The icons' sprites; empty when an icon is not set.
    std::string IconCoin() const { return iconCoin ? iconCoin->sprite : ""; }
    std::string IconGem() const { return iconGem ? iconGem->sprite : ""; }
    std::string IconExp() const { return iconExp ? iconExp->sprite : ""; }

    void Awake() override;
    void Start() override;

    void RefreshCurrency();
    void RefreshEXP();
    // A burst from `pos` to a marker placed at `targetAnim`; both are removed 3 s later.
    void CurrencyUIAnimation(eng::Vector3 pos, const std::string& icon, eng::Vector3 targetAnim,
                             eng::Vector3 size, eng::Color color);
    // A burst at the screen point of the world position `pos`.
    void AnimCurrency(eng::Vector3 pos, const std::string& icon);
    // A burst from `pos` toward `target`, which is first moved to `targetAnim`.
    void AnimCurrencyCanvas(eng::Vector3 pos, const std::string& icon, eng::Vector3 targetAnim);

private:
    eng::GameObject* CreateUnderBurstParent(const std::string& prefab) const;
};
