#pragma once

namespace eng {

// The size of the screen in pixels. The window sets it; tests change it through the driver.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
};

}  // namespace eng
