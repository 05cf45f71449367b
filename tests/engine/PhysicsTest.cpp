#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Driver.h"

using eng::BoxCollider;
using eng::Collider;
using eng::GameObject;
using eng::Physics;
using eng::Rigidbody;
using eng::SphereCollider;
using eng::Vector3;
using eng::testing::Driver;
using Names = std::vector<std::string>;

namespace {

constexpr float kStep = 0.02f;  // one frame of this length runs exactly one fixed step

// Writes down every contact callback its object receives.
class ContactLog : public eng::Component {
public:
    Names events;
    eng::Collision lastCollision;

    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(eng::Collision& c) override {
        Note("CollisionEnter", *c.collider);
        lastCollision = c;
    }
    void OnCollisionExit(eng::Collision& c) override { Note("CollisionExit", *c.collider); }

    Names Take() { return std::exchange(events, {}); }

private:
    void Note(const std::string& what, Collider& other) {
        events.push_back(what + " " + other.gameObject().name());
    }
};

// Runs `action` on the other collider the first time a trigger enter comes in.
class OnFirstTouch : public eng::Component {
public:
    std::function<void(Collider&)> action;
    void OnTriggerEnter(Collider& other) override {
        if (action) std::exchange(action, nullptr)(other);
    }
};

template <class T = BoxCollider>
T& AddCollider(Driver& driver, const std::string& name, Vector3 position, bool trigger = false,
               int layer = 0) {
    GameObject& object = driver.Spawn(name, position);
    object.SetLayer(layer);
    auto& collider = object.AddComponent<T>();
    collider.isTrigger = trigger;
    return collider;
}

BoxCollider& AddBox(Driver& driver, const std::string& name, Vector3 position, Vector3 size,
                    bool trigger = false, int layer = 0) {
    auto& box = AddCollider<BoxCollider>(driver, name, position, trigger, layer);
    box.size = size;
    return box;
}

// A ball of radius 0.5 on a body.
Rigidbody& AddBall(Driver& driver, const std::string& name, Vector3 position, int layer = 0) {
    return AddCollider<SphereCollider>(driver, name, position, false, layer)
        .gameObject()
        .AddComponent<Rigidbody>();
}

ContactLog& LogOf(Collider& collider) {
    return collider.gameObject().AddComponent<ContactLog>();
}

ContactLog& LogOf(Rigidbody& body) {
    return body.gameObject().AddComponent<ContactLog>();
}

Names NamesOf(const std::vector<Collider*>& colliders) {
    Names names;
    for (Collider* c : colliders) names.push_back(c->gameObject().name());
    std::ranges::sort(names);
    return names;
}

}  // namespace

TEST(Physics, BodyFallsUnderGravityAndRestsOnABox) {
    Driver driver;
    auto& ground = AddBox(driver, "Ground", {0, -0.5f, 0}, {10, 1, 10});
    auto& ball = AddBall(driver, "Ball", {0, 3, 0});
    auto& groundLog = LogOf(ground);
    auto& ballLog = LogOf(ball);

    driver.Step(15, kStep);
    float t = 15 * kStep;
    EXPECT_NEAR(ball.transform().position().y, 3 - 0.5f * 9.81f * t * t, 0.05f) << "free fall";
    EXPECT_NEAR(ball.velocity().y, -9.81f * t, 0.01f);
    EXPECT_TRUE(ballLog.events.empty());

    driver.Step(100, kStep);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f) << "resting on the box's top face";
    EXPECT_NEAR(glm::length(ball.velocity()), 0, 0.05f);
    EXPECT_EQ(ballLog.events, Names{"CollisionEnter Ground"});
    EXPECT_EQ(groundLog.events, Names{"CollisionEnter Ball"});
    EXPECT_GT(ballLog.lastCollision.relativeVelocity.y, 5) << "the ground came up at the falling ball";
    EXPECT_LT(groundLog.lastCollision.relativeVelocity.y, -5);
    EXPECT_EQ(groundLog.lastCollision.rigidbody, &ball);
    EXPECT_NEAR(ballLog.lastCollision.contactPoint.y, 0, 0.05f);
}

TEST(Physics, TriggerEnterStayExitReachBothSidesInTheirFrames) {
    // A ball is carried through a 2 m box by its transform, one position per frame.
    struct Frame {
        float x;
        const char* event;  // what both sides hear that frame, if anything
    } frames[] = {{5, nullptr},           {1.2f, "TriggerEnter"}, {0, "TriggerStay"},
                  {-0.5f, "TriggerStay"}, {-5, "TriggerExit"},    {-5, nullptr}};

    for (bool ballIsTrigger : {false, true}) {
        Driver driver;
        auto& box = AddBox(driver, "Box", {0, 0, 0}, {2, 2, 2}, !ballIsTrigger);
        auto& ball = AddCollider<SphereCollider>(driver, "Ball", {5, 0, 0}, ballIsTrigger);
        auto& boxLog = LogOf(box);
        auto& ballLog = LogOf(ball);
        for (const Frame& frame : frames) {
            ball.transform().SetPosition({frame.x, 0, 0});
            driver.Step(1, kStep);
            Names forBox = frame.event ? Names{std::string(frame.event) + " Ball"} : Names{};
            Names forBall = frame.event ? Names{std::string(frame.event) + " Box"} : Names{};
            EXPECT_EQ(boxLog.Take(), forBox)
                << "ball at x=" << frame.x << ", ball is trigger: " << ballIsTrigger;
            EXPECT_EQ(ballLog.Take(), forBall)
                << "ball at x=" << frame.x << ", ball is trigger: " << ballIsTrigger;
        }
    }
}

TEST(Physics, IgnoredPairsNeitherCollideNorTrigger) {
    // A ball on layer 8 falls through a trigger zone onto the ground, both on layer 9.
    struct Case {
        const char* name;
        std::function<void(Collider& ball, Collider& zone, Collider& ground)> ignore;
        bool lands;
    } cases[] = {
        {"nothing ignored", [](Collider&, Collider&, Collider&) {}, true},
        {"layers ignored", [](Collider&, Collider&, Collider&) { Physics::IgnoreLayerCollision(8, 9); },
         false},
        {"colliders ignored",
         [](Collider& ball, Collider& zone, Collider& ground) {
             Physics::IgnoreCollision(ball, zone);
             Physics::IgnoreCollision(ground, ball);
         },
         false},
    };
    for (const Case& c : cases) {
        Driver driver;
        auto& ground = AddBox(driver, "Ground", {0, -0.5f, 0}, {10, 1, 10}, false, 9);
        auto& zone = AddBox(driver, "Zone", {0, 2, 0}, {2, 1, 2}, true, 9);
        auto& ball = AddCollider<SphereCollider>(driver, "Ball", {0, 4, 0}, false, 8);
        ball.gameObject().AddComponent<Rigidbody>();
        auto& ballLog = LogOf(ball);
        auto& zoneLog = LogOf(zone);
        c.ignore(ball, zone, ground);

        driver.Step(100, kStep);
        Names heard =
            c.lands ? Names{"TriggerEnter Zone", "TriggerExit Zone", "CollisionEnter Ground"} : Names{};
        std::erase(ballLog.events, "TriggerStay Zone");
        EXPECT_EQ(ballLog.events, heard) << c.name;
        EXPECT_EQ(zoneLog.events.empty(), !c.lands) << c.name;
        float y = ball.transform().position().y;
        EXPECT_TRUE(c.lands ? std::abs(y - 0.5f) < 0.02f : y < -5) << c.name << ": ball at y=" << y;
    }
}

TEST(Physics, IgnoringLayersWhileTouchingDropsTheContactAndRestoringBringsItBack) {
    Driver driver;
    auto& ground = AddBox(driver, "Ground", {0, -0.5f, 0}, {10, 1, 10}, false, 10);
    auto& ball = AddBall(driver, "Ball", {0, 0.5f, 0}, 11);
    auto& ballLog = LogOf(ball);
    driver.Step(10, kStep);
    EXPECT_EQ(ballLog.Take(), Names{"CollisionEnter Ground"});

    Physics::IgnoreLayerCollision(11, 10);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 11)) << "the setting goes both ways";
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(11, 9));
    driver.Step(10, kStep);
    EXPECT_EQ(ballLog.Take(), Names{"CollisionExit Ground"});
    EXPECT_LT(ball.transform().position().y, 0.4f) << "sinks into the ground once the pair is ignored";

    Physics::IgnoreLayerCollision(11, 10, false);
    ball.SetPosition({0, 1, 0});
    ball.SetVelocity({0, 0, 0});
    driver.Step(50, kStep);
    EXPECT_EQ(ballLog.Take(), Names{"CollisionEnter Ground"});
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);

    auto& ballCollider = *ball.GetComponent<Collider>();
    Physics::IgnoreCollision(ballCollider, ground);
    EXPECT_TRUE(Physics::GetIgnoreCollision(ground, ballCollider));
    ballCollider.SetEnabled(false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(ground, ballCollider)) << "forgotten when a collider leaves";
}

TEST(Physics, RaycastHitsTheNearestSolidColliderAndSkipsTriggers) {
    Driver driver;
    AddBox(driver, "Zone", {0, 0, 2}, {1, 1, 1}, true);
    AddBox(driver, "Near", {0, 0, 5}, {1, 1, 1});
    AddBox(driver, "Far", {0, 0, 8}, {1, 1, 1}, false, 3);
    auto& ball = AddBall(driver, "Ball", {0, 5, 0});
    ball.useGravity = false;
    AddCollider<eng::CapsuleCollider>(driver, "Post", {-4, 0, 0}).transform().SetEulerAngles({0, 0, 90});

    struct Case {
        Vector3 direction;
        float maxDistance;
        int layerMask;
        const char* hit;  // null: nothing
        float distance;
        Vector3 normal;
    } cases[] = {
        {{0, 0, 1}, Physics::kInfinity, Physics::kAllLayers, "Near", 4.5f, {0, 0, -1}},
        {{0, 0, 3}, 100, Physics::kAllLayers, "Near", 4.5f, {0, 0, -1}},
        {{0, 0, 1}, 100, 1 << 3, "Far", 7.5f, {0, 0, -1}},
        {{0, 0, 1}, 4, Physics::kAllLayers, nullptr, 0, {}},
        {{0, 0, -1}, 100, Physics::kAllLayers, nullptr, 0, {}},
        {{0, 0, 1}, 100, 1 << 5, nullptr, 0, {}},
        {{0, 1, 0}, 100, Physics::kAllLayers, "Ball", 4.5f, {0, -1, 0}},
        {{-1, 0, 0}, 100, Physics::kAllLayers, "Post", 3.0f, {1, 0, 0}},  // lying capsule, 2 m long
    };
    for (const Case& c : cases) {
        eng::RaycastHit hit;
        bool found = Physics::Raycast({0, 0, 0}, c.direction, hit, c.maxDistance, c.layerMask);
        ASSERT_EQ(found, c.hit != nullptr) << "towards " << c.direction.x << "," << c.direction.y << ","
                                           << c.direction.z << " mask " << c.layerMask;
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 0.01f) << c.hit;
        EXPECT_NEAR(glm::length(hit.point - eng::Normalized(c.direction) * c.distance), 0, 0.01f) << c.hit;
        EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1, 1e-3f) << c.hit;
    }
}

TEST(Physics, OverlapSphereFindsCollidersInRangeTriggersIncluded) {
    Driver driver;
    AddBox(driver, "Inside", {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f});
    AddBox(driver, "FaceInRange", {1.4f, 0, 0}, {1, 1, 1});
    AddBox(driver, "Zone", {0, 0, 1.2f}, {1, 1, 1}, true);
    AddBox(driver, "OtherLayer", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, false, 4);
    AddCollider<SphereCollider>(driver, "Apart", {2.5f, 0, 0}).radius = 0.4f;
    AddBall(driver, "Body", {0, -1.2f, 0}).useGravity = false;
    AddBox(driver, "Scaled", {-3, 0, 0}, {1, 1, 1}).transform().SetLocalScale({4.2f, 1, 1});

    // Spawned this frame, never stepped: they are in the world already.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 1)),
              (Names{"Body", "FaceInRange", "Inside", "OtherLayer", "Scaled", "Zone"}));
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 1, ~(1 << 4))),
              (Names{"Body", "FaceInRange", "Inside", "Scaled", "Zone"}));
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({2.5f, 0, 0}, 0.1f)), Names{"Apart"});
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1).empty());
}

TEST(Physics, CollidersFollowFieldChangesAndLeaveWhenDisabled) {
    Driver driver;
    auto& box = AddBox(driver, "Box", {3, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());

    box.size = {5, 1, 1};  // now reaches x = 0.5
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0}, 1)), Names{"Box"});
    EXPECT_NEAR(box.bounds().min().x, 0.5f, 1e-5f);

    box.SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
    box.SetEnabled(true);
    box.gameObject().SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
    box.gameObject().SetActive(true);
    box.center = {0, 0, 5};
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({3, 0, 5}, 1)), Names{"Box"});
}

TEST(Physics, StaticCollidersTakeTheirNewPoseAtTheNextStepHoweverTheyMoved) {
    // A trigger box two levels down a hierarchy starts 10 m from a probe at the origin; each way
    // of moving it brings it onto the probe before one fixed step.
    using eng::Transform;
    struct Case {
        const char* name;
        std::function<void(Driver&, Transform& root, Transform& middle, Transform& box)> move;
    } cases[] = {
        {"its own transform",
         [](Driver&, auto&, auto&, Transform& box) {
             box.SetLocalPosition({-10, 0, 0});
         }},
        {"its parent",
         [](Driver&, auto&, Transform& middle, auto&) {
             middle.SetLocalPosition({-10, 0, 0});
         }},
        {"its grandparent",
         [](Driver&, Transform& root, auto&, auto&) {
             root.SetPosition({0, 0, 0});
         }},
        {"itself at the step before, then its parent",
         [](Driver& driver, auto&, Transform& middle, Transform& box) {
             box.SetLocalPosition({0, 0, 5});
             driver.Step(1, kStep);
             middle.SetLocalPosition({-10, 0, -5});
         }},
        {"a new parent", [](Driver&, auto&, auto&, Transform& box) { box.SetParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver driver;
        auto& probe = AddCollider<SphereCollider>(driver, "Probe", {0, 0, 0});
        auto& probeLog = LogOf(probe);
        auto& root = driver.Spawn("Root", {10, 0, 0});
        auto& middle = driver.Spawn("Middle");
        middle.transform().SetParent(&root.transform(), false);
        auto& box = AddBox(driver, "Box", {0, 0, 0}, {1, 1, 1}, true);
        box.transform().SetParent(&middle.transform(), false);
        driver.Step(1, kStep);

        c.move(driver, root.transform(), middle.transform(), box.transform());
        EXPECT_EQ(probeLog.Take(), Names{}) << "nothing before the move";
        driver.Step(1, kStep);
        EXPECT_EQ(probeLog.Take(), Names{"TriggerEnter Box"});
        driver.Step(1, kStep);
        EXPECT_EQ(probeLog.Take(), Names{"TriggerStay Box"});
    }
}

TEST(Physics, ForcesApplyAtTheNextStepByMode) {
    struct Case {
        eng::ForceMode mode;
        float velocity;  // after one 0.02 s step of a 2 kg body pushed with 10 along x
    } cases[] = {{eng::ForceMode::Force, 0.1f},
                 {eng::ForceMode::Acceleration, 0.2f},
                 {eng::ForceMode::Impulse, 5},
                 {eng::ForceMode::VelocityChange, 10}};
    for (auto [mode, velocity] : cases) {
        for (bool frozen : {false, true}) {
            Driver driver;
            auto& body = AddBall(driver, "Ball", {0, 0, 0});
            body.mass = 2;
            body.useGravity = false;
            if (frozen) body.constraints = eng::RigidbodyConstraints::FreezePositionX;
            body.AddForce({10, 0, 0}, mode);
            EXPECT_EQ(body.velocity().x, 0) << "not before the step";
            driver.Step(1, kStep);
            float expected = frozen ? 0 : velocity;
            EXPECT_NEAR(body.velocity().x, expected, 1e-4f) << static_cast<int>(mode) << " frozen " << frozen;
            EXPECT_NEAR(body.position().x, expected * kStep, 1e-4f);
            driver.Step(1, kStep);
            EXPECT_NEAR(body.velocity().x, expected, 1e-4f) << "a force lasts one step";
        }
    }
}

TEST(Physics, KinematicMovePositionReachesThePointAtTheNextStepAndPushesBodies) {
    Driver driver;
    auto& platform = AddBox(driver, "Platform", {0, 0, 0}, {1, 1, 1}).gameObject().AddComponent<Rigidbody>();
    platform.isKinematic = true;
    auto& ball = AddBall(driver, "Ball", {1.2f, 0, 0});
    ball.useGravity = false;
    driver.Step(1, kStep);

    platform.MovePosition({0.5f, 0, 0});
    EXPECT_EQ(platform.transform().position(), Vector3(0, 0, 0)) << "not before the step";
    driver.Step(1, kStep);
    EXPECT_EQ(platform.transform().position(), Vector3(0.5f, 0, 0));
    EXPECT_EQ(platform.position(), Vector3(0.5f, 0, 0));
    driver.Step(10, kStep);
    EXPECT_EQ(platform.transform().position(), Vector3(0.5f, 0, 0)) << "kinematic bodies do not fall";
    EXPECT_GT(ball.transform().position().x, 1.45f) << "pushed out of the platform's way";
}

TEST(Physics, TimeScaleZeroStepsNothing) {
    Driver driver;
    auto& zone = AddBox(driver, "Zone", {0, 1, 0}, {2, 1, 2}, true);
    auto& ball = AddBall(driver, "Ball", {0, 3, 0});
    auto& zoneLog = LogOf(zone);
    eng::Time::timeScale = 0;
    driver.Step(60, kStep);
    EXPECT_EQ(ball.transform().position(), Vector3(0, 3, 0));
    EXPECT_EQ(ball.velocity(), Vector3(0));

    eng::Time::timeScale = 1;
    driver.Step(40, kStep);
    EXPECT_LT(ball.transform().position().y, 1.5f);
    EXPECT_EQ(zoneLog.events.front(), "TriggerEnter Ball");
}

TEST(Physics, ColliderLeavingWhileTouchingEndsTheContactSafely) {
    // A hitbox's first touch does something to the node it touches.
    struct Case {
        const char* name;
        std::function<void(Collider& node)> action;
        Names nodeHears;
    } cases[] = {
        {"destroy its object",
         [](Collider& node) { eng::Object::Destroy(node.gameObject()); },
         {"TriggerEnter Hitbox"}},
        {"destroy the collider",
         [](Collider& node) { eng::Object::Destroy(node); },
         {"TriggerEnter Hitbox", "TriggerExit Hitbox"}},
        {"disable the collider",
         [](Collider& node) { node.SetEnabled(false); },
         {"TriggerEnter Hitbox", "TriggerExit Hitbox"}},
        {"deactivate its object", [](Collider& node) { node.gameObject().SetActive(false); }, {}},
    };
    for (const Case& c : cases) {
        Driver driver;
        auto& hitbox = AddBox(driver, "Hitbox", {0, 0, 0}, {1, 1, 1}, true);
        auto& node = AddBox(driver, "Node", {0.5f, 0, 0}, {1, 1, 1});
        hitbox.gameObject().AddComponent<OnFirstTouch>().action = c.action;
        auto& hitboxLog = LogOf(hitbox);
        eng::Ref<ContactLog> nodeLog = &LogOf(node);

        driver.Step(5, kStep);
        EXPECT_EQ(hitboxLog.events, (Names{"TriggerEnter Node", "TriggerExit Node"})) << c.name;
        if (nodeLog) {
            EXPECT_EQ(nodeLog->events, c.nodeHears) << c.name;
        }
        EXPECT_TRUE(Physics::OverlapSphere({0.9f, 0, 0}, 0.05f).empty())
            << c.name << ": the node is out of the world";
    }
}

TEST(Physics, CollidersAddedInACallbackJoinAtOnce) {
    Driver driver;
    auto& hitbox = AddBox(driver, "Hitbox", {0, 0, 0}, {1, 1, 1}, true);
    AddBox(driver, "Node", {0.5f, 0, 0}, {1, 1, 1});
    hitbox.gameObject().AddComponent<OnFirstTouch>().action = [&](Collider&) {
        AddCollider<SphereCollider>(driver, "Shard", {-0.5f, 0, 0});
        EXPECT_EQ(Physics::OverlapSphere({-0.5f, 0, 0}, 0.1f).size(), 2u) << "the shard and the hitbox";
    };
    auto& hitboxLog = LogOf(hitbox);
    driver.Step(2, kStep);
    EXPECT_EQ(hitboxLog.events, (Names{"TriggerEnter Node", "TriggerStay Node", "TriggerEnter Shard"}));
}

TEST(Physics, ARowOfCollidersAddedAtOnceIsAllThereAndOnesDisabledBeforeAnyStepNeverWere) {
    Driver driver;
    std::vector<BoxCollider*> row;
    for (int i = 0; i < 300; ++i)
        row.push_back(&AddBox(driver, "Box " + std::to_string(i), {2.0f * i, 0, 0}, {1, 1, 1}));
    for (int i = 0; i < 300; i += 3) row[i]->SetEnabled(false);
    auto& ball = AddBall(driver, "Ball", {20, 3, 0});
    for (int i = 0; i < 300; ++i) {
        eng::RaycastHit hit;
        const bool found = Physics::Raycast({2.0f * i, 2, 0}, {0, -1, 0}, hit, 5);
        ASSERT_EQ(found, i % 3 != 0) << i;
        if (found) {
            EXPECT_EQ(hit.collider, row[i]);
        }
    }
    driver.Step(100, kStep);
    EXPECT_NEAR(ball.position().y, 1, 0.05f) << "resting on box 10";
}
