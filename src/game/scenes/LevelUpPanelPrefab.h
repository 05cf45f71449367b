#pragma once

// "LevelUpPanel": the level-up reward panel with its LevelUpManager, closed until a level-up.
struct LevelUpPanelPrefab {
    static void Register();
};
