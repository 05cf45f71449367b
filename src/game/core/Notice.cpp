#include "game/core/Notice.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IconManager.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"

namespace {

constexpr float kFadeSeconds = 0.15f;

void SetText(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void SetActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The same picture the icon table holds under the currency's name; none for `none`.
const std::string* IconOf(TypePrice price) {
    if (!IconManager::Instance) return nullptr;
    switch (price) {
        case TypePrice::darkness:
            return &IconManager::Instance->darkness;
        case TypePrice::keys:
            return &IconManager::Instance->keys;
        case TypePrice::goldSoul:
            return &IconManager::Instance->goldSoul;
        default:
            return nullptr;
    }
}

}  // namespace

void Notice::Start() {
    notice = this;
    group = GetComponent<eng::CanvasGroup>();
    if (eng::Transform* found = transform().Find("Popup")) popup = found->gameObject();
    if (eng::Transform* found = transform().Find("PopupConfirmRefund"))
        popupConfirmRefund = found->gameObject();
}

void Notice::NotifUp(const std::string& title, const std::string& desc) {
    Show(kFadeSeconds);
    SetActivePopup("popup");
    SetText(PanelChildren::Component<eng::Text>(popup.get(), "Text_Title"), title);
    SetText(PanelChildren::Component<eng::Text>(popup.get(), "Text_Info"), desc);
    SetActive(PanelChildren::Object(popup.get(), "Text_Info"), true);
    WireCloseOnly(PanelChildren::Object(popup.get(), "Button_Ok"));
}

void Notice::NotifUpCostum(const std::string& title, const std::string& desc, const std::string& icon) {
    NotifUp(title, desc);
    if (auto* image = PanelChildren::Component<eng::Image>(popup.get(), "icon")) image->sprite = icon;
    SetActive(PanelChildren::Object(popup.get(), "icon"), true);
}

void Notice::NotifUpConfirmRefund(const std::string& title, const std::string& desc,
                                  std::function<void()> action, TypePrice typePembayaran,
                                  const std::string& textNya) {
    Show(0);
    SetActivePopup("popupConfirmRefund");
    SetText(PanelChildren::Component<eng::Text>(popupConfirmRefund.get(), "Text_Title"), title);
    SetText(PanelChildren::Component<eng::Text>(popupConfirmRefund.get(), "Text_Info"), desc);
    SetActive(PanelChildren::Object(popupConfirmRefund.get(), "Text_Info"), true);

    if (auto* ok = PanelChildren::Component<eng::Button>(popupConfirmRefund.get(), "Button_Ok")) {
        ok->onClick.RemoveAllListeners();
        ok->onClick.AddListener([self = eng::Ref<Notice>(this)] {
            if (self) self->HideNotif();
        });
        ok->onClick.AddListener(std::move(action));
    }

    eng::GameObject* groupCash = PanelChildren::Object(popupConfirmRefund.get(), "Button_Ok/GroupCash");
    SetActive(groupCash, true);
    eng::GameObject* currencyIcon =
        PanelChildren::Object(popupConfirmRefund.get(), "Button_Ok/GroupCash/Image");
    if (typePembayaran == TypePrice::none) {
        SetActive(currencyIcon, false);
    } else if (const std::string* sprite = IconOf(typePembayaran); sprite && currencyIcon) {
        if (auto* image = currencyIcon->GetComponent<eng::Image>()) image->sprite = *sprite;
        // Shown here too, so a priced confirmation right after a `none` one still has its icon.
        currencyIcon->SetActive(true);
    }
    if (groupCash && groupCash->transform().childCount() > 0)
        SetText(groupCash->transform().GetChild(0).gameObject().GetComponent<eng::Text>(), textNya);

    WireCloseOnly(PanelChildren::Object(popupConfirmRefund.get(), "Button_Cancel"));
}

void Notice::HideNotif() {
    SFXManager::PlayIfAny("Click");
    FadeTo(0, kFadeSeconds);
    if (group) group->blocksRaycasts = false;
    if (auto* ok = PanelChildren::Component<eng::Button>(popup.get(), "Button_Ok"))
        ok->onClick.RemoveAllListeners();
    SetActive(PanelChildren::Object(popupConfirmRefund.get(), "Button_Ok/GroupCash/Image"), true);
}

void Notice::SetActivePopup(std::string_view status) {
    if (status != "popup" && status != "popupConfirmRefund") return;
    bool message = status == "popup";
    if (popup) popup->SetActive(message);
    if (popupConfirmRefund) popupConfirmRefund->SetActive(!message);
}

void Notice::Show(float fadeSeconds) {
    FadeTo(1, fadeSeconds);
    if (group) group->blocksRaycasts = true;
}

void Notice::FadeTo(float alpha, float seconds) {
    if (!group) return;
    // The newest request wins: a fade still running from an earlier call must not undo this one.
    eng::Tweens::Kill(*group);
    if (seconds <= 0)
        group->alpha = alpha;
    else
        eng::Tween::Fade(*group, alpha, seconds).SetUpdate(true);
}

void Notice::WireCloseOnly(eng::GameObject* buttonObject) {
    auto* button = buttonObject ? buttonObject->GetComponent<eng::Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = eng::Ref<Notice>(this)] {
        if (self) self->HideNotif();
    });
}
