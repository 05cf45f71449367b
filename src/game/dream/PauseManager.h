#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
}

// The pause panel of a dream level: stops play and lists the skills picked in this run.
class PauseManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> content;  // parent of the skill rows
    std::string prefabsListSkill;       // row prefab
    eng::Ref<eng::GameObject> btnPause;
    eng::Ref<eng::CanvasGroup> panel;

    void OpenPause();
    void Resume();
    void GoHome();

private:
    void ShowPanel(bool shown);
};
