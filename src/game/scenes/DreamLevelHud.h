#pragma once

namespace eng {
class GameObject;
}
namespace Nimbrel {
class LevelManager;
}
class LevelStarter;

// The interface of a dream level on its canvas: the dream HUD, the pause button and panel, the
// wave label, the fateful dice, the end panel, the revive offer, the skill cards and the girl's
// two dialogue boxes; wires each to the level's components.
struct DreamLevelHud {
    static void Build(eng::GameObject& canvas, Nimbrel::LevelManager& level, LevelStarter& starter);
};
