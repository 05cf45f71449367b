#include "game/scenes/MetaPanelsBuilder.h"

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/dream/RelicManager.h"
#include "game/dream/UIManager.h"
#include "game/home/InteractionZone.h"
#include "game/meta/AchivementManager.h"
#include "game/meta/ShopManager.h"
#include "game/meta/TraderManager.h"
#include "game/scenes/AchivementPanelPrefab.h"
#include "game/scenes/QuestButtonPrefab.h"
#include "game/scenes/RelicPanelPrefab.h"
#include "game/scenes/ShopPanelPrefab.h"
#include "game/scenes/TraderPanelPrefab.h"

namespace {

// The area's zone opens the panel instead of saying it is not built, and says so.
void OpenFromArea(std::string_view area, std::string said, std::function<void()> open) {
    eng::GameObject* areas = eng::GameObject::Find("Areas");
    eng::Transform* found = areas ? areas->transform().Find(area) : nullptr;
    auto* zone = found ? found->gameObject().GetComponent<Nimbrel::InteractionZone>() : nullptr;
    if (!zone) {
        eng::Log::Warning("MetaPanelsBuilder: no home area '" + std::string(area) + "'");
        return;
    }
    zone->action.RemoveAllListeners();
    zone->action.AddListener([said = std::move(said), open = std::move(open)] {
        eng::Log::Info(said);
        open();
    });
}

}  // namespace

void MetaPanelsBuilder::PlaceMining(eng::GameObject& canvas, eng::GameObject& hud) {
    ShopPanelPrefab::Place(canvas, &hud);
    QuestButtonPrefab::Place(hud);
}

void MetaPanelsBuilder::PlaceHome(eng::GameObject& canvas) {
    // The dream counters the claims and the trader refresh, unless the home has them already.
    if (!canvas.transform().Find("CurrencyUI"))
        if (eng::GameObject* counters = eng::Instantiate("CurrencyUI", &canvas.transform()))
            counters->SetName("CurrencyUI");
    if (eng::GameObject* panel = AchivementPanelPrefab::Place(canvas))
        OpenFromArea("AchievementArea", "Achievements: the achievements panel opens",
                     [achievements = eng::Ref<AchivementManager>(panel->GetComponent<AchivementManager>())] {
                         if (achievements) achievements->OpenAchivement();
                     });
    if (eng::GameObject* panel = TraderPanelPrefab::Place(canvas))
        OpenFromArea(
            "TraderArea", "Trader: the daily trader opens",
            [trader = eng::Ref<Hollowick::TraderManager>(panel->GetComponent<Hollowick::TraderManager>())] {
                if (trader) trader->OpenTrader(true);
            });
    if (eng::GameObject* panel = ShopPanelPrefab::Place(canvas, nullptr))
        OpenFromArea("TalentArea", "Talents: the talent shop opens",
                     [shop = eng::Ref<ShopManager>(panel->GetComponent<ShopManager>())] {
                         if (shop) shop->OpenShop(true);
                     });
    if (eng::GameObject* panel = RelicPanelPrefab::Place(canvas))
        OpenFromArea(
            "RelicArea", "Relics: the relic panel opens",
            [relics = eng::Ref<Nimbrel::RelicManager>(panel->GetComponent<Nimbrel::RelicManager>())] {
                if (relics) relics->OpenRelic(true);
            });
    OpenFromArea("DevArea", "Developer room: 9999 coins, gems and gold soul added", [] {
        if (Nimbrel::UIManager::Instance) Nimbrel::UIManager::Instance->CheatAdd();
    });
}
