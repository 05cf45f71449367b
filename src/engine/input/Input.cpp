#include "engine/input/Input.h"

namespace eng {

float Input::GetAxisRaw(std::string_view axis) {
    auto pair = [](KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
        float value = 0;
        if (GetKey(negative) || GetKey(negativeAlt)) value -= 1;
        if (GetKey(positive) || GetKey(positiveAlt)) value += 1;
        return value;
    };
    if (axis == "Horizontal") return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (axis == "Vertical") return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    return 0;
}

}  // namespace eng
