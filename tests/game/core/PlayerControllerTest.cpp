#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/core/Helpers.h"
#include "game/core/PlayerController.h"
#include "game/core/TestScript.h"

namespace {

using eng::KeyCode;

TEST(PlayerController, TurnsToTheIsometricInputAndWalksAtFullSpeed) {
    struct Case {
        std::vector<KeyCode> keys;
        eng::Vector3 input;
    } cases[] = {
        {{}, {0, 0, 0}},
        {{KeyCode::W}, {0, 0, 1}},
        {{KeyCode::RightArrow}, {1, 0, 0}},
        {{KeyCode::W, KeyCode::D}, {1, 0, 1}},  // diagonal: no faster than straight
    };
    for (const auto& c : cases) {
        eng::testing::Driver driver;
        eng::Time::targetFrameRate = 30;
        PlayerController* controller = nullptr;
        driver.Build([&] {
            auto& go = eng::GameObject::Create("Character");
            auto& body = go.AddComponent<eng::Rigidbody>();
            body.useGravity = false;
            controller = &go.AddComponent<PlayerController>();
            controller->_rb = body;
        });
        for (KeyCode key : c.keys) driver.HoldKey(key, true);
        driver.Step(1, 0.01f);
        eng::Vector3 before = controller->transform().position();
        driver.Step(50, 0.02f);

        std::string label = "input (" + std::to_string(c.input.x) + ", " + std::to_string(c.input.z) + ")";
        EXPECT_EQ(eng::Time::targetFrameRate, 60) << label;
        float walked = eng::Distance(controller->transform().position(), before);
        bool still = c.input == eng::Vector3(0);
        EXPECT_NEAR(walked, still ? 0 : 5, 0.15f) << label;
        eng::Vector3 forward = controller->transform().forward();
        eng::Vector3 facing = still ? eng::kVectorForward : glm::normalize(Helpers::ToIso(c.input));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(forward[i], facing[i], 1e-4) << label << " axis " << i;
    }
}

TEST(TestScript, OnlyThePlayerOpensTheDreamLevel) {
    for (std::string tag : {"Player", "Enemy", "Untagged"}) {
        eng::testing::Driver driver;
        eng::GameObject* visitor = nullptr;
        driver.Build([&] {
            auto& gate = eng::GameObject::Create("DreamGate");
            gate.AddComponent<eng::BoxCollider>().isTrigger = true;
            gate.AddComponent<Hollowick::TestScript>();
            visitor = &eng::GameObject::Create("Visitor");
            visitor->SetTag(tag);
            visitor->transform().SetPosition({5, 0, 0});
            visitor->AddComponent<eng::Rigidbody>().useGravity = false;
            visitor->AddComponent<eng::SphereCollider>();
        });
        driver.Step(3);
        visitor->transform().SetPosition({0, 0, 0});
        driver.Step(5);

        bool isPlayer = tag == "Player";
        EXPECT_EQ(driver.LogContains("Kesini"), isPlayer) << tag;
        EXPECT_EQ(eng::SceneManager::GetActiveScene().name() == "LevelScene", isPlayer) << tag;
    }
}

}  // namespace
