/*
 * Feeds PictureLoader real PNG files and unusable ones, then checks the pixels it returns and the
 * lines it logs. Png encodes pictures in memory and Write puts their bytes into the driver's data
 * directory, where a loader pointed at that folder looks them up by name without the ".png".
 * LinesNaming then filters the driver's log for that name. The last test needs no files and pins
 * down the placeholder that the failing cases are compared with.
 */
#include "app/PictureLoader.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/Driver.h"

namespace {

// A PNG of the given size whose pixels all differ, so that it compresses poorly and cutting it
// short cuts into its image data.
std::string Png(int width, int height) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 53 + x),
                         static_cast<std::uint8_t>(x * y), 255});
    std::string png;
    // Captures nothing, so it converts to the plain function pointer stb expects; the string to
    // fill arrives through the context pointer instead.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

void Write(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // loader opens the file. The folder has to exist already, as ofstream creates none.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> LinesNaming(const eng::testing::Driver& driver, const std::string& sprite) {
    std::vector<std::string> lines;
    // The quotes are part of the match, so a longer name that merely contains this one does not
    // count.
    for (const auto& line : driver.log())
        if (line.text.find("'" + sprite + "'") != std::string::npos) lines.push_back(line.text);
    return lines;
}

}  // namespace

TEST(PictureLoader, ReadsAPictureAsRgbaTopRowFirstWithoutALogLine) {
    eng::testing::Driver driver;
    const std::string png = Png(3, 2);
    Write(driver.dataDir() + "/tiny.png", png);

    PictureLoader::Pixels picture = PictureLoader(driver.dataDir()).Load("tiny");
    EXPECT_FALSE(picture.placeholder);
    ASSERT_EQ(picture.width, 3);
    ASSERT_EQ(picture.height, 2);
    const std::vector<std::uint8_t> topLeft(picture.rgba.begin(), picture.rgba.begin() + 4);
    const std::vector<std::uint8_t> bottomRight(picture.rgba.end() - 4, picture.rgba.end());
    EXPECT_EQ(topLeft, (std::vector<std::uint8_t>{0, 0, 0, 255}));
    // The last pixel is x 2, y 1: 2 * 37 + 1 = 75, 1 * 53 + 2 = 55 and 2 * 1 = 2.
    EXPECT_EQ(bottomRight, (std::vector<std::uint8_t>{75, 55, 2, 255}));
    EXPECT_TRUE(LinesNaming(driver, "tiny").empty());
}

TEST(PictureLoader, AnUnusablePictureGivesThePlaceholderAndOneLogLinePerName) {
    eng::testing::Driver driver;
    const std::string dir = driver.dataDir() + "/Pictures";
    std::filesystem::create_directory(dir);
    // The valid base for several cases: half of it still starts like a PNG but lacks image data,
    // and with 5 MiB of zeros appended only its size is wrong.
    const std::string whole = Png(64, 64);
    struct Case {
        std::string sprite;
        std::string bytes;  // nothing is written when empty
        const char* says;
    } cases[] = {
        {"missing", "", "not found"},
        {"truncated", whole.substr(0, whole.size() / 2), "cannot be decoded"},
        {"not an image", "{\"sprite\": \"coin\"}", "is not a PNG"},
        {"too wide", Png(PictureLoader::kMaxSide + 1, 2), "larger than 512x512"},
        {"too many bytes", whole + std::string(5u << 20, '\0'), "more than a picture needs"},
        {"../escapes", "", "not a plain relative path"},
    };
    for (const Case& c : cases)
        if (!c.bytes.empty()) Write(dir + "/" + c.sprite + ".png", c.bytes);
    // This is where "../escapes" leads from the folder, so a loader that followed the path would
    // find a good picture and fail the test.
    Write(driver.dataDir() + "/escapes.png", whole);  // outside the pictures' folder

    PictureLoader loader(dir);
    const PictureLoader::Pixels placeholder = PictureLoader::Placeholder();
    for (const Case& c : cases) {
        // Both draws go through the same loader, so the single log line expected below also shows
        // that the second one stays silent.
        for (int draw = 0; draw < 2; ++draw) {
            PictureLoader::Pixels picture = loader.Load(c.sprite);
            EXPECT_TRUE(picture.placeholder) << c.sprite;
            EXPECT_EQ(picture.width, placeholder.width) << c.sprite;
            EXPECT_EQ(picture.rgba, placeholder.rgba) << c.sprite;
        }
        auto lines = LinesNaming(driver, c.sprite);
        ASSERT_EQ(lines.size(), 1u) << c.sprite;
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("placeholder"), std::string::npos) << lines[0];
    }
}

TEST(PictureLoader, ThePlaceholderIsAMagentaAndBlackChecker) {
    PictureLoader::Pixels checker = PictureLoader::Placeholder();
    ASSERT_EQ(checker.width, 4);
    ASSERT_EQ(checker.height, 4);
    ASSERT_EQ(checker.rgba.size(), 64u);
    for (int i = 0; i < 16; ++i) {
        // Column plus row decides: pixel 0 (0 + 0) is magenta, pixel 4 (0 + 1) black and pixel 5
        // (1 + 1) magenta again.
        const bool magenta = (i % 4 + i / 4) % 2 == 0;
        const std::vector<std::uint8_t> pixel(checker.rgba.begin() + i * 4, checker.rgba.begin() + i * 4 + 4);
        EXPECT_EQ(pixel, magenta ? (std::vector<std::uint8_t>{255, 0, 255, 255})
                                 : (std::vector<std::uint8_t>{0, 0, 0, 255}))
            << "pixel " << i;
    }
}
