#include "game/core/Notice.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IconManager.h"
#include "game/core/SFXManager.h"

namespace {

constexpr float kFadeSeconds = 0.15f;

eng::GameObject* Child(const eng::Ref<eng::GameObject>& parent, std::string_view path) {
    if (!parent) return nullptr;
    eng::Transform* child = parent->transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

template <class T>
T* ChildComponent(const eng::Ref<eng::GameObject>& parent, std::string_view path) {
    eng::GameObject* child = Child(parent, path);
    return child ? child->GetComponent<T>() : nullptr;
}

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
    SetText(ChildComponent<eng::Text>(popup, "Text_Title"), title);
    SetText(ChildComponent<eng::Text>(popup, "Text_Info"), desc);
    SetActive(Child(popup, "Text_Info"), true);
    WireCloseOnly(Child(popup, "Button_Ok"));
}

void Notice::NotifUpCostum(const std::string& title, const std::string& desc, const std::string& icon) {
    NotifUp(title, desc);
    if (auto* image = ChildComponent<eng::Image>(popup, "icon")) image->sprite = icon;
    SetActive(Child(popup, "icon"), true);
}

void Notice::NotifUpConfirmRefund(const std::string& title, const std::string& desc,
                                  std::function<void()> action, TypePrice typePembayaran,
                                  const std::string& textNya) {
    Show(0);
    SetActivePopup("popupConfirmRefund");
    SetText(ChildComponent<eng::Text>(popupConfirmRefund, "Text_Title"), title);
    SetText(ChildComponent<eng::Text>(popupConfirmRefund, "Text_Info"), desc);
    SetActive(Child(popupConfirmRefund, "Text_Info"), true);

    if (auto* ok = ChildComponent<eng::Button>(popupConfirmRefund, "Button_Ok")) {
        ok->onClick.RemoveAllListeners();
        ok->onClick.AddListener([self = eng::Ref<Notice>(this)] {
            if (self) self->HideNotif();
        });
        ok->onClick.AddListener(std::move(action));
    }

    eng::GameObject* groupCash = Child(popupConfirmRefund, "Button_Ok/GroupCash");
    SetActive(groupCash, true);
    eng::GameObject* currencyIcon = Child(popupConfirmRefund, "Button_Ok/GroupCash/Image");
    if (typePembayaran == TypePrice::none) {
        SetActive(currencyIcon, false);
    } else if (const std::string* sprite = IconOf(typePembayaran); sprite && currencyIcon) {
        if (auto* image = currencyIcon->GetComponent<eng::Image>()) image->sprite = *sprite;
        // Shown here too, so a priced confirmation right after a `none` one still has its icon.
        currencyIcon->SetActive(true);
    }
    if (groupCash && groupCash->transform().childCount() > 0)
        SetText(groupCash->transform().GetChild(0).gameObject().GetComponent<eng::Text>(), textNya);

    WireCloseOnly(Child(popupConfirmRefund, "Button_Cancel"));
}

void Notice::HideNotif() {
    if (SFXManager::s) SFXManager::s->Play("Click");
    FadeTo(0, kFadeSeconds);
    if (group) group->blocksRaycasts = false;
    if (auto* ok = ChildComponent<eng::Button>(popup, "Button_Ok")) ok->onClick.RemoveAllListeners();
    SetActive(Child(popupConfirmRefund, "Button_Ok/GroupCash/Image"), true);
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
