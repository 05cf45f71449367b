#pragma once
#include "game/TolvaneEngine/Scripts/Data/SaveData.h"

namespace TolvaneEngine {

// Where a file of an older version would be brought up to date. Every version so far is 0, so
// there is nothing to do yet.
class SaveUpgrader {
public:
    void CheckAndUpgrade(SaveData& /*saveData*/, int /*latestSaveVersion*/) {}
};

}  // namespace TolvaneEngine
