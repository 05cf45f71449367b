#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/TypePrice.h"

// The modal pop-up: a message with OK, or a priced confirmation with Cancel and OK that runs the
// caller's action. It fades on real time, so it works while play is paused. Every call rewires
// the buttons, so a button only ever runs the latest request.
class Notice : public eng::Component {
public:
    static inline eng::Ref<Notice> notice;

    eng::Ref<eng::GameObject> popup;
    eng::Ref<eng::GameObject> popupConfirmRefund;

    void Start() override;

    void NotifUp(const std::string& title, const std::string& desc);
    // NotifUp that also shows "icon" with the given sprite.
    void NotifUpCostum(const std::string& title, const std::string& desc, const std::string& icon);
    // OK closes the pop-up first, then runs `action`; Cancel only closes it.
    void NotifUpConfirmRefund(const std::string& title, const std::string& desc, std::function<void()> action,
                              TypePrice typePembayaran, const std::string& textNya);
    void HideNotif();
    // "popup" or "popupConfirmRefund": shows that pop-up and hides the other; anything else is ignored.
    void SetActivePopup(std::string_view status);

private:
    void Show(float fadeSeconds);
    void FadeTo(float alpha, float seconds);
    void WireCloseOnly(eng::GameObject* buttonObject);

    eng::Ref<eng::CanvasGroup> group;
};
