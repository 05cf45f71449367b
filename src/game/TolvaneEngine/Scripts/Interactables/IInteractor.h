#pragma once

namespace TolvaneEngine {

// Asked by an inventory before it takes or hands over items: may its owner interact right now?
class IInteractor {
public:
    virtual ~IInteractor() = default;
    virtual bool IsInteractable() const = 0;
};

}  // namespace TolvaneEngine
