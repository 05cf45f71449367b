#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/RelicSO.h"
#include "game/core/MyRelic.h"

namespace Nimbrel {

// The dream home's relic panel: one row per relic definition, locked ones as black "??????"
// silhouettes, a detail panel to equip or unequip an unlocked relic (one at most is equipped),
// and a draw of a relic not owned yet for 50 gold soul with a spinning card. The card lives on
// the canvas, so its positions are its widget's anchored positions.
class RelicManager : public eng::Component {
public:
    static inline eng::Ref<RelicManager> Instance;
    static constexpr int kPrice = 50;

    eng::Ref<eng::GameObject> relicPanel;  // the list window, with a CanvasGroup
    std::string relicPrefabs;              // the row template: "Icon", "Equip", "txtTitle", a Button
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::GameObject> btnUnlock;  // with "txtCostUnlock" and "Icon"
    eng::Ref<eng::GameObject> panel;      // the detail panel, with a CanvasGroup
    eng::Ref<eng::Text> txtTitle;
    eng::Ref<eng::Text> txtDesc;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::GameObject> btnEquip;  // with "txt"
    eng::Ref<eng::GameObject>
        animGacha;  // "BG" (with "txt"), "Group" ("Cover", "Relic"), "Anim", "ButtonClose"
    std::vector<std::shared_ptr<RelicSO>> relicSOs;
    std::vector<std::shared_ptr<RelicSO>> yangBelumDidapat;
    std::shared_ptr<RelicSO> pilihan;
    eng::Vector3 posGroup{0};

    void Awake() override;
    void Start() override;

    void OpenRelic(bool isOpen);
    void Init();
    void InitMyRelic();
    void Click(const RelicSO& r);
    void Equip(MyRelic& mr);
    void Unequip(MyRelic& mr);
    void UnlockRelic();
    void CloseAnim();
    void CloseDetail();

    // The live row of the relic named `id`; rows the last rebuild removed are skipped.
    eng::GameObject* RowOf(std::string_view id) const;
    // A draw is under way, from the tap until the card is back in place.
    bool IsDrawing() const { return phase != Phase::idle; }

private:
    enum class Phase { idle, spinning, shown, closing };

    void ReportUnknownEntries() const;
    void KeepOneEquipped();
    const RelicSO* Definition(std::string_view id) const;
    void SetUpRow(eng::GameObject& row, const std::shared_ptr<RelicSO>& r, const MyRelic* mr);
    void FadePanel(eng::GameObject* object, float alpha, float seconds);
    void ResetCard();
    eng::Task Spin();
    eng::Task FlyToRow();

    Phase phase = Phase::idle;
    float cardWidth = 0;
};

}  // namespace Nimbrel
