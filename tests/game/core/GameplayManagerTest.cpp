#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SoundPlayer.h"
#include "TutorialDone.h"
#include "engine/assets/Json.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/core/GameplayManager.h"
#include "game/core/SFXManager.h"

using eng::AudioLog;
using eng::testing::Driver;

namespace {

constexpr const char* kRespawnButton = "Canvas/CanvasGameOver/Popup/Button_Respawn";
const eng::Vector3 kHome{0, 0, -2};

// The long-lived objects of the boot scene that a mining world relies on.
void SpawnBootObjects(Driver& driver) {
    FinishTutorial(driver.Spawn<DATA>("DATA").playerData);
    driver.Build([&] { SpawnSoundPlayer(driver); });
}

long MusicPlays() {
    return std::ranges::count(AudioLog::plays(), std::string("SFX/Clips/music_battlefield"),
                              &AudioLog::Play::clip);
}

// "Gameplay 1" started from a prepared record, with the player standing in it.
class MiningWorldHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpawnBootObjects(driver);
        DATA::d->playerData.currentHasilOlah = 7;
        eng::Time::timeScale = 0;
        driver.LoadScene("Gameplay 1");
        driver.Step();
        hub = GameplayManager::Instance.get();
        ASSERT_NE(hub, nullptr);
        eng::GameObject* player = driver.Find("Player");
        ASSERT_NE(player, nullptr);
        health = player->GetComponent<HealthSystem>();
        mover = player->GetComponent<TolvaneEngine::TolvaneMover>();
        ASSERT_NE(health, nullptr);
        group = driver.Find("Canvas/CanvasGameOver")->GetComponent<eng::CanvasGroup>();
        hub->AddListenerOnCanvasGameOverClosed([this] { ++closedEvents; });
    }

    void KillPlayer() { Kill(*health); }
    static void Kill(HealthSystem& player) {
        player.transform().SetPosition({5, 0, 5});
        player.TakeDamage(player.maxHealth * 10);
        ASSERT_FALSE(player.IsAlive());
    }

    bool GameOverShown() const { return Shown(*group); }
    bool GameOverHidden() const { return Hidden(*group); }
    static bool Shown(const eng::CanvasGroup& canvas) { return canvas.alpha == 1 && canvas.blocksRaycasts; }
    static bool Hidden(const eng::CanvasGroup& canvas) { return canvas.alpha == 0 && !canvas.blocksRaycasts; }

    Driver driver;
    GameplayManager* hub = nullptr;
    HealthSystem* health = nullptr;
    TolvaneEngine::TolvaneMover* mover = nullptr;
    eng::CanvasGroup* group = nullptr;
    int closedEvents = 0;
};

}  // namespace

TEST_F(MiningWorldHubTest, StartResumesPlayAndPlaysTheMusicOnceAcrossWorlds) {
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
    EXPECT_EQ(DATA::d->playerData.currentHasilOlah, 0) << "the forge counts its products afresh";
    driver.Step(3);
    ASSERT_EQ(MusicPlays(), 1);
    EXPECT_TRUE(AudioLog::plays().back().loop);
    EXPECT_EQ(hub->GetInputChannel(), RES::InputChannel());

    driver.LoadScene("Gameplay 2");
    driver.Advance(0.5f);
    EXPECT_EQ(MusicPlays(), 1) << "the battlefield music already plays: it is not restarted";
}

TEST_F(MiningWorldHubTest, DeveloperCoinButtonAnswersOnlyAfterTheFirstSecond) {
    auto& buttonObject = eng::GameObject::Create("btnAddCoin", &driver.Find("Canvas")->transform());
    auto& button = buttonObject.AddComponent<eng::Button>();
    hub->btnAddCoin = button;
    driver.Advance(0.5f);
    button.Click();
    EXPECT_EQ(DATA::d->playerData.currency.coin, 0) << "not wired yet";

    driver.Advance(0.6f);
    ASSERT_TRUE(driver.PressButton("Canvas/btnAddCoin"));
    ASSERT_TRUE(driver.PressButton("Canvas/btnAddCoin"));
    EXPECT_EQ(DATA::d->playerData.currency.coin, 400);
    auto saved = eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
    EXPECT_EQ(saved["currency"]["coin"], 400);
    EXPECT_EQ(driver.Find("Canvas/HUD/Coin/txtValue")->GetComponent<eng::Text>()->text, "400");
}

TEST_F(MiningWorldHubTest, FixedEnemyListDropsDestroyedEntriesWithinASecond) {
    auto list = RES::EnemyList();
    list->items.clear();
    eng::GameObject& kept = driver.Spawn("Rock");
    eng::GameObject& broken = driver.Spawn("Goblin");
    list->Add(&kept);
    list->Add(&broken);
    driver.Advance(1.1f);
    ASSERT_EQ(hub->GetFixedEnemyList().size(), 2u);

    eng::Object::Destroy(&broken);
    driver.Advance(1.1f);
    ASSERT_EQ(hub->GetFixedEnemyList().size(), 1u);
    EXPECT_EQ(hub->GetFixedEnemyList().front().get(), &kept);
    EXPECT_EQ(list->Count(), 2u) << "the shared list itself keeps the dead entry";
}

TEST_F(MiningWorldHubTest, DeathShowsGameOverAfterThreeSecondsAndItsButtonRespawnsOnce) {
    KillPlayer();
    EXPECT_FALSE(RES::InputChannel()->IsActive);
    driver.Advance(2.9f);
    EXPECT_TRUE(GameOverHidden());
    EXPECT_FALSE(driver.PressButton(kRespawnButton)) << "not pressable before it shows";
    driver.Advance(0.4f);
    ASSERT_TRUE(GameOverShown());
    EXPECT_TRUE(hub->IsGameOverShown());

    ASSERT_TRUE(driver.PressButton(kRespawnButton));
    EXPECT_FALSE(driver.PressButton(kRespawnButton)) << "a second press finds the screen closed";
    hub->CloseCanvasGameOver();
    EXPECT_EQ(closedEvents, 1) << "one game over, one respawn";
    EXPECT_EQ(health->health, health->maxHealth);
    EXPECT_NEAR(health->transform().position().x, kHome.x, 0.05f);
    EXPECT_NEAR(health->transform().position().z, kHome.z, 0.05f);
    driver.Advance(1.1f);
    EXPECT_TRUE(GameOverHidden());
    EXPECT_TRUE(health->IsAlive());
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(RES::InputChannel()->IsActive);
}

TEST_F(MiningWorldHubTest, ClosingBeforeTheScreenShowsCancelsTheShow) {
    KillPlayer();
    driver.Advance(1);
    hub->CloseCanvasGameOver();
    EXPECT_EQ(closedEvents, 1);
    driver.Advance(1.1f);
    ASSERT_TRUE(health->IsAlive());

    driver.Advance(3);
    EXPECT_TRUE(GameOverHidden()) << "no game over for a living player";
    EXPECT_FALSE(hub->IsGameOverShown());
    EXPECT_FALSE(driver.PressButton(kRespawnButton));
    EXPECT_EQ(closedEvents, 1);

    KillPlayer();
    driver.Advance(3.3f);
    EXPECT_TRUE(GameOverShown()) << "the next death shows the screen as usual";
}

TEST_F(MiningWorldHubTest, TheDeveloperKeyClosesTheGameOverAndRespawnsOnce) {
    struct Case {
        const char* name;
        float pressedAfter;  // seconds after the death
    } cases[] = {{"while the screen waits to show", 1}, {"while the screen shows", 3.5f}};
    for (const Case& c : cases) {
        KillPlayer();
        driver.Advance(c.pressedAfter);
        const int closedBefore = closedEvents;
        driver.TapKey(eng::KeyCode::L);
        EXPECT_EQ(closedEvents, closedBefore + 1) << c.name << ": the key closes the game over";
        EXPECT_EQ(health->health, health->maxHealth) << c.name;
        EXPECT_NEAR(health->transform().position().z, kHome.z, 0.05f) << c.name;

        // Walked off after the respawn: a second respawn would bring the player back home.
        driver.Advance(1.1f);
        const eng::Vector3 away{3, 0, 3};
        health->transform().SetPosition(away);
        driver.Advance(5);
        EXPECT_TRUE(GameOverHidden()) << c.name << ": no game over for a living player";
        EXPECT_FALSE(hub->IsGameOverShown()) << c.name;
        EXPECT_TRUE(health->IsAlive()) << c.name;
        EXPECT_TRUE(mover->enabled()) << c.name;
        EXPECT_EQ(closedEvents, closedBefore + 1) << c.name << ": one respawn";
        EXPECT_NEAR(health->transform().position().x, away.x, 0.05f) << c.name;
        EXPECT_NEAR(health->transform().position().z, away.z, 0.05f) << c.name;
    }
}

// Neither the show world 1 left waiting nor one closed in world 2 ever shows there: world 2's
// screen comes 3 s after its latest death, and only then.
TEST_F(MiningWorldHubTest, AShowStillWaitingWhenTheWorldChangesIsDropped) {
    KillPlayer();
    driver.Advance(1);
    const eng::Ref<GameplayManager> first = hub;
    driver.LoadScene("Gameplay 2");
    driver.Step();
    GameplayManager* next = GameplayManager::Instance.get();
    // By handle: the new hub may sit where the old one was.
    ASSERT_FALSE(first) << "world 1's hub is gone";
    ASSERT_NE(next, nullptr);
    auto& nextGroup = *driver.Find("Canvas/CanvasGameOver")->GetComponent<eng::CanvasGroup>();
    auto& nextHealth = *driver.Find("Player")->GetComponent<HealthSystem>();
    driver.Advance(2.1f);
    EXPECT_TRUE(Hidden(nextGroup)) << "world 1's show has passed its time";
    EXPECT_FALSE(next->IsGameOverShown());

    Kill(nextHealth);
    driver.Advance(0.5f);
    driver.TapKey(eng::KeyCode::L);  // closed before it shows: a respawn
    driver.Advance(1.1f);
    ASSERT_TRUE(nextHealth.IsAlive());
    Kill(nextHealth);
    driver.Advance(2.9f);
    EXPECT_TRUE(Hidden(nextGroup)) << "the closed show's time has passed; the latest is 0.1 s off";
    EXPECT_FALSE(next->IsGameOverShown());
    driver.Advance(0.4f);
    EXPECT_TRUE(Shown(nextGroup));
    EXPECT_TRUE(next->IsGameOverShown());
}
