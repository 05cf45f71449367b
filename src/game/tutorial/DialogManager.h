#pragma once
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A dialogue box: a speaker's picture, one line at a time and a next button. It starts each time
// it is shown and holds the player still while shown; after the last line it hides itself and
// runs the end effect its `id` names (the parent's tutorial series, the dream level, the unlock
// reveal).
class DialogManager : public eng::Component {
public:
    eng::Ref<eng::Text> dialogText;
    std::vector<std::string> dialogLines;
    int currentLine = 0;
    eng::Ref<eng::Button> nextBtn;
    std::string imgCharacter;  // the speaker's sprite; empty keeps what imgCharObj shows
    eng::Ref<eng::Image> imgCharObj;
    std::string id;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    eng::Task Next();
    // How many boxes are shown now.
    static int ShownCount() { return shown; }

private:
    void ShowLine(int index);
    void RunEndEffect();
    void TriggerParent(int index);
    // Lets the player move again unless another box is shown.
    static void ReleaseInput();
    void Hidden();

    static inline int shown = 0;
    bool counted = false;         // this box is in `shown`
    bool ending = false;          // Next() hid it and releases the input itself
    bool releasePending = false;  // the 200 ms before that release
};
