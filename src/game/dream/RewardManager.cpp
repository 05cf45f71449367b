/*
 * Carries a skill choice from pause to saved pick. InitRewardSkill requests the pause, parks the
 * cards off screen and starts DealCards, which fills the cards in turn and wires each button to
 * Click. Click only remembers the selection and may be repeated; Choose commits it, releases the
 * pause, writes the record and reloads the stats. The tweens are marked with SetUpdate(true),
 * since the cards have to move while play is held.
 */
#include "game/dream/RewardManager.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseOwner.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/RES.h"
#include "game/combat/Shield.h"
#include "game/core/DATA.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"

namespace Nimbrel {

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kRestSeconds = 0.05f;
constexpr float kSelectScaleSeconds = 0.2f;

void Height(eng::GameObject& group, float to, float seconds) {
    // Starting from the present height lets a new tween take over without a jump. The group is the
    // tween's target, so the kill in InitRewardSkill covers it, and the reference is tested on
    // every step because the card may go before the tween ends.
    auto* rect = group.GetComponent<eng::RectTransform>();
    if (!rect) return;
    const float from = rect->sizeDelta.y;
    eng::Tween::Float(from, to, seconds,
                      [rect = eng::Ref<eng::RectTransform>(rect)](float h) {
                          if (rect) rect->sizeDelta.y = h;
                      })
        .SetUpdate(true)
        .SetTarget(group);
}

}  // namespace

void RewardManager::Awake() {
    instance = this;
}

void RewardManager::InitRewardSkill(std::shared_ptr<SkillSO> pilihanSkill) {
    // A null skill returns before the pause is requested, leaving a deal already running
    // untouched.
    if (!pilihanSkill) return;
    // A second open ends the deal of the first before starting its own.
    StopAllTasks();
    open = true;
    eng::PauseOwner::Request(*this, 0);
    if (buttonChoose) buttonChoose->SetActive(false);
    for (const auto& card : skillTransform) {
        if (!card) continue;
        if (eng::GameObject* group = PanelChildren::Object(*card, "Group")) {
            // Leftover tweens go first; a slide from an earlier deal would otherwise keep
            // overwriting the off-screen position set below.
            eng::Tweens::Kill(*group);
            if (auto* rect = group->GetComponent<eng::RectTransform>())
                rect->anchoredPosition = {kOffScreenX, 0};
            group->transform().SetLocalScale(eng::Vector3(kArrivingScale));
        }
        if (eng::GameObject* selected = PanelChildren::Object(*card, "Group/Selected"))
            selected->SetActive(false);
    }
    if (uiSkill) {
        eng::Tween::Fade(*uiSkill, 1, kFadeSeconds).SetUpdate(true);
        uiSkill->blocksRaycasts = true;
        uiSkill->interactable = true;
    }
    // Both texts are read before the move into DealCards empties the pointer.
    if (txtTitle) txtTitle->text = pilihanSkill->nama;
    if (txtDesc) txtDesc->text = pilihanSkill->desc;
    StartTask(DealCards(std::move(pilihanSkill)));
}

eng::Task RewardManager::DealCards(std::shared_ptr<SkillSO> pilihanSkill) {
    // The task holds its own copy of the options and a share of the skill, so both outlive the
    // waits between cards.
    const std::vector<SkillOption> options = pilihanSkill->skillOptions;
    // The shorter list decides: five options on three cards deal three, and two options leave the
    // third card parked off screen.
    for (size_t j = 0; j < options.size() && j < skillTransform.size(); ++j) {
        eng::GameObject* card = skillTransform[j].get();
        if (!card) continue;
        const SkillOption& option = options[j];
        if (auto* title = PanelChildren::Component<eng::Text>(*card, "Group/txtTitle"))
            title->text = option.nama;
        if (auto* icon = PanelChildren::Component<eng::Image>(*card, "Group/Icon"))
            icon->sprite = option.icon;
        // A skill held at level 2 reads "Level 2 -> Level 3", and one not held reads "Level 1",
        // matching what Choose will store.
        const MySkill* picked = DATA::d ? DATA::d->FindMySkill(option.nama) : nullptr;
        if (auto* desc = PanelChildren::Component<eng::Text>(*card, "Group/txtDesc"))
            desc->text = picked ? "Level " + std::to_string(picked->level) + " -> Level " +
                                      std::to_string(picked->level + 1)
                                : "Level 1";
        SFXManager::PlayIfAny("OpenCardSkill");
        if (eng::GameObject* group = PanelChildren::Object(*card, "Group"))
            if (auto* rect = group->GetComponent<eng::RectTransform>()) {
                // The slide scales the parked position down to zero: from x = 1000, t = 0.25 gives
                // 750 and t = 1 gives 0. Only on completion does the group shrink from 1.5 to 1,
                // so that settling overlaps the next card's arrival.
                const eng::Vector2 from = rect->anchoredPosition;
                eng::Transform& groupTransform = group->transform();
                eng::Tween::Float(0, 1, kSlideSeconds,
                                  [rect = eng::Ref<eng::RectTransform>(rect), from](float t) {
                                      if (rect) rect->anchoredPosition = from * (1 - t);
                                  })
                    .SetEase(eng::Ease::OutCirc)
                    .SetUpdate(true)
                    .SetTarget(*group)
                    .OnComplete([&groupTransform] {
                        eng::Tween::Scale(groupTransform, 1.0f, kSettleSeconds)
                            .SetEase(eng::Ease::OutCirc)
                            .SetUpdate(true);
                    });
            }
        if (auto* button = card->GetComponent<eng::Button>()) {
            // Cards are reused between deals, so old listeners are dropped first; otherwise one
            // tap would also select the option of an earlier deal.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self = eng::Ref<RewardManager>(this), option,
                                         card = eng::Ref<eng::GameObject>(card), pilihanSkill] {
                if (self && card) self->Click(option, *card, pilihanSkill);
            });
        }
        co_await eng::Delay(kCardMilliseconds);
    }
    StabilizeAll(nullptr);
}

void RewardManager::StabilizeAll(eng::GameObject* tt) {
    // Every card returns to the resting height and loses its marker; a null argument stops there,
    // leaving no card raised.
    for (const auto& card : skillTransform) {
        if (!card) continue;
        if (eng::GameObject* group = PanelChildren::Object(*card, "Group"))
            Height(*group, kRestHeight, kRestSeconds);
        if (eng::GameObject* selected = PanelChildren::Object(*card, "Group/Selected"))
            selected->SetActive(false);
    }
    if (!tt) return;
    // This card was also given the resting tween above. That one lasts 0.05 s and this one 0.2 s,
    // so the selected height is the one that remains.
    if (eng::GameObject* group = PanelChildren::Object(*tt, "Group"))
        Height(*group, kSelectedHeight, kSelectScaleSeconds);
}

void RewardManager::Click(const SkillOption& skill, eng::GameObject& aa, std::shared_ptr<SkillSO> skills) {
    SFXManager::PlayIfAny("ClickTalent");
    skillOption = skill;
    skillSO = std::move(skills);
    // The marker is switched on after this call, because the call hides the markers of all cards,
    // this one included.
    StabilizeAll(&aa);
    if (eng::GameObject* selected = PanelChildren::Object(aa, "Group/Selected")) selected->SetActive(true);
    eng::Tween::Scale(aa.transform(), 1.0f, kSelectScaleSeconds).SetUpdate(true);
    if (buttonChoose) buttonChoose->SetActive(true);
}

void RewardManager::Choose() {
    // Without a selection nothing happens, and the pause stays in force. The reset at the end
    // makes a second confirmation stop here too.
    if (!skillOption || !skillSO) return;
    // Cards still on their way stop where they are: the choice ends the deal.
    StopAllTasks();
    SFXManager::PlayIfAny("ChooseSkill");
    open = false;
    eng::PauseOwner::Release(*this);
    if (DATA::d) {
        // A skill already held gains one level; a new one is stored at level 1 together with the
        // name of its definition.
        if (MySkill* picked = DATA::d->FindMySkill(skillOption->nama))
            ++picked->level;
        else
            DATA::d->playerData.mySkills.push_back({skillSO->name, skillOption->nama, 1});
        DATA::d->SaveData();
    }
    if (uiSkill) {
        eng::Tween::Fade(*uiSkill, 0, kFadeSeconds).SetUpdate(true);
        uiSkill->blocksRaycasts = false;
        uiSkill->interactable = false;
    }
    if (buttonChoose) buttonChoose->SetActive(false);
    // The order matters: the record already holds the pick, and the mover takes its speeds only
    // after the stats have been reloaded.
    RES::PlayerData()->LoadStats();
    // The mover copied its dash cooldown and speed when it started; a pick may have moved them.
    if (eng::GameObject* player = eng::GameObject::FindWithTag("Player"))
        if (auto* mover = player->GetComponent<TolvaneEngine::TolvaneMover>()) mover->TakeSheetSpeeds();
    if (skillOption->nama == "Shield" && Shield::instance) Shield::instance->init();
    skillOption.reset();
}

}  // namespace Nimbrel
