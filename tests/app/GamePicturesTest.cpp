#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/PictureLoader.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/core/IconManager.h"
#include "game/scenes/GameScenes.h"

namespace {

// Every string under a member whose name speaks of an icon or a sprite, at any depth.
void CollectSprites(const eng::Json& json, std::set<std::string>& sprites) {
    if (json.is_array())
        for (const auto& element : json) CollectSprites(element, sprites);
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        std::string lower = key;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool names = lower.find("icon") != std::string::npos || lower.find("sprite") != std::string::npos;
        if (names && value.is_string()) sprites.insert(value.get<std::string>());
        CollectSprites(value, sprites);
    }
}

// What the scenes put on their images, emitters and icon table once they have started.
void CollectSceneSprites(std::set<std::string>& sprites) {
    for (auto* image : eng::FindObjectsOfType<eng::Image>(true)) sprites.insert(image->sprite);
    for (auto* emitter : eng::FindObjectsOfType<eng::UIParticleEmitter>(true))
        sprites.insert(emitter->sprite);
    for (auto* icons : eng::FindObjectsOfType<IconManager>(true))
        sprites.insert({icons->darkness, icons->keys, icons->goldSoul, icons->heart});
}

bool IsShape(const std::string& sprite) {
    return sprite.find("circle") != std::string::npos || sprite.find("round") != std::string::npos;
}

}  // namespace

TEST(GamePictures, EverySpriteTheAssetsAndScenesNameHasAPictureOfItsOwn) {
    eng::testing::Driver driver;
    GameScenes::RegisterAll();
    std::set<std::string> sprites;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(eng::Resources::Root()))
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            CollectSprites(eng::Json::parse(in), sprites);
        }
    const size_t fromAssets = sprites.size();
    EXPECT_GT(fromAssets, 100u) << "the catalogues' icons";

    driver.LoadScene("_First");
    driver.Step();
    CollectSceneSprites(sprites);  // the splash, before it goes
    ASSERT_TRUE(
        driver.StepUntil([] { return eng::SceneManager::GetActiveScene().name() == "Gameplay 1"; }, 20));
    for (const char* scene : {"Gameplay 1", "Gameplay 2", "Gameplay 3", "MainWithUI", "LevelScene"}) {
        driver.LoadScene(scene);
        driver.Step(10);
        CollectSceneSprites(sprites);
    }
    for (const char* named : {"logo", "hand", "darkness", "keys", "goldSoul", "heart"})
        EXPECT_TRUE(sprites.contains(named)) << named << " is named by a scene";

    PictureLoader pictures;
    for (const std::string& sprite : sprites) {
        if (sprite.empty() || IsShape(sprite)) continue;
        PictureLoader::Pixels picture = pictures.Load(sprite);
        EXPECT_FALSE(picture.placeholder) << "no picture for '" << sprite << "'";
        EXPECT_LE(picture.width, PictureLoader::kMaxSide) << sprite;
    }
}
