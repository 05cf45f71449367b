#include "app/Screenshot.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/io/Files.h"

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
    // Encoded in memory and written whole, so a run killed mid-write never leaves half an image.
    std::string png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4) &&
        eng::Files::WriteAtomic(path, png))
        return true;
    error = "cannot write the screenshot " + path;
    return false;
}
