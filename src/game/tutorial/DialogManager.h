#pragma once
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// A dialogue box: one line at a time with a next button; after the last line it hides itself
// and runs the end effect its `id` names. While it is shown the player cannot move.
class DialogManager : public eng::Component {
public:
    static constexpr int kReleaseMilliseconds = 200;

    eng::Ref<eng::Text> dialogText;
    std::vector<std::string> dialogLines;
    int currentLine = 0;
    eng::Ref<eng::Button> nextBtn;
    std::string imgCharacter;  // sprite; none when empty
    eng::Ref<eng::Image> imgCharObj;
    std::string id;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    eng::Task Next();

private:
    void ShowLine(int line);
    void RunEndEffect();
    bool locking = false;
    bool ending = false;
};
