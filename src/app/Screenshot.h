#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Reads back the frame just drawn, before the buffers are swapped.
struct Screenshot {
    // RGBA rows from the top of the image down.
    static std::vector<uint8_t> ReadPixels(int width, int height);
    // Writes the frame as a PNG; false, with the reason, when the file cannot be written.
    static bool SavePng(const std::string& path, int width, int height, std::string& error);
};
