#pragma once

namespace TolvaneEngine {

// A machine that works faster with every upgrade.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    virtual void Upgrade() = 0;
};

}  // namespace TolvaneEngine
