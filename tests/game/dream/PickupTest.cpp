/*
 * Tests what the player walks into between fights: rewards that open after a second nearby, and
 * gates that record a choice and start the next level. A reward takes its kind from the shared
 * player data, fills a ring while the player is near, then grants currency or opens the cards and
 * vanishes. Results are read from that same player data, from the saved record and from the height
 * of the gates. Rewards destroy themselves on opening, so tests that look at one afterwards hold
 * it through eng::Ref, which turns false once the object is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DreamScene.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DATA.h"
#include "game/dream/ExitGate.h"
#include "game/dream/FirstReward.h"
#include "game/dream/LevelManager.h"
#include "game/dream/Reward3D.h"
#include "game/dream/RewardManager.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using Nimbrel::LevelManager;
using Nimbrel::RewardManager;

namespace {

// The 10 coins and 4 gems are the baselines that later checks count from, and playerMap 0 is why
// entering one gate is expected to give map 1.
constexpr const char* kSave =
    R"({"level":3,"currentScene":"MainWithUI","playerWorld":1,"playerMap":0,"currency":{"coin":10,"gem":4}})";
const Vector3 kBeside{1, 0, 0};  // within the pickups' 1.5

LevelManager& Level() {
    return *LevelManager::Instance;
}

Vector3 PlayerAt() {
    return Level().currentPlayer->transform().position();
}

// The one icon shown under "Wrapper"; empty when none is.
std::string ShownIcon(GameObject& owner) {
    // Names of active icons are joined with commas, so two shown at once give something like
    // "Key,Heal", which matches no expected single name.
    std::string shown;
    for (eng::Transform* icon : owner.transform().Find("Wrapper")->children())
        if (icon->gameObject().activeSelf()) shown += (shown.empty() ? "" : ",") + icon->gameObject().name();
    return shown;
}

std::vector<GameObject*> Gates() {
    return GameObject::FindGameObjectsWithTag("ExitGate");
}

// The kind has to be written before Instantiate, because the reward picks its icon as it comes up.
// The returned reference is good only until the reward opens and is destroyed.
Reward3D& RewardBesidePlayer(RewardChosen kind) {
    DATA::d->playerData.rewardChosen = kind;
    return *eng::Instantiate("Reward3D", PlayerAt() + kBeside)->GetComponent<Reward3D>();
}

// Calls the trigger handler directly instead of walking the player in, so the entry takes effect
// at once, without a physics step.
void EnterGate(GameObject& gate) {
    gate.GetComponent<ExitGate>()->OnTriggerEnter(*Level().currentPlayer->GetComponent<eng::Collider>());
}

}  // namespace

TEST(Pickups, AKeysRewardGrantsOneGemAfterASecondBesideIt) {
    // Map 2 stands for an ordinary map, where the gates end at height 0. On map 0 the same reward
    // leaves them sunk.
    for (int map : {2, 0}) {
        SCOPED_TRACE("map " + std::to_string(map));
        Driver driver;
        StartScene(driver, kSave, "LevelScene");
        Level().currentMapCount = map;
        const eng::Ref<Reward3D> reward = &RewardBesidePlayer(RewardChosen::keys);
        EXPECT_EQ(ShownIcon(reward->gameObject()), "Key");
        driver.Advance(0.9f);
        ASSERT_TRUE(reward);
        EXPECT_TRUE(reward->groupLoading->activeSelf()) << "the ring shows while the player is near";
        // 0.9 + 0.2 = 1.1 seconds, just past the one second the ring needs.
        driver.Advance(0.2f);
        EXPECT_FALSE(reward) << "opened and gone";
        EXPECT_EQ(DATA::d->playerData.currency.gem, 5);
        EXPECT_EQ(SavedRecord()["currency"]["gem"], 5);
        // Either of the two coin clips may play, so the counts are summed and exactly one play is
        // expected.
        EXPECT_EQ(Plays("SFX/Clips/coin_1") + Plays("SFX/Clips/coin_2"), 1);
        // Gives the gates time to finish moving before their height is read.
        driver.Advance(2.1f);
        for (GameObject* gate : Gates())
            EXPECT_FLOAT_EQ(gate->transform().localPosition().y, map == 0 ? LevelManager::kSunkGateHeight : 0)
                << gate->name();
    }
}

TEST(Pickups, SteppingAwayEmptiesTheRingAndAPauseFreezesIt) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    const eng::Ref<Reward3D> reward = &RewardBesidePlayer(RewardChosen::goldSoul);
    driver.Advance(0.9f);
    // 4 units is well outside the pickup's 1.5, so a single frame has to empty the ring and hide
    // it.
    reward->transform().SetPosition(PlayerAt() + Vector3(4, 0, 0));
    driver.Step();
    EXPECT_FLOAT_EQ(reward->cooldown->fillAmount, 0);
    EXPECT_FALSE(reward->groupLoading->activeSelf());
    reward->transform().SetPosition(PlayerAt() + kBeside);
    driver.Advance(0.9f);
    // Had the ring kept its first 0.9, the total would be 1.8 and the reward would already be
    // gone.
    ASSERT_TRUE(reward) << "the fill started again from 0";
    ASSERT_TRUE(driver.PressButton("Canvas/Pause/BtnPause"));
    const float filled = reward->cooldown->fillAmount;
    driver.Advance(2);
    ASSERT_TRUE(reward) << "a paused level fills no ring";
    EXPECT_FLOAT_EQ(reward->cooldown->fillAmount, filled);
    ASSERT_TRUE(driver.PressButton("Canvas/Pause/Panel/Box/BtnResume"));
    // The fill kept through the pause counts: 0.9 + 0.2 passes one second. Starting over would
    // leave the reward unopened.
    driver.Advance(0.2f);
    EXPECT_FALSE(reward);
    EXPECT_EQ(DATA::d->playerData.currency.goldSoul, 1);
}

TEST(Pickups, ABossDropShowsDarknessAndGrantsNothing) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    Level().currentMapCount = 1;
    Reward3D& reward = RewardBesidePlayer(RewardChosen::darkness);
    reward.isDropBoss = true;
    // The flag was set after the reward had come up, so it is switched off and on to make it
    // choose its icon again as a boss drop.
    reward.gameObject().SetActive(false);
    reward.gameObject().SetActive(true);
    EXPECT_EQ(ShownIcon(reward.gameObject()), "Darkness");
    driver.Advance(1.1f);
    EXPECT_EQ(DATA::d->playerData.currency.coin, 10);
    driver.Advance(2.1f);
    for (GameObject* gate : Gates()) EXPECT_FLOAT_EQ(gate->transform().localPosition().y, 0) << gate->name();
}

TEST(Pickups, AKindOutsideTheNamedOnesShowsNothingGrantsNothingAndOpensNoCards) {
    // Covers the named "none" and a number with no name, as a damaged or newer save could hold.
    // The reward is still used up and the gates still rise, so the run can go on.
    for (const auto kind : {RewardChosen::none, static_cast<RewardChosen>(42)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Driver driver;
        StartScene(driver, kSave, "LevelScene");
        Level().currentMapCount = 1;
        const eng::Ref<Reward3D> reward = &RewardBesidePlayer(kind);
        EXPECT_EQ(ShownIcon(reward->gameObject()), "");
        driver.Advance(1.1f);
        EXPECT_FALSE(reward);
        EXPECT_FALSE(RewardManager::instance->IsOpen());
        EXPECT_EQ(DATA::d->playerData.currency.coin, 10);
        EXPECT_EQ(DATA::d->playerData.currency.gem, 4);
        driver.Advance(2.1f);
        for (GameObject* gate : Gates())
            EXPECT_FLOAT_EQ(gate->transform().localPosition().y, 0) << "the way on";
    }
}

TEST(Pickups, ASkillRewardOpensTheCardsOfItsKind) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    RewardBesidePlayer(RewardChosen::joy);
    driver.Advance(1.1f);
    ASSERT_TRUE(RewardManager::instance->IsOpen());
    EXPECT_EQ(RewardManager::instance->txtTitle->text, "Joy");
    // Open cards stop play until one is chosen.
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 0);
}

TEST(Pickups, GatesShowTheirOfferAndRecordTheChoice) {
    struct Case {
        const char* id;
        const char* icon;
        const char* skill;  // empty: none loaded
        bool chooseSkill;
        RewardChosen kind;
    };
    // Each id is a word with a number behind it, and the word alone decides the icon, the skill
    // and the recorded kind. The last row has a word that matches nothing.
    const Case kCases[] = {
        {"heart2", "Heal", "", false, RewardChosen::heart},
        {"Joy5", "JoySkill", "Joy", true, RewardChosen::joy},
        {"Calm7", "CalmSkill", "Calm", true, RewardChosen::calm},
        {"darkness0", "Darkness", "", false, RewardChosen::darkness},
        {"Nothing3", "", "", false, RewardChosen::none},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        Driver driver;
        StartScene(driver, kSave, "LevelScene");
        LevelManager& level = Level();
        GameObject& gate = *Gates().front();
        auto& exit = *gate.GetComponent<ExitGate>();
        // Taken before Refresh, because an unknown word is expected to leave these icons as they
        // were.
        const std::string before = ShownIcon(gate);
        // Cleared so that a skill loaded when the scene started can't pass for one loaded by this
        // Refresh.
        exit.skill = nullptr;
        // Both lists hold just this id, so the gate offers it whichever of the two it draws from.
        level.listCurrentSkill = {c.id};
        level.listCurrentReward = {c.id};
        level.lastGateId.clear();
        exit.Refresh();
        EXPECT_EQ(exit.id, c.id);
        EXPECT_EQ(ShownIcon(gate), *c.icon ? c.icon : before) << "no word of the table keeps the icons";
        EXPECT_EQ(exit.skill ? exit.skill->nama : "", c.skill);
        EnterGate(gate);
        EXPECT_EQ(level.chooseSkill, c.chooseSkill);
        // A skill choice is remembered in lastSkill and any other in lastReward: "Joy5" goes to
        // the first, "heart2" to the second.
        EXPECT_EQ(c.chooseSkill ? level.lastSkill : level.lastReward, c.id);
        EXPECT_EQ(SavedRecord()["rewardChosen"], static_cast<int>(c.kind));
        EXPECT_EQ(level.currentMapCount, 1);
        driver.Step();
        EXPECT_EQ(Plays("SFX/Clips/go_gate"), 1);
    }
}

TEST(Pickups, TwoGatesTouchedInOneFrameStartOneLevel) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    const auto gates = Gates();
    // An assert, because the next lines index the first two gates.
    ASSERT_GE(gates.size(), 2u);
    EnterGate(*gates[0]);
    EnterGate(*gates[1]);
    // No frame runs between the two entries, so the second has to be ignored on the spot,
    // otherwise the count would be 2.
    EXPECT_EQ(Level().currentMapCount, 1);
    EXPECT_EQ(Level().currentWave, 1);
    driver.Step();
    // Checked again after a frame, in case the second entry was only put off.
    EXPECT_EQ(Level().currentMapCount, 1);
}

TEST(Pickups, TheFirstRewardOffersASkillOnceARun) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    LevelManager& level = Level();
    auto* reward =
        eng::Instantiate("Reward/FirstReward", PlayerAt() + kBeside)->GetComponent<Nimbrel::FirstReward>();
    // Copied, because the reward is gone by the time the id is looked up in the skill list.
    const std::string id = reward->id;
    EXPECT_EQ(level.lastSkill, id);
    EXPECT_TRUE(driver.LogContains("FirstReward requesting NextSkill"));
    ASSERT_TRUE(reward->skill);
    EXPECT_NE(id.find(reward->skill->nama), std::string::npos);
    driver.Advance(1.1f);
    EXPECT_TRUE(RewardManager::instance->IsOpen());
    EXPECT_EQ(std::ranges::count(level.listSkill, id), 0) << "not offered again in this run";
    // The size is pinned as well, so removing more than the one offered id would show.
    EXPECT_EQ(level.listSkill.size(), 44u);
}

TEST(Pickups, AFirstRewardWithoutASkillIsDestroyedUnopened) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    // The only offer left names no skill, so the reward comes up with nothing to give.
    Level().listCurrentSkill = {"Nothing0"};
    auto* object = eng::Instantiate("Reward/FirstReward", PlayerAt() + kBeside);
    // The raw pointer is used only before time advances, and this Ref tells afterwards whether the
    // object still exists.
    const eng::Ref<GameObject> reward = object;
    EXPECT_EQ(ShownIcon(*object), "");
    driver.Advance(1.1f);
    EXPECT_FALSE(reward);
    EXPECT_FALSE(RewardManager::instance->IsOpen());
    EXPECT_TRUE(
        driver.LogContains("FirstReward: offer 'Nothing0' has no skill definition; removed unopened"));
}
