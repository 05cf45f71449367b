#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/tutorial/TutorialItem.h"

// A chain of steps inside one home tutorial screen: closing a step shows the next, and a step
// marked `progressTrigger` moves the record's tutorial stage on, once per series.
class TutorialSeries : public eng::Component {
public:
    std::vector<TutorialItem> tutorialItems;
    bool isDone = false;

    void Start() override;
    // Closes step `index`; called by its button and by the dialogue boxes' end effects.
    void Triggered(int index);
    void AddStage();
};
