#pragma once

namespace eng {
class GameObject;
}

// "BaseCamp": the camp at the world origin: its ground disc, the building with its panel zone and
// catch zone, the drop area and the level-up effects; "LevelUpText", the text it floats up on a
// level-up. Place puts both the camp and its panel ("BaseCampPanel") into a mining world.
struct BaseCampPrefab {
    static void Register();
    // The camp with world `world`'s catalogues, its panel under `canvas`, wired to the player.
    static eng::GameObject* Place(int world, eng::GameObject& canvas);
};
