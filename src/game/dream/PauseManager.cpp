/*
 * Shows and hides the pause panel and rebuilds its skill list from the player's record on each
 * opening. OpenPause places a pause request under this object, and both Resume and GoHome release
 * it.
 */
#include "game/dream/PauseManager.h"

#include <memory>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseOwner.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/SkillSO.h"
#include "game/core/DATA.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"

namespace {}  // namespace

// Alpha alone would leave an invisible panel catching input, so the raycast and interaction flags
// change with it; the pause button shows exactly when the panel is hidden.
void PauseManager::ShowPanel(bool shown) {
    if (panel) {
        panel->alpha = shown ? 1.0f : 0.0f;
        panel->blocksRaycasts = shown;
        panel->interactable = shown;
    }
    if (btnPause) btnPause->SetActive(!shown);
}

void PauseManager::OpenPause() {
    SFXManager::PlayIfAny("ClickTalent");
    ShowPanel(true);
    if (content) {
        // The child list is copied first, so destroying rows cannot disturb the loop.
        const std::vector<eng::Transform*> rows = content->transform().children();
        for (eng::Transform* row : rows) Destroy(row->gameObject());
    }
    const auto skills = eng::Resources::LoadAll<SkillSO>("Skill");
    if (DATA::d && content)
        for (const MySkill& picked : DATA::d->playerData.mySkills) {
            eng::GameObject* row = eng::Instantiate(prefabsListSkill, &content->transform());
            if (!row) continue;
            row->transform().SetLocalScale(eng::Vector3(1));
            if (auto* title = PanelChildren::Component<eng::Text>(*row, "Group/txtTitle"))
                title->text = picked.ID;
            if (auto* level = PanelChildren::Component<eng::Text>(*row, "Group/Icon/Image/txtLevel"))
                level->text = "Lv. " + std::to_string(picked.level);
            // A picked skill stores an option ID, not its definition, so each definition is asked
            // in turn and the first that knows the ID supplies the icon. With no match the row
            // keeps the prefab's picture.
            for (const auto& skill : skills) {
                const SkillOption* option = skill ? skill->FindSkillOption(picked.ID) : nullptr;
                if (!option) continue;
                if (auto* icon = PanelChildren::Component<eng::Image>(*row, "Group/Icon"))
                    icon->sprite = option->icon;
                break;
            }
        }
    eng::PauseOwner::Request(*this, 0);
}

void PauseManager::Resume() {
    SFXManager::PlayIfAny("ClickTalent");
    ShowPanel(false);
    eng::PauseOwner::Release(*this);
}

void PauseManager::GoHome() {
    // Released before the scene change so that the request is not left in place when the main
    // scene loads.
    eng::PauseOwner::Release(*this);
    SFXManager::PlayIfAny("ClickTalent");
    eng::SceneManager::LoadScene("MainWithUI");
}
