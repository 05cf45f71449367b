/*
 * Checks how HealthSystem settles hits, death, respawn, healing and regeneration, and how Shield
 * charges absorb hits first. Each test case runs in its own Driver, and most take an owner from
 * MakeOwner at 100 of 100, adjust its fields, call a method and compare health, bar, floating
 * texts, sounds or coins. The player's sheet and the input channel come from RES and the camp
 * radius from statics, so tests reach them without going through the owner. Effects that take time
 * are checked just before and just after they are due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SoundPlayer.h"
#include "engine/assets/Json.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Files.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/FloatingText.h"
#include "engine/render/FloatingTextFeedback.h"
#include "engine/render/HealthBar.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/BaseCampRadius.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/combat/Shield.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/core/SoundEffect.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using TolvaneEngine::TolvaneMover;

namespace {

constexpr int kMax = 100;
// About 70 units from the origin, beyond the camp radii used here, so regeneration can't disturb
// the health numbers of owners left at this default.
const Vector3 kFarFromCamp{50, 0, 50};

// Each feedback stands at its own height, so a shown text tells which feedback showed it.
const std::map<std::string, float> kFeedbackHeights = {
    {"NormalAttack", 1}, {"Lifesteal", 2}, {"EvasionText", 3}, {"CritText", 4}};

// Tests name just the options that differ; left alone, these give an enemy with feedbacks but
// without a mover or a body.
struct OwnerOptions {
    std::string tag = "Enemy";
    std::string name = "Owner";
    Vector3 position = kFarFromCamp;
    bool withMover = false;
    bool withFeedbacks = true;
    bool withBody = false;
};

// An owner with a health bar and the four feedbacks, started, at 100 of 100.
HealthSystem& MakeOwner(Driver& driver, const OwnerOptions& options = {}) {
    HealthSystem* health = nullptr;
    driver.Build([&] {
        GameObject& owner = driver.Spawn(options.name, options.position);
        owner.SetTag(options.tag);
        health = &owner.AddComponent<HealthSystem>();
        // Keeps the owner in the scene after a killing hit, so its fields can still be read. The
        // test of delayed removal switches this back on.
        health->destroyOnDeath = false;
        owner.AddComponent<eng::HealthBar>();
        if (options.withMover) owner.AddComponent<TolvaneMover>();
        if (options.withBody) {
            owner.AddComponent<eng::SphereCollider>();
            // There is no ground in these scenes, so gravity would pull the owner away from the
            // position being checked.
            owner.AddComponent<eng::Rigidbody>().useGravity = false;
        }
        // Leaves only the build function; the first step and the health setup below still run.
        if (!options.withFeedbacks) return;
        GameObject& feedbacks = GameObject::Create("DamageFeedback", &owner.transform());
        for (const auto& [name, height] : kFeedbackHeights) {
            GameObject& child = GameObject::Create(name, &feedbacks.transform());
            child.transform().SetLocalPosition({0, height, 0});
            child.AddComponent<eng::FloatingTextFeedback>();
        }
    });
    driver.Step();
    // Set after the first step, so nothing done at start-up can replace these values. The bar is
    // then refreshed by hand to match.
    health->health = health->maxHealth = kMax;
    health->UpdateSlider();
    return *health;
}

// "Feedback: text" for every floating text on screen.
std::vector<std::string> Shown(const HealthSystem& owner) {
    std::vector<std::string> shown;
    for (const eng::FloatingText* text : eng::FindObjectsOfType<eng::FloatingText>()) {
        // A text doesn't say which feedback made it, so its height above the owner is looked up
        // instead: 3 units up means EvasionText. A text more than about 0.01 away from all four
        // heights is left out without notice.
        float height = text->transform().position().y - owner.transform().position().y;
        for (const auto& [name, feedbackHeight] : kFeedbackHeights)
            if (std::abs(height - feedbackHeight) < 0.01f) shown.push_back(name + ": " + text->text);
    }
    return shown;
}

// Gives the empty list a name, so a case that expects no floating text says so plainly.
std::vector<std::string> None() {
    return {};
}

// A started sound player with a few sources, so played effects reach the audio log.
void MakeSoundPlayer(Driver& driver) {
    driver.Build([&] { SpawnSoundPlayer(driver); });
    driver.Step();
}

// The record and the dream HUD that pays rewards into it.
DATA& MakeRewardHud(Driver& driver) {
    DATA& data = driver.Spawn<DATA>("DATA");
    driver.Spawn<CurrencyUI>("CurrencyUI");
    driver.Step();
    return data;
}

// A missing save counts as 0 here, so a case that pays nothing passes whether or not a save was
// written.
int SavedCoins() {
    const auto saved = eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
    return saved.contains("currency") ? saved["currency"].value("coin", 0) : 0;
}

// An effect may hold several clips, and a play of any one of them counts as a play of the effect.
long PlaysOf(const std::string& soundPath) {
    const auto& clips = eng::Resources::Load<SoundEffect>(soundPath)->clips;
    return std::ranges::count_if(eng::AudioLog::plays(), [&](const eng::AudioLog::Play& play) {
        return std::ranges::find(clips, play.clip) != clips.end();
    });
}

}  // namespace

TEST(HealthSystem, ResolvesEachHitByTheOwnersModifiers) {
    // The defaults are neutral, so a case states only what matters to it. The expected loss is
    // counted from 100, and chargesLeft is what must remain on the sheet afterwards.
    struct Case {
        const char* name;
        std::string tag;
        int damage;
        bool crit = false;
        bool first = false;
        float evasion = 0;
        float reduction = 0;
        float rageMastery = 0;
        int shieldCharges = 0;
        bool dashing = false;
        bool invincibleDash = false;
        int lost = 0;
        std::vector<std::string> shown;
        int chargesLeft = 0;
    };
    // Reduction drops the fraction of what it removes: 10 * 0.25 = 2.5 removes 2 and leaves 8, and
    // 11 * 0.25 = 2.75 also removes 2 and leaves 9. The bonus for a critical first hit rounds
    // halves to even: 2.5 adds 2 for 12, while 14 * 0.25 = 3.5 adds 4 for 18. With both, reduction
    // goes first: 10 becomes 8, then 8 * 0.25 = 2 brings it back to 10. A quarter is exact in
    // binary, so these halves are true ties.
    const Case cases[] = {
        {.name = "dash with invincibility",
         .tag = "Player",
         .damage = 10,
         .dashing = true,
         .invincibleDash = true,
         .lost = 0,
         .shown = None()},
        {.name = "dash without invincibility",
         .tag = "Player",
         .damage = 10,
         .dashing = true,
         .lost = 10,
         .shown = {"NormalAttack: 10"}},
        {.name = "shield takes a lethal hit",
         .tag = "Player",
         .damage = 500,
         .shieldCharges = 2,
         .lost = 0,
         .shown = None(),
         .chargesLeft = 1},
        {.name = "shield before evasion",
         .tag = "Player",
         .damage = 10,
         .evasion = 1,
         .shieldCharges = 1,
         .lost = 0,
         .shown = None(),
         .chargesLeft = 0},
        {.name = "evasion on the player",
         .tag = "Player",
         .damage = 10,
         .evasion = 1,
         .lost = 0,
         .shown = {"EvasionText: Miss!"}},
        {.name = "enemies never evade",
         .tag = "Enemy",
         .damage = 10,
         .evasion = 1,
         .lost = 10,
         .shown = {"NormalAttack: 10"}},
        {.name = "reduction truncates 2.5",
         .tag = "Player",
         .damage = 10,
         .reduction = 0.25f,
         .lost = 8,
         .shown = {"NormalAttack: 8"}},
        {.name = "reduction truncates 2.75",
         .tag = "Player",
         .damage = 11,
         .reduction = 0.25f,
         .lost = 9,
         .shown = {"NormalAttack: 9"}},
        {.name = "enemies take no reduction",
         .tag = "Enemy",
         .damage = 10,
         .reduction = 0.25f,
         .lost = 10,
         .shown = {"NormalAttack: 10"}},
        {.name = "critical first hit, 2.5 rounds to 2",
         .tag = "Enemy",
         .damage = 10,
         .crit = true,
         .first = true,
         .rageMastery = 0.25f,
         .lost = 12,
         .shown = {"CritText: 12!"}},
        {.name = "critical first hit, 3.5 rounds to 4",
         .tag = "Enemy",
         .damage = 14,
         .crit = true,
         .first = true,
         .rageMastery = 0.25f,
         .lost = 18,
         .shown = {"CritText: 18!"}},
        {.name = "critical later hit",
         .tag = "Enemy",
         .damage = 10,
         .crit = true,
         .rageMastery = 0.25f,
         .lost = 10,
         .shown = {"CritText: 10!"}},
        {.name = "first hit that is not critical",
         .tag = "Enemy",
         .damage = 10,
         .first = true,
         .rageMastery = 0.25f,
         .lost = 10,
         .shown = {"NormalAttack: 10"}},
        {.name = "reduction before the critical bonus",
         .tag = "Player",
         .damage = 10,
         .crit = true,
         .first = true,
         .reduction = 0.25f,
         .rageMastery = 0.25f,
         .lost = 10,
         .shown = {"CritText: 10!"}},
    };
    for (const Case& c : cases) {
        Driver driver;
        auto sheet = RES::PlayerData();
        HealthSystem& owner = MakeOwner(driver, {.tag = c.tag, .withMover = c.dashing});
        // Enemies get the sheet too, so the cases where they neither evade nor reduce depend on
        // their tag and not on an absent sheet.
        owner.playerData = sheet;
        sheet->evasion = c.evasion;
        sheet->damageReduction = c.reduction;
        sheet->rageMastery = c.rageMastery;
        sheet->currentShieldCount = c.shieldCharges;
        owner.invincibleDash = c.invincibleDash;
        if (c.dashing) owner.GetComponent<TolvaneMover>()->isDashing = true;

        // No frame passes between the hit and the checks, so health, bar, texts and charges must
        // all be up to date when TakeDamage returns.
        bool killed = owner.TakeDamage(c.damage, c.crit, c.first);

        EXPECT_FALSE(killed) << c.name;
        EXPECT_EQ(owner.health, kMax - c.lost) << c.name;
        EXPECT_EQ(owner.healthBar->value, static_cast<float>(owner.health)) << c.name;
        EXPECT_EQ(Shown(owner), c.shown) << c.name;
        EXPECT_EQ(sheet->currentShieldCount, c.chargesLeft) << c.name;
    }
}

// The reduction acts as if held between 0 and 1. Taken as it stands, -0.5 would turn a hit of 10
// into 15 and leave 85, and 1.5 would turn it into a gain of 5.
TEST(HealthSystem, DamageReductionRemovesNoneToAllOfAHit) {
    struct Case {
        float reduction;
        int health;
    } cases[] = {
        {-0.5f, 90},                                     // never adds to the hit
        {0, 90},     {0.5f, 95}, {1, 100}, {1.5f, 100},  // never heals
    };
    for (const Case& c : cases) {
        Driver driver;
        auto sheet = RES::PlayerData();
        HealthSystem& player = MakeOwner(driver, {.tag = "Player"});
        // Without this a chance miss could leave the health untouched and hide the effect of the
        // reduction.
        sheet->evasion = 0;
        sheet->damageReduction = c.reduction;
        player.health = 100;

        EXPECT_FALSE(player.TakeDamage(10)) << "reduction " << c.reduction;
        EXPECT_EQ(player.health, c.health) << "reduction " << c.reduction;
    }
}

TEST(HealthSystem, ALethalHitKillsAndTheDeadTakeNoMoreHits) {
    Driver driver;
    // The name and the default Enemy tag together make this death pay a reward, so the test can
    // also tell whether it is paid twice.
    HealthSystem& enemy = MakeOwner(driver, {.name = "Boss"});
    MakeSoundPlayer(driver);
    DATA& data = MakeRewardHud(driver);
    int deaths = 0;
    enemy.SetListenerOnDie([&] { ++deaths; });

    EXPECT_FALSE(enemy.TakeDamage(99));
    EXPECT_TRUE(enemy.TakeDamage(5));
    // Health isn't stopped at zero: 100 - 99 - 5 = -4. Only the hit that kills returns true.
    EXPECT_EQ(enemy.health, -4);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(enemy.TakeDamage(10, true, true)) << "hit after death " << i;
    // A few frames pass before counting, so a second death call, sound or payment that came late
    // would still be caught.
    driver.Step(3);

    EXPECT_EQ(enemy.health, -4);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_EQ(PlaysOf("SFX/TakeCurrency"), 1) << "the boss's reward sound plays once";
    EXPECT_EQ(data.playerData.currency.coin, 12) << "the boss's reward is paid once";
}

// The reward needs the Enemy tag and the exact name Boss, so a copy named by Instantiate with
// (Clone) at its end pays nothing. The sound doesn't depend on the HUD but the coins do, hence the
// separate columns for plays and coins.
TEST(HealthSystem, OnlyABossNamedBossPaysTheReward) {
    struct Case {
        std::string tag, name;
        bool withHud;
        long plays;
        int coins;
    } cases[] = {
        {"Enemy", "Boss", true, 1, 12},
        {"Enemy", "Boss(Clone)", true, 0, 0},
        {"Soldier", "Boss", true, 0, 0},
        {"Enemy", "Boss", false, 1, 0},  // without the dream HUD only the sound
    };
    for (const auto& c : cases) {
        Driver driver;
        MakeSoundPlayer(driver);
        DATA& data = driver.Spawn<DATA>("DATA");
        if (c.withHud) driver.Spawn<CurrencyUI>("CurrencyUI");
        HealthSystem& owner = MakeOwner(driver, {.tag = c.tag, .name = c.name});
        // A hit of exactly the full health brings it to 0, which already counts as dead.
        owner.TakeDamage(kMax);
        driver.Step(3);
        const std::string name = c.tag + " " + c.name + (c.withHud ? "" : " without the HUD");
        EXPECT_EQ(PlaysOf("SFX/TakeCurrency"), c.plays) << name;
        EXPECT_EQ(data.playerData.currency.coin, c.coins) << name;
        EXPECT_EQ(SavedCoins(), c.coins) << name << " is saved";
    }
}

TEST(HealthSystem, DeathStopsThePlayerAndHandsItsBodyToTheScene) {
    Driver driver;
    HealthSystem& player = MakeOwner(driver, {.tag = "Player", .withMover = true, .withBody = true});
    auto channel = RES::InputChannel();
    // Switched on first, so finding it off afterwards shows that the death did it.
    channel->IsActive = true;
    // Starts empty to tell a stick that was reset to zero from one that was never updated.
    std::optional<eng::Vector2> lastStick;
    channel->JoystickUpdate += [&](eng::Vector2 stick) { lastStick = stick; };
    auto* mover = player.GetComponent<TolvaneMover>();

    player.TakeDamage(kMax);

    // These checks follow the hit without a step, so the death must stop input, mover and body
    // within TakeDamage itself. Being a trigger and kinematic, the body neither blocks others nor
    // is moved by forces.
    EXPECT_FALSE(channel->IsActive);
    ASSERT_TRUE(lastStick.has_value());
    EXPECT_EQ(*lastStick, eng::Vector2(0));
    EXPECT_FALSE(mover->canMove);
    EXPECT_FALSE(mover->enabled());
    EXPECT_TRUE(player.GetComponent<eng::SphereCollider>()->isTrigger);
    EXPECT_TRUE(player.GetComponent<eng::Rigidbody>()->isKinematic);
}

TEST(HealthSystem, ARemovedOwnerGoesAfterItsDelay) {
    Driver driver;
    HealthSystem& enemy = MakeOwner(driver);
    enemy.destroyOnDeath = true;
    enemy.destroyDelay = 1;
    // The owner is about to be destroyed, so the checks go through this Ref and leave the plain
    // reference alone.
    eng::Ref<GameObject> object = enemy.gameObject();

    enemy.TakeDamage(kMax);
    // The checks at 0.9 s and 1.1 s lie on either side of the one-second delay.
    driver.Advance(0.9f);
    EXPECT_TRUE(object) << "still there before the delay";
    driver.Advance(0.2f);
    EXPECT_FALSE(object);
}

TEST(HealthSystem, RespawnReturnsThePlayerHomeAndTheMoverAfterOneSecondOfRealTime) {
    Driver driver;
    HealthSystem& player = MakeOwner(driver, {.tag = "Player", .withMover = true, .withBody = true});
    auto* mover = player.GetComponent<TolvaneMover>();
    auto channel = RES::InputChannel();
    player.TakeDamage(kMax);
    // Moves the body off its place, so the return to (0, 0, -2) can't pass by accident.
    player.transform().SetPosition({7, 0, 7});
    eng::Time::timeScale = 0;  // the wait is real time: a paused game still respawns

    player.Respawn();

    EXPECT_EQ(player.health, kMax);
    EXPECT_EQ(player.healthBar->value, static_cast<float>(kMax));
    // Respawn restores health, position, body and canMove at once. The mover itself and the input
    // channel stay off until the second has passed, so the two flags change at different times.
    EXPECT_TRUE(mover->canMove);
    EXPECT_EQ(player.transform().position(), Vector3(0, 0, -2));
    EXPECT_FALSE(player.GetComponent<eng::SphereCollider>()->isTrigger);
    EXPECT_FALSE(player.GetComponent<eng::Rigidbody>()->isKinematic);
    driver.Advance(0.95f);
    EXPECT_FALSE(mover->enabled()) << "the mover waits for the second to pass";
    EXPECT_FALSE(channel->IsActive);
    // Full health doesn't mean alive yet: until the wait ends a hit returns false and takes
    // nothing.
    EXPECT_FALSE(player.TakeDamage(10)) << "no hits until the respawn ends";
    EXPECT_EQ(player.health, kMax);
    driver.Advance(0.1f);
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(channel->IsActive);
    EXPECT_TRUE(player.IsAlive());
    // The time scale is global, so it has to be put back for later tests. The checks above are all
    // EXPECT, which carries on after a failure, so this line is still reached.
    eng::Time::timeScale = 1;
}

TEST(HealthSystem, OnlyThePlayerIsPlacedAtTheCampOnRespawn) {
    Driver driver;
    // Differs from the camp spot, so an enemy wrongly sent there would be noticed.
    const Vector3 away{5, 0, 5};
    HealthSystem& enemy = MakeOwner(driver, {.position = away, .withBody = true});
    enemy.TakeDamage(kMax);

    enemy.Respawn();
    driver.Advance(1.1f);

    EXPECT_EQ(enemy.transform().position(), away);
    EXPECT_TRUE(enemy.IsAlive());
    EXPECT_EQ(enemy.health, kMax);
}

TEST(HealthSystem, TheDeveloperKeyRespawnsAtOnce) {
    Driver driver;
    HealthSystem& player = MakeOwner(driver, {.tag = "Player", .withMover = true});
    player.TakeDamage(kMax);

    driver.TapKey(eng::KeyCode::L);
    // The key restores health straight away, but being alive and having the mover back are checked
    // only after the usual one-second wait.
    EXPECT_EQ(player.health, kMax);
    driver.Advance(1.1f);
    EXPECT_TRUE(player.IsAlive());
    EXPECT_TRUE(player.GetComponent<TolvaneMover>()->enabled());
}

TEST(HealthSystem, ARespawnCutShortByRemovalDoesNotReturnInput) {
    Driver driver;
    HealthSystem& player = MakeOwner(driver, {.tag = "Player", .withMover = true});
    player.TakeDamage(kMax);
    player.Respawn();

    // Destroys the player during the one-second wait. The channel went off at death, and the 1.5 s
    // that follow would be enough for a leftover wait to switch it on again.
    eng::Object::Destroy(player.gameObject());
    driver.Advance(1.5f);

    EXPECT_FALSE(RES::InputChannel()->IsActive);
}

// The maximum decides whether life steal works, not how much it gives: at 100 nothing happens and
// no text appears, while at 99 a steal of 5 goes up to 104.
TEST(HealthSystem, LifeStealHealsOnlyBelowTheMaximumAndMayPassIt) {
    struct Case {
        int health, steal, after;
        std::vector<std::string> shown;
    } cases[] = {{100, 5, 100, None()}, {99, 5, 104, {"Lifesteal: +5"}}, {40, 3, 43, {"Lifesteal: +3"}}};
    for (const auto& c : cases) {
        Driver driver;
        HealthSystem& owner = MakeOwner(driver);
        owner.health = c.health;

        owner.LifeSteal(c.steal);

        EXPECT_EQ(owner.health, c.after) << "from " << c.health;
        EXPECT_EQ(Shown(owner), c.shown) << "from " << c.health;
    }
}

// Ties go to the even number, so 4.5 heals 4 and 5.5 heals 6. The text shows the health really
// gained: 90 + 20 stops at 100 and shows +10, and a heal at full health still shows +0. Unlike
// life steal, this never passes the maximum.
TEST(HealthSystem, RestoreHealRoundsHalvesToEvenAndStopsAtTheMaximum) {
    struct Case {
        int health;
        float howMuch;
        int after;
        std::string shown;
    } cases[] = {
        {50, 4.5f, 54, "+4"}, {50, 5.5f, 56, "+6"}, {90, 20, 100, "+10"},
        {100, 3, 100, "+0"},  {98, 2, 100, "+2"},
    };
    for (const auto& c : cases) {
        Driver driver;
        HealthSystem& owner = MakeOwner(driver);
        owner.health = c.health;

        owner.RestoreHeal(c.howMuch);

        EXPECT_EQ(owner.health, c.after) << c.health << " + " << c.howMuch;
        EXPECT_EQ(owner.healthBar->value, static_cast<float>(c.after));
        // These heals use the Lifesteal feedback, the same one as life steal.
        EXPECT_EQ(Shown(owner), std::vector<std::string>{"Lifesteal: " + c.shown})
            << c.health << " + " << c.howMuch;
        for (const eng::FloatingText* text : eng::FindObjectsOfType<eng::FloatingText>())
            EXPECT_EQ(text->color, (eng::Color{1, 0, 0, 1})) << "heals show in red";
    }
}

TEST(HealthSystem, RestoreHealthHealsAQuarterWithTheHealSound) {
    Driver driver;
    MakeSoundPlayer(driver);
    HealthSystem& owner = MakeOwner(driver);
    // A maximum of 10 makes a quarter 2.5, a tie that rounds down to the even 2, so 1 becomes 3.
    owner.maxHealth = 10;
    owner.health = 1;

    owner.RestoreHealth();
    driver.Step(3);

    EXPECT_EQ(owner.health, 3) << "2.5 rounds to 2";
    EXPECT_EQ(PlaysOf("SFX/Heal"), 1);
}

TEST(HealthSystem, AMissingFeedbackIsLoggedAndTheHitStillCounts) {
    Driver driver;
    HealthSystem& owner = MakeOwner(driver, {.withFeedbacks = false});

    owner.TakeDamage(10);
    owner.RestoreHeal(4);

    // Both calls take effect without their feedbacks, 100 - 10 + 4 = 94, and each one logs its own
    // line, which gives the count of two below.
    EXPECT_EQ(owner.health, 94);
    EXPECT_EQ(std::ranges::count_if(
                  driver.log(),
                  [](const eng::LogLine& line) { return line.text == "MMf Feedback failed to call"; }),
              2);
}

// The camp's edge belongs to it: at a radius of 6 a player 6 units out heals and one 6.1 units out
// doesn't. Enemies and the dead don't heal even inside.
TEST(HealthSystem, RegeneratesOnlyAliveAtTheCampForThePlayerAndSoldiers) {
    struct Case {
        const char* name;
        std::string tag;
        Vector3 position;
        bool dead = false;
        bool heals;
    } cases[] = {
        {"player at the camp", "Player", {3, 0, 0}, false, true},
        {"player on the camp's edge", "Player", {0, 0, 6}, false, true},
        {"player outside the camp", "Player", {6.1f, 0, 0}, false, false},
        {"soldier at the camp", "Soldier", {1, 0, 1}, false, true},
        {"enemy at the camp", "Enemy", {1, 0, 1}, false, false},
        {"dead player at the camp", "Player", {1, 0, 1}, true, false},
    };
    for (const auto& c : cases) {
        Driver driver;
        BaseCampRadius::sceneValue = 6;
        HealthSystem& owner = MakeOwner(driver, {.tag = c.tag, .position = c.position});
        owner.health = 50;
        if (c.dead) owner.TakeDamage(50);
        // Read after the killing hit, so the dead player is compared with its health of 0 and not
        // with the 50 it had before.
        int before = owner.health;

        // Two seconds hold several half-second ticks, so an owner that should heal has had ample
        // time.
        driver.Advance(2);

        EXPECT_EQ(owner.health > before, c.heals) << c.name;
    }
}

// Five percent of the maximum of 100 is 5 health per tick. The checks at 0.45 s, 0.55 s and 1.05 s
// lie around the ticks at 0.5 s and 1 s, giving 50, 55 and 60.
TEST(HealthSystem, RegenerationTicksEveryHalfSecondByFivePercent) {
    Driver driver;
    BaseCampRadius::sceneValue = 6;
    HealthSystem& player = MakeOwner(driver, {.tag = "Player", .position = {1, 0, 0}});
    player.health = 50;

    driver.Advance(0.45f);
    EXPECT_EQ(player.health, 50) << "the first tick waits for the timer";
    driver.Advance(0.1f);
    EXPECT_EQ(player.health, 55);
    driver.Advance(0.5f);
    EXPECT_EQ(player.health, 60);
}

TEST(HealthSystem, RegenerationFollowsTheBaseCampsProvider) {
    Driver driver;
    // At 15 units the player stands outside the radius of 6 that the other camp tests set, so it
    // can only heal if the provider's 20 is used.
    BaseCampRadius::provider = [] { return 20.0f; };
    HealthSystem& player = MakeOwner(driver, {.tag = "Player", .position = {15, 0, 0}});
    player.health = 50;

    driver.Advance(1);
    // The provider is static and would widen the camp for later tests, so it is cleared before the
    // check.
    BaseCampRadius::provider = nullptr;

    EXPECT_GT(player.health, 50);
}

namespace {

// A shield with a bubble and a shatter on the player.
Shield& MakeShield(Driver& driver, int maxCharges) {
    // Empty prefabs are enough, since the tests look only at whether the objects are active and at
    // the bubble's scale.
    eng::Prefabs::Register("TestBubble", [](GameObject&) {});
    eng::Prefabs::Register("TestShatter", [](GameObject&) {});
    Shield* shield = nullptr;
    driver.Build([&] {
        GameObject& player = driver.Spawn("ShieldPlayer");
        shield = &player.AddComponent<Shield>();
        shield->objectShield = "TestBubble";
        shield->shatter = "TestShatter";
        shield->shieldScale = 2;
    });
    driver.Step();
    // Only the maximum is set here. The current charges are filled by init(), which each test must
    // call before it spends any.
    RES::PlayerData()->maxShieldCount = maxCharges;
    return *shield;
}

}  // namespace

TEST(Shield, InitRaisesTheBubbleOnlyWithCharges) {
    for (int charges : {0, 2}) {
        Driver driver;
        Shield& shield = MakeShield(driver, charges);
        ASSERT_TRUE(shield.curShield);
        // The bubble already exists after the first step but stays hidden until init() finds
        // charges to show.
        EXPECT_FALSE(shield.curShield->activeSelf());
        EXPECT_EQ(shield.curShield->transform().localScale(), Vector3(2, 0.4f, 2));

        shield.init();

        EXPECT_EQ(RES::PlayerData()->currentShieldCount, charges);
        EXPECT_EQ(shield.shield, charges > 0) << charges << " charges";
        EXPECT_EQ(shield.curShield->activeSelf(), charges > 0) << charges << " charges";
    }
}

TEST(Shield, TheLastChargeShattersTheBubbleForASecond) {
    Driver driver;
    Shield& shield = MakeShield(driver, 2);
    shield.init();

    shield.DecreseShield();
    // One of two charges is left, so the bubble stays up and nothing shatters yet.
    EXPECT_TRUE(shield.shield);
    EXPECT_FALSE(shield.curShatter->activeSelf());

    // Spending the last charge swaps the bubble for the shatter in the same call, and the shatter
    // hides itself again about a second later.
    shield.DecreseShield();
    EXPECT_FALSE(shield.shield);
    EXPECT_FALSE(shield.curShield->activeSelf());
    EXPECT_TRUE(shield.curShatter->activeSelf());
    driver.Advance(0.95f);
    EXPECT_TRUE(shield.curShatter->activeSelf());
    driver.Advance(0.1f);
    EXPECT_FALSE(shield.curShatter->activeSelf());
}

TEST(Shield, HitsOnThePlayerSpendTheChargesBeforeHealth) {
    Driver driver;
    Shield& shield = MakeShield(driver, 2);
    shield.init();
    // The shield sits on another object than this owner; the two meet only through the charge
    // count on the shared sheet.
    HealthSystem& player = MakeOwner(driver, {.tag = "Player"});

    // The first two hits use up the two charges and the third takes 10 health, leaving 90. The
    // shield's own flag must also have gone off, although the hits landed on the other object.
    for (int hit = 0; hit < 3; ++hit) player.TakeDamage(10);

    EXPECT_EQ(player.health, kMax - 10);
    EXPECT_EQ(RES::PlayerData()->currentShieldCount, 0);
    EXPECT_FALSE(shield.shield);
}
