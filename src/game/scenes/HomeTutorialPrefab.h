#pragma once

namespace eng {
class GameObject;
}

// The home tutorial: a TutorialManager under the canvas with its screens "0" to "7", each a
// series of steps (dialogue boxes, short notes with an OK button, pointing hands), wired to the
// home's areas when the scene has them.
struct HomeTutorialPrefab {
    static eng::GameObject* Place(eng::GameObject& canvas);
};
