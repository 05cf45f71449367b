#pragma once
#include "game/TolvaneEngine/Scripts/Interactables/IInteractor.h"

namespace TolvaneEngine {

// The interactor of a carrier that has no mover of its own: it may always interact.
class AlwaysEnableInteraction : public IInteractor {
public:
    bool IsInteractable() const override { return true; }
};

}  // namespace TolvaneEngine
