#include "app/Screenshot.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <stb_image_write.h>

#include <algorithm>

std::vector<uint8_t> Screenshot::ReadPixels(int width, int height) {
    size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(height - 1 - y)),
                    row, topDown.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
    return topDown;
}

bool Screenshot::SavePng(const std::string& path, int width, int height, std::string& error) {
    std::vector<uint8_t> pixels = ReadPixels(width, height);
    // Opaque: the back buffer's alpha is whatever blending left in it.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) return true;
    error = "cannot write the screenshot " + path;
    return false;
}
