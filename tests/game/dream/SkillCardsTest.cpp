/*
 * Plays the reward cards in a running LevelScene: a test starts the scene from a small save, opens
 * a skill through InitRewardSkill, advances the driver's time and presses buttons by their path.
 * Results are read from the scene's objects, the count of sounds played, the saved record and the
 * live player data. The order matters, since the manager exists once the scene has started and the
 * first card comes in on a step after the call. Game time stands still while the cards are open,
 * yet the deal goes on as the driver advances.
 */
#include <gtest/gtest.h>

#include <string>

#include "DreamScene.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/RES.h"
#include "game/combat/Shield.h"
#include "game/config/SkillSO.h"
#include "game/core/DATA.h"
#include "game/dream/RewardManager.h"

using eng::testing::Driver;
using Nimbrel::RewardManager;

namespace {

// Holds one option of Anger at level 2, so a test can tell a level-up of an owned option from a
// first pick of a new one.
constexpr const char* kSave = R"({"level":3,"playerMap":0,"mySkills":[
    {"IDGroup":"Anger","ID":"Critical Damage","level":2}]})";

// Needs a started scene, because the instance is dereferenced without a check.
RewardManager& Cards() {
    return *RewardManager::instance;
}

// The slash is added when a child is given: Card(2) is "Canvas/Cards/Card 2", and Card(2, "Group")
// is "Canvas/Cards/Card 2/Group".
std::string Card(int n, const char* child = "") {
    return "Canvas/Cards/Card " + std::to_string(n) + (*child ? "/" : "") + child;
}

std::string TextAt(Driver& driver, const std::string& path) {
    return driver.Find(path)->GetComponent<eng::Text>()->text;
}

eng::RectTransform& Group(Driver& driver, int n) {
    return *driver.Find(Card(n, "Group"))->GetComponent<eng::RectTransform>();
}

std::shared_ptr<SkillSO> Skill(const char* name) {
    return eng::Resources::Load<SkillSO>(std::string("Skill/") + name);
}

}  // namespace

TEST(SkillCards, ThreeOptionsSlideInOnFourCards200MsApart) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    Cards().InitRewardSkill(Skill("Anger"));
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 0);
    EXPECT_FALSE(driver.Find("Canvas/Cards/BtnChoose")->activeSelf());
    // The cards arrive at about 0, 0.2 and 0.4 s. The checks fall after the first step and then
    // near 0.1, 0.25 and 0.45 s, to each side of an arrival, so a wrong gap changes one of the
    // counts.
    driver.Step();
    EXPECT_EQ(Plays("SFX/Clips/open_card"), 1);
    driver.Advance(0.1f);
    EXPECT_EQ(Plays("SFX/Clips/open_card"), 1);
    driver.Advance(0.15f);
    EXPECT_EQ(Plays("SFX/Clips/open_card"), 2);
    driver.Advance(0.2f);
    EXPECT_EQ(Plays("SFX/Clips/open_card"), 3);
    driver.Advance(1);
    EXPECT_EQ(Plays("SFX/Clips/open_card"), 3);
    EXPECT_EQ(TextAt(driver, "Canvas/Cards/txtTitle"), "Anger");
    const char* titles[] = {"Critical Rate", "Critical Damage", "Berserk"};
    // Critical Damage is saved at level 2, so its card shows the step to 3. The other two are not
    // in the save and are offered at level 1.
    const char* levels[] = {"Level 1", "Level 2 -> Level 3", "Level 1"};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(TextAt(driver, Card(n, "Group/txtTitle")), titles[n - 1]);
        EXPECT_EQ(TextAt(driver, Card(n, "Group/txtDesc")), levels[n - 1]);
        EXPECT_FLOAT_EQ(Group(driver, n).anchoredPosition.x, 0);
        EXPECT_FLOAT_EQ(driver.Find(Card(n, "Group"))->transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(Group(driver, n).sizeDelta.y, RewardManager::kRestHeight);
    }
    EXPECT_FLOAT_EQ(Group(driver, 4).anchoredPosition.x, RewardManager::kOffScreenX)
        << "the fourth stays off";
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 0);
}

TEST(SkillCards, SelectingAnotherCardMovesTheSelectionAndChoosingLevelsUp) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    Cards().InitRewardSkill(Skill("Anger"));
    driver.Advance(1);
    ASSERT_TRUE(driver.PressButton(Card(1)));
    // Time for the first card to grow before the second press, so the test covers a selected card
    // shrinking back to its rest height.
    driver.Advance(0.3f);
    ASSERT_TRUE(driver.PressButton(Card(2)));
    driver.Advance(0.3f);
    EXPECT_FLOAT_EQ(Group(driver, 1).sizeDelta.y, RewardManager::kRestHeight);
    EXPECT_FLOAT_EQ(Group(driver, 2).sizeDelta.y, RewardManager::kSelectedHeight);
    EXPECT_FALSE(driver.Find(Card(1, "Group/Selected"))->activeSelf());
    EXPECT_TRUE(driver.Find(Card(2, "Group/Selected"))->activeSelf());
    EXPECT_TRUE(driver.Find("Canvas/Cards/BtnChoose")->activeSelf());
    ASSERT_TRUE(driver.PressButton("Canvas/Cards/BtnChoose"));
    driver.Step();
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
    EXPECT_FALSE(Cards().IsOpen());
    EXPECT_FALSE(driver.Find("Canvas/Cards/BtnChoose")->activeSelf());
    const eng::Json skills = SavedRecord()["mySkills"];
    // Still one entry: choosing an owned option raises its level from 2 to 3 in place and adds no
    // second record.
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]["ID"], "Critical Damage");
    EXPECT_EQ(skills[0]["level"], 3);
    EXPECT_EQ(Plays("SFX/Clips/choose_skill"), 1);
}

// Joy has nothing in the save, so the pick is appended behind the Anger entry and is found at
// index 1.
TEST(SkillCards, ANewPickIsStoredAtLevelOneUnderItsSkill) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    Cards().InitRewardSkill(Skill("Joy"));
    driver.Advance(1);
    ASSERT_TRUE(driver.PressButton(Card(3)));
    ASSERT_TRUE(driver.PressButton("Canvas/Cards/BtnChoose"));
    const eng::Json skills = SavedRecord()["mySkills"];
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[1]["IDGroup"], "Joy");
    EXPECT_EQ(skills[1]["ID"], "Swift Dash");
    EXPECT_EQ(skills[1]["level"], 1);
}

TEST(SkillCards, ChoosingShieldRaisesTheBubble) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    auto sheet = RES::PlayerData();
    // The test needs a start without charges, or the count of 1 further down would prove nothing.
    ASSERT_EQ(sheet->currentShieldCount, 0);
    Cards().InitRewardSkill(Skill("Calm"));
    driver.Advance(1);
    // Makes sure the second card really is Shield before it is pressed; another order of options
    // would otherwise fail in a confusing way later.
    ASSERT_EQ(TextAt(driver, Card(2, "Group/txtTitle")), "Shield");
    ASSERT_TRUE(driver.PressButton(Card(2)));
    ASSERT_TRUE(driver.PressButton("Canvas/Cards/BtnChoose"));
    EXPECT_EQ(sheet->maxShieldCount, 1) << "one level of Shield is one charge";
    EXPECT_EQ(sheet->currentShieldCount, 1);
    EXPECT_TRUE(Shield::instance->shield);
}

TEST(SkillCards, ChoosingBeforeEveryCardArrivesEndsTheDeal) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    Cards().InitRewardSkill(Skill("Anger"));
    // One step brings in the first card alone, leaving two still to be dealt when the choice is
    // made.
    driver.Step();
    ASSERT_TRUE(driver.PressButton(Card(1)));
    ASSERT_TRUE(driver.PressButton("Canvas/Cards/BtnChoose"));
    // Long enough for the cards due at 0.2 and 0.4 s. The sound count stays at 1 and card 2 stays
    // off screen, so closing has stopped the rest of the deal.
    driver.Advance(1);
    EXPECT_EQ(Plays("SFX/Clips/open_card"), 1);
    EXPECT_FLOAT_EQ(Group(driver, 2).anchoredPosition.x, RewardManager::kOffScreenX);
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
    // Card 1 is Critical Rate, which the save lacks, so it joins Critical Damage as a second
    // entry.
    EXPECT_EQ(SavedRecord()["mySkills"].size(), 2u);
}

TEST(SkillCards, ASecondOpenReplacesTheFirstDeal) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    Cards().InitRewardSkill(Skill("Anger"));
    // At 0.25 s two cards of the first deal are in and its third is due at 0.4 s. If that deal
    // kept running beside the new one, the total would be 6 sounds and not 2 + 3.
    driver.Advance(0.25f);
    Cards().InitRewardSkill(Skill("Joy"));
    driver.Advance(1);
    EXPECT_EQ(Plays("SFX/Clips/open_card"), 2 + 3);
    const char* titles[] = {"Attack Speed", "Movement Speed", "Swift Dash"};
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(TextAt(driver, Card(n, "Group/txtTitle")), titles[n - 1]);
    EXPECT_EQ(TextAt(driver, "Canvas/Cards/txtTitle"), "Joy");
    for (int n = 1; n <= 3; ++n) EXPECT_FLOAT_EQ(Group(driver, n).anchoredPosition.x, 0);
}
