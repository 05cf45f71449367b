#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"
#include "game/combat/AttackSystem.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/Hitbox.h"
#include "game/combat/IDamageable.h"
#include "game/combat/RES.h"
#include "game/combat/Spawner.h"
#include "game/combat/StateHitbox.h"
#include "game/combat/TargetSystem.h"
#include "game/combat/WeaponSystem.h"
#include "game/core/DATA.h"
#include "game/home/MaterialScript/MaterialFactory.h"
#include "game/scenes/HitboxPrefab.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;

namespace {

constexpr float kMillisecond = 0.001f;
const Vector3 kFarFromCamp{50, 0, 50};  // no regeneration out here

// Every copy of the fixture hitbox, with the real time it appeared and what it was armed with.
struct SpawnedHitbox {
    float time;
    eng::Ref<GameObject> object;
    int damage = -1;
    bool critical = false;
};
std::vector<SpawnedHitbox> spawned;

void RegisterFixturePrefabs() {
    spawned.clear();
    eng::Prefabs::Register("TestHitbox", [](GameObject& root) {
        root.AddComponent<Hitbox>();
        spawned.push_back({eng::Time::unscaledTime, &root});
    });
}

std::shared_ptr<const eng::AnimationClip> Clip(std::string name, float length, bool loop = false) {
    return std::make_shared<eng::AnimationClip>(eng::AnimationClip{std::move(name), length, loop, {}});
}

std::shared_ptr<eng::AnimatorController> FighterController() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter("Move", eng::AnimatorControllerParameterType::Float);
    controller->AddParameter("AttackSpeed", eng::AnimatorControllerParameterType::Float).defaultFloat = 1;
    controller->AddState("Idle", Clip("Idle", 1, true));
    controller->AddState("Locomotive", Clip("Locomotive", 1, true));
    controller->AddState("Attack1", Clip("Test_Attack1", 0.75f));
    controller->AddState("Attack2", Clip("Test_Attack2", 0.75f));
    return controller;
}

// Records the hits an object takes through IDamageable.
class DamageTaker : public eng::Component, public IDamageable {
public:
    std::vector<float> hits;
    void TakeDamage(float damage) override { hits.push_back(damage); }
};

// A player far from the camp with targeting and the attack system, a weapon whose steps last
// 0.75 s + 0.5 × 0.5 = 1 s, and an enemy to attack. The clock moves in 1 ms frames.
struct ComboRig {
    Driver driver;
    std::shared_ptr<PlayerSO> sheet = RES::PlayerData();
    std::shared_ptr<TolvaneEngine::InputChannel> channel = RES::InputChannel();
    std::shared_ptr<WeaponSO> weapon = std::make_shared<WeaponSO>();
    GameObject* player = nullptr;
    GameObject* target = nullptr;
    Spawner* spawner = nullptr;
    AttackSystem* attack = nullptr;
    TargetSystem* targeting = nullptr;
    eng::Animator* animator = nullptr;
    float comboStart = 0;
    std::vector<float> stepEnds;  // ms after the combo start at which each step's time was up
    bool secondStepPlayed = false;

    explicit ComboRig(std::vector<std::string> steps = {"Attack1", "Attack2"}) {
        RegisterFixturePrefabs();
        sheet->talentDamage = 5;  // the weapon's own damage stays 0: hits take the sheet's
        weapon->range = 2;
        weapon->offsetTime = 0.5f;
        weapon->projectile = "TestHitbox";
        sheet->weapon = weapon;
        sheet->attackSpeed = 0.5f;
        sheet->currentShadowStepDamage = 1;
        sheet->criticalChance = 0;
        sheet->currentHealth = 35;
        driver.Build([&] {
            player = &driver.Spawn("Player", kFarFromCamp);
            player->SetTag("Player");
            animator = &GameObject::Create("Model", &player->transform()).AddComponent<eng::Animator>();
            animator->SetRuntimeAnimatorController(FighterController());
            GameObject::Create("FirePoint", &player->transform()).transform().SetLocalPosition({0, 1, 0.5f});
            targeting = &player->AddComponent<TargetSystem>();
            attack = &player->AddComponent<AttackSystem>();
            for (std::string& step : steps) attack->comboList.push_back({std::move(step)});
        });
    }

    // Brings the target, an enemy or else a tree, to `offset` from the player from just out of
    // reach, where targeting already picks an enemy but no node. Returns once the frame in which
    // the combo could start has run.
    void Approach(Vector3 offset, bool tree = false) {
        const Vector3 waiting = kFarFromCamp + Vector3(0, 0, weapon->range + 0.5f);
        if (!target) target = tree ? &Tree() : &Enemy();
        target->transform().SetPosition(waiting);
        if (!tree)
            driver.StepUntil([&] { return targeting->currentTarget.get() == target; }, 1, kMillisecond);
        target->transform().SetPosition(kFarFromCamp + offset);
        const float distance = glm::length(offset);
        driver.StepUntil([&] { return targeting->currentTargetDistance == distance; }, 1, kMillisecond);
        driver.Step(1, kMillisecond);
        comboStart = eng::Time::unscaledTime;
    }

    // An enemy as the home spawner makes one: listed as hittable and among the spawned.
    GameObject& Enemy() {
        if (!spawner) spawner = &driver.Spawn<Spawner>("Spawner");
        GameObject& enemy = driver.Spawn("Enemy");
        enemy.SetTag("Enemy");
        RES::EnemyList()->Add(&enemy);
        spawner->EnemySpawned.emplace_back(&enemy);
        return enemy;
    }
    // A wood node as the field places one.
    static GameObject& Tree() {
        auto wood = eng::Resources::Load<MaterialSO>("Material/Wood");
        GameObject& tree = MaterialFactory::SummonMaterial(wood)->gameObject();
        RES::EnemyList()->Add(&tree);
        return tree;
    }

    float Since(float time) const { return (time - comboStart) / kMillisecond; }

    void RunFor(float milliseconds) {
        while (Since(eng::Time::unscaledTime) < milliseconds) {
            const int step = attack->currentCombo;
            driver.Step(1, kMillisecond);
            if (attack->currentCombo > step) stepEnds.push_back(Since(eng::Time::unscaledTime));
            secondStepPlayed = secondStepPlayed ||
                               animator->GetCurrentAnimatorStateInfo().IsName("Attack2") ||
                               animator->GetNextAnimatorStateInfo().IsName("Attack2");
            for (SpawnedHitbox& s : spawned)
                if (s.damage < 0 && s.object) {
                    const Hitbox* hitbox = s.object->GetComponent<Hitbox>();
                    s.damage = hitbox->damage;
                    s.critical = hitbox->critical;
                }
        }
    }
};

}  // namespace

TEST(AttackSystem, StepTimingFollowsTheClipTheWeaponAndTrees) {
    struct Case {
        std::string name;
        WeaponSO::WeaponType type;
        bool tree;
        float hit;       // ms into a step at which its hitbox or shot appears
        float nextStep;  // ms at which the next step begins
    };
    const Case cases[] = {
        {"melee", WeaponSO::WeaponType::Melee, false, 250, 1000},
        {"melee on a tree", WeaponSO::WeaponType::Melee, true, 437, 1750},
        {"ranged", WeaponSO::WeaponType::Ranged, false, 100, 1000},
        {"ranged at a tree", WeaponSO::WeaponType::Ranged, true, 175, 1750},
    };
    for (const Case& c : cases) {
        ComboRig rig;
        rig.weapon->weaponType = c.type;
        rig.Approach({0, 0, 1}, c.tree);
        ASSERT_TRUE(rig.attack->doCombo) << c.name;
        rig.RunFor(c.nextStep + c.hit + 5);

        ASSERT_EQ(spawned.size(), 2u) << c.name;
        EXPECT_NEAR(rig.Since(spawned[0].time), c.hit, 1.5f) << c.name;
        ASSERT_FALSE(rig.stepEnds.empty()) << c.name;
        EXPECT_NEAR(rig.stepEnds[0], c.nextStep, 1.5f) << c.name;
        EXPECT_TRUE(rig.secondStepPlayed) << c.name;
        EXPECT_NEAR(rig.Since(spawned[1].time), c.nextStep + c.hit, 2.5f) << c.name;
    }
}

TEST(AttackSystem, StepDamageRoundsHalvesToEvenAndADashBoostsOneStep) {
    struct Case {
        std::string name;
        int talentDamage;
        float damageBoost, shadowStep, criticalChance, criticalDamage;
        int first;
        bool critical;
        int second;
    };
    const Case cases[] = {
        {"7.5 goes to 8", 5, 1.5f, 1, 0, 0, 8, false, 8},
        {"a dash's 2.5 serves the next step only", 5, 1.5f, 2.5f, 0, 0, 20, false, 8},
        {"12.5 goes to 12", 5, 2.5f, 1, 0, 0, 12, false, 12},
        {"13.5 goes to 14", 9, 1.5f, 1, 0, 0, 14, false, 14},
        {"a critical 7.5 goes to 8", 5, 1, 1, 1, 1.5f, 8, true, 8},
        {"a critical multiplies the boosted damage", 5, 1.5f, 1, 1, 2.5f, 20, true, 20},
    };
    for (const Case& c : cases) {
        ComboRig rig;
        rig.sheet->talentDamage = c.talentDamage;
        rig.sheet->damageBoost = c.damageBoost;
        rig.sheet->currentShadowStepDamage = c.shadowStep;
        rig.sheet->criticalChance = c.criticalChance;
        rig.sheet->criticalDamage = c.criticalDamage;
        rig.Approach({0, 0, 1});
        rig.RunFor(1300);

        ASSERT_EQ(spawned.size(), 2u) << c.name;
        EXPECT_EQ(spawned[0].damage, c.first) << c.name;
        EXPECT_EQ(spawned[0].critical, c.critical) << c.name;
        EXPECT_EQ(spawned[1].damage, c.second) << c.name;
        EXPECT_FLOAT_EQ(rig.sheet->currentShadowStepDamage, 1) << c.name;
    }
}

TEST(AttackSystem, StickOrDashDuringAWindUpCancelsTheHitAndTheCombo) {
    struct Case {
        std::string name;
        std::function<void(ComboRig&)> interrupt;
    };
    const Case cases[] = {
        {"a stick update, even a zero one",
         [](ComboRig& rig) {
             rig.channel->OnJoystickUpdated({0, 0});
         }},
        {"aiming a dash", [](ComboRig& rig) { rig.channel->IsDashing = true; }},
    };
    for (const Case& c : cases) {
        ComboRig rig;
        rig.Approach({0, 0, 1});
        rig.RunFor(100);
        c.interrupt(rig);
        rig.RunFor(1000);
        EXPECT_TRUE(spawned.empty()) << c.name;
        EXPECT_FALSE(rig.secondStepPlayed) << c.name;
    }
}

TEST(AttackSystem, ADestroyedAttackSystemLandsNoPendingHit) {
    ComboRig rig;
    rig.Approach({0, 0, 1});
    rig.RunFor(100);
    eng::Object::Destroy(rig.attack);
    rig.driver.Step(2000, kMillisecond);
    EXPECT_TRUE(spawned.empty());
}

TEST(AttackSystem, NothingOfAComboHappensWhileTheGameIsPaused) {
    {
        ComboRig rig;
        rig.Approach({0, 0, 1});
        rig.RunFor(100);
        eng::Time::timeScale = 0;
        rig.RunFor(3000);
        EXPECT_TRUE(spawned.empty()) << "no hitbox while paused";
        EXPECT_EQ(rig.attack->currentCombo, 0);
        eng::Time::timeScale = 1;
        rig.driver.Step(1, kMillisecond);
        EXPECT_EQ(spawned.size(), 1u) << "the swing lands as play resumes";
    }
    {
        ComboRig rig;
        rig.Approach({0, 0, 3});
        eng::Time::timeScale = 0;
        rig.target->transform().SetPosition(kFarFromCamp + Vector3(0, 0, 1));
        rig.targeting->EvaluateAllEnemies();
        rig.RunFor(1000);
        EXPECT_FALSE(rig.attack->doCombo) << "no combo starts while paused";
        EXPECT_TRUE(spawned.empty());
    }
}

TEST(AttackSystem, OnlyAVisibleTargetIsAttacked) {
    struct Case {
        std::string name;
        float distance;
        std::string wallTag;
        bool attacks;
    };
    const Case cases[] = {
        {"a target nearer than 1.5 is always seen", 1.2f, "Obstacle", true},
        {"an obstacle hides a farther target", 3, "Obstacle", false},
        {"other colliders do not hide it", 3, "Untagged", true},
    };
    for (const Case& c : cases) {
        ComboRig rig;
        rig.weapon->range = 4;
        GameObject& wall = rig.driver.Spawn("Wall", kFarFromCamp + Vector3(0, 1, 2.2f));
        wall.SetTag(c.wallTag);
        wall.AddComponent<eng::BoxCollider>().size = {2, 2, 0.2f};
        rig.Approach({0, 0, c.distance});
        rig.RunFor(600);
        EXPECT_EQ(!spawned.empty(), c.attacks) << c.name;
    }
}

TEST(AttackSystem, WalkingNeverStartsACombo) {
    ComboRig rig;
    rig.animator->SetFloat("Move", 1);
    rig.Approach({0, 0, 1});
    rig.RunFor(1500);
    EXPECT_FALSE(rig.attack->doCombo);
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo().IsName("Locomotive"));
    EXPECT_TRUE(rig.attack->isMoving);
}

TEST(AttackSystem, AStepWithoutAClipIsLoggedAndLastsTheWeaponOffsetOnly) {
    ComboRig rig({"Attack1", "Kick"});
    rig.Approach({0, 0, 1});
    rig.RunFor(1100);
    EXPECT_TRUE(rig.driver.LogContains("no animation clip for the combo step 'Kick'"));
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_NEAR(rig.Since(spawned[1].time), 1000 + 62, 2.5f) << "0.25 s step, hit at a quarter";
}

TEST(AttackSystem, LifestealHealsOnEverySwingBelowFullHealth) {
    struct Case {
        int belowMax;
        int gain;
    };
    for (const Case c : {Case{5, 1}, Case{0, 0}}) {
        ComboRig rig;
        auto& health = rig.player->AddComponent<HealthSystem>();
        rig.driver.Step(1, kMillisecond);
        rig.sheet->talentDamage = 5;  // the health start-up rebuilt the sheet
        rig.sheet->damageBoost = 1.5f;
        rig.sheet->lifesteal = 0.1f;
        health.health = health.maxHealth - c.belowMax;
        rig.Approach({0, 0, 1});
        rig.RunFor(500);
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(health.health, health.maxHealth - c.belowMax + c.gain)
            << "a swing of 8 that touches nothing, " << c.belowMax << " below the maximum";
    }
}

TEST(Hitbox, HitsADamageableOncePerEntry) {
    ComboRig rig;
    HitboxPrefab::Register();
    rig.weapon->projectile = "Hitbox";
    auto& taker = rig.driver.Spawn<DamageTaker>("Barrel", kFarFromCamp + Vector3(0, 1, 1));
    taker.gameObject().AddComponent<eng::SphereCollider>().radius = 0.4f;
    rig.Approach({0, 0, 1});
    rig.RunFor(1100);
    EXPECT_EQ(taker.hits, std::vector<float>{5}) << "the first swing's hitbox stays in it for several steps";
    rig.RunFor(1400);
    EXPECT_EQ(taker.hits, (std::vector<float>{5, 5}));
}

TEST(WeaponSystem, PutsTheWeaponInHandIntoTheSheetAndIntoTheAnimation) {
    struct Case {
        std::string name;
        std::string equipped;  // the record's equipped pickaxe, if any
        std::string weapon;
        bool usingPickaxe;
        std::string expected;
        std::string log;
    };
    const Case cases[] = {
        {"no equipped pickaxe keeps the mining tool", "", "Cobbleton/Mining", true, "Cobbleton/Mining", ""},
        {"the equipped pickaxe replaces the mining tool", "3_Pickaxe", "Cobbleton/Mining", true,
         "Pickaxe/3_Pickaxe", ""},
        {"a pickaxe without an asset falls back to the mining tool", "99_Pickaxe", "Cobbleton/Mining", true,
         "Cobbleton/Mining", "No pickaxe '99_Pickaxe'"},
        {"a fight weapon ignores the pickaxe", "3_Pickaxe", "Cobbleton/Fight", false, "Cobbleton/Fight", ""},
    };
    for (const std::string model : {"Sword", "Axe", "Pickaxe 1"})
        eng::Prefabs::Register(model, [](GameObject&) {});
    for (const Case& c : cases) {
        Driver driver;
        DATA& data = driver.Spawn<DATA>("DATA");
        data.playerData.myWeapons.clear();
        if (!c.equipped.empty()) data.playerData.myWeapons.push_back({c.equipped, true, true, true});
        GameObject *right = nullptr, *left = nullptr;
        eng::Animator* animator = nullptr;
        WeaponSystem* weapons = nullptr;
        AttackSystem* attack = nullptr;
        driver.Build([&] {
            GameObject& player = driver.Spawn("Player");
            animator = &GameObject::Create("Model", &player.transform()).AddComponent<eng::Animator>();
            right = &GameObject::Create("RightHand", &player.transform());
            left = &GameObject::Create("LeftHand", &player.transform());
            attack = &player.AddComponent<AttackSystem>();
            weapons = &player.AddComponent<WeaponSystem>();
            weapons->rightHand = right;
            weapons->leftHand = left;
        });
        driver.Step();
        weapons->ChangeWeapon(eng::Resources::Load<WeaponSO>(c.weapon), c.usingPickaxe);
        driver.Step();

        auto expected = eng::Resources::Load<WeaponSO>(c.expected);
        EXPECT_EQ(RES::PlayerData()->weapon, expected) << c.name;
        EXPECT_TRUE(c.log.empty() || driver.LogContains(c.log)) << c.name;
        ASSERT_EQ(right->transform().childCount(), 1) << c.name << ": one holder, the old one is gone";
        const eng::Transform& holder = right->transform().GetChild(0);
        ASSERT_EQ(holder.childCount(), 1) << c.name;
        EXPECT_EQ(holder.GetChild(0).gameObject().name(), expected->weaponPrefab + "(Clone)") << c.name;
        EXPECT_EQ(holder.GetChild(0).localPosition(), expected->weaponPosition) << c.name;
        EXPECT_EQ(left->transform().GetChild(0).childCount(), 0) << c.name << ": this weapon is one-handed";
        EXPECT_EQ(animator->runtimeAnimatorController(),
                  eng::Resources::Load<eng::AnimatorOverrideController>("Animation/Overrides/" +
                                                                        expected->animatorOverride))
            << c.name;
        auto swing = attack->GetAnimationClip("Attack3");
        ASSERT_TRUE(swing) << c.name;
        EXPECT_EQ(swing->name, expected->animatorOverride + "_Attack3")
            << c.name << ": the weapon's own swing";
    }
}

TEST(WeaponSystem, NoWeaponEmptiesTheHandsAndAMissingOverrideKeepsTheAnimation) {
    Driver driver;
    GameObject* hand = nullptr;
    eng::Animator* animator = nullptr;
    WeaponSystem* weapons = nullptr;
    eng::Prefabs::Register("Pickaxe 1", [](GameObject&) {});
    driver.Build([&] {
        GameObject& player = driver.Spawn("Player");
        animator = &GameObject::Create("Model", &player.transform()).AddComponent<eng::Animator>();
        hand = &GameObject::Create("RightHand", &player.transform());
        weapons = &player.AddComponent<WeaponSystem>();
        weapons->rightHand = hand;
    });
    driver.Step();
    auto mining = RES::PlayerData()->weapon;
    auto controller = animator->runtimeAnimatorController();
    ASSERT_TRUE(mining && controller);

    weapons->ChangeWeapon(nullptr, false);
    driver.Step();
    EXPECT_EQ(hand->transform().childCount(), 0);
    EXPECT_EQ(RES::PlayerData()->weapon, mining);

    auto unknown = std::make_shared<WeaponSO>();
    unknown->name = "Stick";
    unknown->animatorOverride = "Stick";
    weapons->ChangeWeapon(unknown, false);
    driver.Step();
    EXPECT_TRUE(driver.LogContains("Weapon 'Stick': no animation override 'Stick'"));
    EXPECT_EQ(animator->runtimeAnimatorController(), controller);
    EXPECT_EQ(RES::PlayerData()->weapon, unknown);
}

TEST(StateHitbox, AGatheringLoopSpawnsOnePickHitboxPerCycle) {
    Driver driver;
    StateHitbox::Register();
    std::vector<float> times;
    std::vector<eng::Ref<GameObject>> copies;
    eng::Prefabs::Register("TestPickHitbox", [&](GameObject& root) {
        GameObject::Create("Box", &root.transform()).AddComponent<Hitbox>();
        times.push_back(eng::Time::time);
        copies.emplace_back(&root);
    });
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("Gather", Clip("Gather", 1, true))
        .behaviours.push_back(eng::Json{{"type", "StateHitbox"}, {"hitboxPrefabs", "TestPickHitbox"}});
    GameObject* worker = nullptr;
    driver.Build([&] {
        worker = &driver.Spawn("Worker");
        GameObject::Create("FirePoint", &worker->transform()).transform().SetLocalPosition({0, 1, 1});
        worker->AddComponent<eng::Animator>().SetRuntimeAnimatorController(controller);
    });

    driver.Advance(1.25f, 0.01f);
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_TRUE(copies[1]);
    EXPECT_EQ(copies[1]->transform().parent(), &worker->transform());
    EXPECT_EQ(copies[1]->transform().position(), Vector3(0, 1, 1));
    const Hitbox* pick = copies[1]->transform().GetChild(0).gameObject().GetComponent<Hitbox>();
    EXPECT_TRUE(pick->isPicker);
    EXPECT_EQ(pick->picker.get(), worker);
    driver.Advance(0.11f, 0.01f);
    EXPECT_FALSE(copies[1]) << "removed after 0.1 s";

    driver.Advance(2.1f, 0.01f);
    ASSERT_EQ(times.size(), 4u);
    const float expected[] = {0.4f, 1.2f, 2.2f, 3.2f};
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.025f) << "hit " << i;
}
