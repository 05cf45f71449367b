/*
 * Plays LevelScene through its pause menu, its one revive and its hint arrow by pressing buttons
 * at canvas paths and stepping the engine by hand. Each test builds its own Driver and starts from
 * the same save, so StartScene has to run before any helper that reads the LevelManager instance.
 * Pause, card offer and revive all meet in eng::Time::timeScale, which is why most checks come
 * back to it: 0 while stopped, 0.1 under the revive offer, 1 in play.
 */
#include <gtest/gtest.h>

#include <string>

#include "DreamScene.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/config/SkillSO.h"
#include "game/core/DATA.h"
#include "game/dream/Arrow.h"
#include "game/dream/LastStand.h"
#include "game/dream/LevelManager.h"
#include "game/dream/RewardManager.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using Nimbrel::LevelManager;

namespace {

// The order of mySkills is the order the pause rows are checked in, and the one level 2 entry
// tells a real level label from a constant one.
constexpr const char* kSave = R"({"level":3,"playerMap":0,"mySkills":[
    {"IDGroup":"Anger","ID":"Critical Rate","level":1},
    {"IDGroup":"Calm","ID":"Shield","level":2},
    {"IDGroup":"Lost","ID":"Forgotten","level":1}]})";

LevelManager& Level() {
    return *LevelManager::Instance;
}

// Looked up again on each call, so it follows whichever player the level holds at that moment.
HealthSystem& PlayerHealth() {
    return *Level().currentPlayer->GetComponent<HealthSystem>();
}

// The hit is the current health plus 1000, so it is deadly at any health: 1100 at 100 health, 1050
// at 50. Shield charges can still absorb it, so a caller has to clear them first.
void Fall(Driver& driver) {
    PlayerHealth().TakeDamage(PlayerHealth().health + 1000);
    driver.Step();
}

std::string TextAt(Driver& driver, const std::string& path) {
    return driver.Find(path)->GetComponent<eng::Text>()->text;
}

}  // namespace

TEST(Pause, ListsThePicksInOrderAndStopsPlay) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    for (int open = 0; open < 2; ++open) {  // a second open lists the rows once
        ASSERT_TRUE(driver.PressButton("Canvas/Pause/BtnPause"));
        driver.Step();
        EXPECT_FLOAT_EQ(eng::Time::timeScale, 0);
        EXPECT_FALSE(driver.Find("Canvas/Pause/BtnPause")->activeSelf());
        GameObject* content = driver.Find("Canvas/Pause/Panel/Box/Content");
        // An assert, because the loop below indexes rows 0 to 2. Rows appended on the second open
        // instead of rebuilt would make this 6.
        ASSERT_EQ(content->transform().childCount(), 3);
        const char* titles[] = {"Critical Rate", "Shield", "Forgotten"};
        const char* levels[] = {"Lv. 1", "Lv. 2", "Lv. 1"};
        for (int i = 0; i < 3; ++i) {
            GameObject& row = content->transform().GetChild(i).gameObject();
            EXPECT_EQ(row.transform().Find("Group/txtTitle")->gameObject().GetComponent<eng::Text>()->text,
                      titles[i]);
            EXPECT_EQ(row.transform()
                          .Find("Group/Icon/Image/txtLevel")
                          ->gameObject()
                          .GetComponent<eng::Text>()
                          ->text,
                      levels[i]);
        }
        auto icon = [&](int i) {
            return content->transform()
                .GetChild(i)
                .Find("Group/Icon")
                ->gameObject()
                .GetComponent<eng::Image>()
                ->sprite;
        };
        // The sprite is named "Skill " plus the pick's ID, not its IDGroup.
        EXPECT_EQ(icon(0), "Skill Critical Rate");
        EXPECT_EQ(icon(1), "Skill Shield");
        EXPECT_EQ(icon(2), "") << "a pick without a definition keeps the row's icon";
        // Game time has to stand still over a whole advanced second, which shows that the zero
        // scale really holds play.
        const float before = eng::Time::time;
        driver.Advance(1);
        EXPECT_FLOAT_EQ(eng::Time::time, before);
        ASSERT_TRUE(driver.PressButton("Canvas/Pause/Panel/Box/BtnResume"));
        driver.Step();
        EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
        EXPECT_TRUE(driver.Find("Canvas/Pause/BtnPause")->activeSelf());
    }
}

// The pause and the open cards both hold play stopped. Resume lets go of the pause alone, so the
// scale stays 0 until a card is chosen.
TEST(Pause, ResumingUnderOpenCardsKeepsPlayStopped) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    Nimbrel::RewardManager::instance->InitRewardSkill(eng::Resources::Load<SkillSO>("Skill/Joy"));
    ASSERT_TRUE(driver.PressButton("Canvas/Pause/BtnPause"));
    ASSERT_TRUE(driver.PressButton("Canvas/Pause/Panel/Box/BtnResume"));
    driver.Advance(1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 0);
    ASSERT_TRUE(driver.PressButton("Canvas/Cards/Card 1"));
    ASSERT_TRUE(driver.PressButton("Canvas/Cards/BtnChoose"));
    // No Step comes between choosing and this check, so the choice itself has to restore the
    // scale.
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
}

TEST(Pause, HomeFromThePauseGoesHomeAtFullSpeed) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    ASSERT_TRUE(driver.PressButton("Canvas/Pause/BtnPause"));
    ASSERT_TRUE(driver.PressButton("Canvas/Pause/Panel/Box/BtnHome"));
    driver.Step(2);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "MainWithUI");
    // The pause left the scale at 0, and it is a static value rather than part of a scene, so
    // going home has to set it back or the home would stand still.
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
    EXPECT_TRUE(SavedRecord()["mySkills"].empty()) << "the home clears the run";
}

TEST(Revive, RestoresHalfOfAHundredOnceARun) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    HealthSystem& health = PlayerHealth();
    // Both values are set here so the result doesn't depend on the player's own stats: 100 * 0.5
    // gives the 50 expected after the revive.
    health.maxHealth = 100;
    health.health = 100;
    ASSERT_FLOAT_EQ(RES::PlayerData()->lastStand, 0.5f);
    ASSERT_TRUE(RES::PlayerData()->isLastStandActive) << "a run starts with one revive";
    RES::PlayerData()->currentShieldCount = 0;  // the picked Shield's charges would take the fall
    Fall(driver);
    driver.Advance(0.3f);
    EXPECT_TRUE(LastStand::instance->IsOpen());
    // The offer slows play to a tenth instead of stopping it, so hits can still land while it is
    // open.
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 0.1f);
    EXPECT_EQ(Plays("SFX/Clips/revive"), 1);
    health.TakeDamage(10);  // hits under the offer
    driver.Advance(0.3f);
    EXPECT_FLOAT_EQ(driver.Find("Canvas/GameOver")->GetComponent<eng::CanvasGroup>()->alpha, 0)
        << "no second game over under the offer";
    ASSERT_TRUE(driver.PressButton("Canvas/LastStand/Box/BtnRevive"));
    driver.Advance(0.3f);
    EXPECT_EQ(health.health, 50);
    EXPECT_TRUE(health.alive);
    // Player data keeps its own health value beside the component's, and the two have to agree
    // after the revive.
    EXPECT_EQ(RES::PlayerData()->currentHealth, 50);
    // A solid collider, a moving body, an enabled mover and active input together give the player
    // back to play. Missing one would leave a player who is alive but stuck or untouchable.
    EXPECT_FALSE(Level().currentPlayer->GetComponent<eng::Collider>()->isTrigger);
    EXPECT_FALSE(Level().currentPlayer->GetComponent<eng::Rigidbody>()->isKinematic);
    auto* mover = Level().currentPlayer->GetComponent<TolvaneEngine::TolvaneMover>();
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(mover->canMove);
    EXPECT_TRUE(RES::InputChannel()->IsActive);
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
    EXPECT_FALSE(Level().isGameOver);
    // The revive is spent here, which is what sends the next fall straight to the game over.
    EXPECT_FALSE(RES::PlayerData()->isLastStandActive);
    EXPECT_EQ(Plays("SFX/Clips/heal"), 1);

    Fall(driver);
    driver.Advance(0.3f);
    EXPECT_FALSE(LastStand::instance->IsOpen()) << "a second fall in the run offers no revive";
    EXPECT_EQ(TextAt(driver, "Canvas/GameOver/panel/txtTitle"), "DEFEATED!");
    EXPECT_EQ(SavedRecord()["isDead"], true);
}

TEST(Arrow, PointsAtTheHintAndHidesForGoodOnceNear) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    LevelManager& level = Level();
    GameObject& model = level.arrow->transform().GetChild(0).gameObject();
    GameObject& hint = level.currentMaps->transform().Find("Hint")->gameObject();
    const Vector3 player = level.currentPlayer->transform().position();
    // The arrow guides only once a reward has spawned, so the flag is raised before the first
    // step.
    level.isRewardSpawn = true;
    struct Step {
        float distance;
        bool shown;
    };
    // The cut lies between 8.5 and 7.5 along the ground. The last step moves the hint out to 12,
    // farther than the first, and the model has to stay hidden, so hiding is a latch and not a
    // plain distance test.
    for (const Step s : {Step{10, true}, Step{8.5f, true}, Step{7.5f, false}, Step{12, false}}) {
        hint.transform().SetPosition(player + Vector3(s.distance, 3, 0));
        driver.Step();
        EXPECT_EQ(model.activeSelf(), s.shown) << s.distance;
    }
    const Vector3 at = level.arrow->transform().position();
    // The player's height is read again because frames have run since the position above was
    // stored.
    EXPECT_NEAR(at.y, level.currentPlayer->transform().position().y + 0.5f, 1e-4f) << "0.5 above the player";
    // The hint ends 12 along x and 2.5 above the arrow. A look tilted up at it would give 12 /
    // 12.26, about 0.98, and fail the 0.001 tolerance.
    EXPECT_NEAR(level.arrow->transform().forward().x, 1, 1e-3f) << "it looks at the hint, level";
}

TEST(Arrow, WithoutAHintSkipsTheFrame) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    LevelManager& level = Level();
    // Both possible targets are taken away, the tagged hints here and the exit gate on the next
    // line, so the arrow has nothing to aim at.
    for (GameObject* hint : GameObject::FindGameObjectsWithTag("Hint")) hint->SetTag("Untagged");
    level.arrow->GetComponent<Arrow>()->exitGate = nullptr;
    const Vector3 before = level.arrow->transform().position();
    level.isRewardSpawn = true;
    driver.Step(3);
    EXPECT_EQ(level.arrow->transform().position(), before);
    EXPECT_FALSE(level.arrow->transform().GetChild(0).gameObject().activeSelf());
}
