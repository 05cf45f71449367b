#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

std::optional<Options> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "forgecamp");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return Options::Parse(static_cast<int>(argv.size()), argv.data(), error);
}

}  // namespace

TEST(SceneOption, NamesTheSceneToOpenAfterTheBoot) {
    std::string error;
    auto options = Parse({"--headless", "--scene", "Tolvane Boot"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->scene, "Tolvane Boot");
    EXPECT_EQ(Parse({}, error)->scene, "");
    EXPECT_FALSE(Parse({"--scene"}, error));
    EXPECT_EQ(error, "--scene needs a value");
    EXPECT_NE(std::string(Options::Usage()).find("[--scene NAME]"), std::string::npos);
}
