#pragma once
#include <array>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace eng {

// Keyboard state for the frame. The window (or the test driver) sets keys before a frame; the
// frame loop rolls the state over when the frame ends, so "down" and "up" last one frame.
class Input {
public:
    static bool GetKey(KeyCode key) { return current_[Index(key)]; }
    static bool GetKeyDown(KeyCode key) { return current_[Index(key)] && !previous_[Index(key)]; }
    static bool GetKeyUp(KeyCode key) { return !current_[Index(key)] && previous_[Index(key)]; }
    // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W), in [-1, 1].
    static float GetAxisRaw(std::string_view axis);
    static float GetAxis(std::string_view axis) { return GetAxisRaw(axis); }

    static void SetKey(KeyCode key, bool down) { current_[Index(key)] = down; }
    static void EndFrame() { previous_ = current_; }
    static void Reset() {
        current_.fill(false);
        previous_.fill(false);
    }

private:
    static constexpr size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static inline std::array<bool, static_cast<size_t>(KeyCode::Count)> current_{}, previous_{};
};

}  // namespace eng
