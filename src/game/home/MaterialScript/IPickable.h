#pragma once
#include <memory>

struct MaterialSO;

// Something a player's hit can pick: a material node.
class IPickable {
public:
    virtual ~IPickable() = default;
    virtual void Initialize(std::shared_ptr<MaterialSO> config) = 0;
    virtual void Pick() = 0;
};
