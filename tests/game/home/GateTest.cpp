/*
 * Checks the gate between mining worlds: when it unlocks, what touching it does, and what its
 * panel carries into the next world. GateRig writes a saved record, loads the matching scene and
 * steps once, so a test begins with the gate already set up. Two conditions are kept apart
 * throughout: level and pickaxe together unlock the gate and show its line, while the pickaxe
 * alone decides whether a touch opens the panel. The open panel holds play paused, and confirming
 * it saves a reset camp before the scene changes. Further tests cover the ground kept clear around
 * the gate and its event listeners.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "SoundPlayer.h"
#include "TutorialDone.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/physics/Collision.h"
#include "engine/render/FloatingText.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/combat/RES.h"
#include "game/config/MaterialSO.h"
#include "game/core/DATA.h"
#include "game/core/GameplayManager.h"
#include "game/home/Gate.h"
#include "game/home/MaterialScript/MaterialBase.h"
#include "game/home/MaterialScript/MaterialFactory.h"
#include "game/meta/LevelUpManager.h"
#include "game/meta/WeaponManager.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using Nimbrel::Gate;

namespace {

constexpr const char* kPanel = "Canvas/GatePanel";
constexpr const char* kLoad = "Canvas/GatePanel/Popup/Load";
constexpr const char* kClose = "Canvas/GatePanel/Popup/Close";
// The prefab's name with the suffix an instantiated copy gets, so finding it means a hint was
// really spawned.
constexpr const char* kHint = "Number Splash Material(Clone)";

// A record at `level` in `world` holding the pickaxes up to mining power `power`, that one in hand.
std::string RecordAt(int world, int level, int power) {
    // Builds 25 entries. The ID is one above the mining power, so power 8 belongs to "9_Pickaxe",
    // and for a power from 0 to 24 exactly one entry is equipped.
    eng::Json weapons = eng::Json::array();
    for (int p = 0; p <= 24; ++p)
        weapons.push_back({{"ID", std::to_string(p + 1) + "_Pickaxe"},
                           {"isActive", p <= power},
                           {"isUnlock", p <= power},
                           {"isEquip", p == power}});
    // The camp values differ on purpose from those of a fresh camp (level 1, one forge slot,
    // capacity 20, empty stores), so the test of the crossing can see them being reset.
    return eng::Json{
        {"level", level},
        {"playerWorld", world},
        {"levelBaseCamp", 4},
        {"forgeMultiplier", 3},
        {"capacityHasilOlah", 35},
        {"currency", {{"coin", 5000}}},
        {"storagesBaseCamp", {{{"materialSO", "Stone"}, {"amount", 12}, {"isHasilOlah", false}}}},
        {"hasilOlah", {{{"materialSO", "Brick"}, {"amount", 3}, {"isHasilOlah", true}}}},
        {"myWeapons", weapons}}
        .dump();
}

// The log also holds lines from the setup, so a test that counts saves compares the number before
// and after.
int LogLinesWith(const Driver& driver, std::string_view fragment) {
    return static_cast<int>(std::ranges::count_if(driver.log(), [&](const eng::LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

// Leaves the height out, so a difference in y between player and gate does not disturb the
// push-back measurement.
float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A mining world started from a saved record.
struct GateRig {
    Driver driver;

    // The file is written before DATA is spawned so that the wanted record is there to be read,
    // and the tutorial is marked finished before the scene loads.
    GateRig(int world, int level, int power) {
        eng::Files::WriteAtomic(DATA::SavePath(), RecordAt(world, level, power));
        FinishTutorial(driver.Spawn<DATA>("DATA").playerData);
        driver.Build([&] { SpawnSoundPlayer(driver); });
        driver.LoadScene("Gameplay " + std::to_string(world));
        driver.Step();
    }

    // These accessors search again on each call instead of keeping pointers, because loading the
    // next world replaces the gate and the player. TheGate dereferences what it finds, so it must
    // not be used in the third world, which has no gate.
    PlayerData& Record() const { return DATA::d->playerData; }
    Gate& TheGate() const { return *driver.Find("Gate")->GetComponent<Gate>(); }
    GameObject& Player() const { return *GameObject::FindWithTag("Player"); }
    eng::CanvasGroup& Panel() const { return *driver.Find(kPanel)->GetComponent<eng::CanvasGroup>(); }
    bool LabelShown() const { return TheGate().textLevel->gameObject().activeInHierarchy(); }

    // The player a little in front of the gate, touching it.
    void Touch() const {
        // Calls the handler directly with a contact that carries just the player. The outcome can
        // be read at once, without waiting for the physics to report a collision.
        Player().transform().SetPosition(TheGate().transform().position() - Vector3(2, 0, 0));
        eng::Collision contact;
        contact.gameObject = &Player();
        TheGate().OnCollisionEnter(contact);
    }
};

}  // namespace

// The gate's level is ten times the number of its world, and the scene it names is the following
// one.
TEST(Gate, TheFirstWorldsGateLeadsToTheSecondAndTheSecondsToTheThird) {
    struct Case {
        int world;
        int level;
        const char* next;
    } cases[] = {{1, 10, "Gameplay 2"}, {2, 20, "Gameplay 3"}};
    for (const auto& c : cases) {
        GateRig rig(c.world, c.world * 10, 0);
        Gate& gate = rig.TheGate();
        EXPECT_EQ(gate.level, c.level) << "world " << c.world;
        EXPECT_EQ(gate.NextScene, c.next) << "world " << c.world;
        EXPECT_EQ(gate.textLevel->text, "Level " + std::to_string(c.level)) << "world " << c.world;
        EXPECT_EQ(gate.GatePanel.get(), rig.driver.Find(kPanel)) << "world " << c.world;
    }
    // Here the absence itself is tested, so the objects are looked up through the driver and not
    // through TheGate.
    GateRig last(3, 20, 16);
    EXPECT_EQ(last.driver.Find("Gate"), nullptr) << "the last world has no gate";
    EXPECT_EQ(last.driver.Find(kPanel), nullptr);
}

// The line and the hidden label wait for the level and for the pickaxe the gate lets in.
TEST(Gate, UnlocksAtItsLevelWithThePickaxeItsEntryAsksFor) {
    // The first world asks for level 10 and power 8, the second for level 20 and power 16. The
    // rows sit on each limit and one below it, and one goes beyond both.
    struct Case {
        int world, level, power;
        bool unlocked;
    } cases[] = {{1, 10, 8, true},  {1, 10, 7, false},  {1, 9, 8, false},  {1, 14, 12, true},
                 {2, 20, 16, true}, {2, 20, 15, false}, {2, 19, 16, false}};
    for (const auto& c : cases) {
        const std::string where = "world " + std::to_string(c.world) + " level " + std::to_string(c.level) +
                                  " power " + std::to_string(c.power);
        GateRig rig(c.world, c.level, c.power);
        rig.driver.Step(2);
        const Gate& gate = rig.TheGate();
        EXPECT_EQ(gate.unlocked, c.unlocked) << where;
        EXPECT_EQ(rig.LabelShown(), !c.unlocked) << where;
        // A locked gate has a line without points, so nothing is drawn.
        EXPECT_EQ(gate.lineRenderer->positionCount(), c.unlocked ? 2 : 0) << where;
    }
}

// Moves the player twice, since one position alone would not show that the end point is updated.
TEST(Gate, TheLineRunsFromTheGateToThePlayerEveryFrame) {
    GateRig rig(1, 10, 8);
    const Vector3 gate = rig.TheGate().transform().position();
    for (const Vector3 at : {Vector3(3, 0, 4), Vector3(-6, 0, 1)}) {
        rig.Player().transform().SetPosition(at);
        rig.driver.Step();
        const eng::LineRenderer& line = *rig.TheGate().lineRenderer;
        ASSERT_EQ(line.positionCount(), 2);
        EXPECT_EQ(line.GetPosition(0), gate + Vector3(0, 0.2f, 0));
        // Reads the position back after the step instead of using the value that was set, because
        // the frame may have moved the player.
        const Vector3 player = rig.Player().transform().position();
        EXPECT_EQ(line.GetPosition(1), player + Vector3(0, 0.2f, 0));
    }
}

TEST(Gate, APurchaseOrALevelUpClaimUnlocksItAndItNeverLocksAgain) {
    {
        GateRig rig(1, 10, 7);
        ASSERT_FALSE(rig.TheGate().unlocked);
        auto& menu = *Nimbrel::WeaponManager::Instance;
        // The gate reacts to the menu's event within this call; no frame is stepped before the
        // check.
        menu.Unlock(*DATA::d->FindMyWeaponAccordingMiningPower(8), 0);
        EXPECT_TRUE(rig.TheGate().unlocked) << "the menu's upgrade event";
        EXPECT_FALSE(rig.LabelShown());
        // The equipped power falls from 8 to 2 and the condition is evaluated again by hand. The
        // unlocked state has to survive that.
        menu.Equip(*DATA::d->FindMyWeaponAccordingMiningPower(2));
        rig.TheGate().HasReach();
        EXPECT_TRUE(rig.TheGate().unlocked) << "a weaker pickaxe later locks nothing";
    }
    GateRig rig(1, 9, 8);
    ASSERT_FALSE(rig.TheGate().unlocked);
    // Exactly the missing experience, which lifts the level from 9 to 10. The gate waits for the
    // claim button and not for the level itself.
    DATA::d->AddExp(DATA::d->NextEXP);
    ASSERT_EQ(rig.Record().level, 10);
    EXPECT_FALSE(rig.TheGate().unlocked) << "not before the claim";
    const auto claim = rig.driver.PressButton("Canvas/LevelUpPanel/Popup/Button_Claim");
    ASSERT_TRUE(claim) << claim.failure;
    EXPECT_TRUE(rig.TheGate().unlocked) << "the level-up claim";
}

// The level plays no part here: level 9 with power 8 opens the panel of a gate that wants level
// 10, while level 10 with power 7 is refused.
TEST(Gate, TouchingItOpensThePanelOnlyWithTheEntryPickaxe) {
    struct Case {
        int world, level, power;
        bool panel;
        const char* hint;  // empty: none
        // The hint names the pickaxe by power plus one, so the required 8 reads "Level 9" and the
        // required 16 reads "Level 17".
        const char* icon;
    } cases[] = {{1, 10, 7, false, "Level 9", "Pickaxe 9"},
                 {1, 9, 8, true, "", ""},
                 {1, 3, 2, false, "Level 9", "Pickaxe 9"},
                 {2, 20, 15, false, "Level 17", "Pickaxe 17"},
                 {2, 12, 16, true, "", ""},
                 {2, 10, 8, false, "Level 17", "Pickaxe 17"}};
    for (const auto& c : cases) {
        const std::string where = "world " + std::to_string(c.world) + " level " + std::to_string(c.level) +
                                  " power " + std::to_string(c.power);
        GateRig rig(c.world, c.level, c.power);
        rig.Touch();
        // Taken before the next frame, so it is the distance at the moment of the touch that the
        // push-back is added to.
        const Vector3 from = rig.Player().transform().position();
        const Vector3 gate = rig.TheGate().transform().position();
        rig.driver.Step();
        EXPECT_EQ(rig.TheGate().IsPanelOpen(), c.panel) << where;
        EXPECT_EQ(rig.Panel().blocksRaycasts, c.panel) << where;
        // An open panel stops game time, while a refused touch leaves play running so the push can
        // take place.
        EXPECT_FLOAT_EQ(eng::Time::timeScale, c.panel ? 0 : 1) << where;
        GameObject* hint = rig.driver.Find(kHint);
        ASSERT_EQ(hint != nullptr, c.hint[0] != '\0') << where;
        if (hint) {
            EXPECT_EQ(hint->GetComponent<eng::FloatingText>()->text, c.hint) << where;
            EXPECT_EQ(hint->transform().Find("Icon")->gameObject().GetComponent<eng::Image>()->sprite, c.icon)
                << where;
            const Vector3 at = hint->transform().position();
            EXPECT_FLOAT_EQ(at.x, gate.x) << where;
            EXPECT_FLOAT_EQ(at.z, gate.z) << where;
        }
        if (!c.panel) {
            // The push takes some time, so the distance is measured after 0.3 seconds and not
            // right after the contact.
            rig.driver.Advance(0.3f);
            EXPECT_NEAR(Flat(rig.Player().transform().position(), gate), Flat(from, gate) + Gate::kPushBack,
                        1e-3f)
                << where << ": pushed back";
            EXPECT_TRUE(rig.LabelShown()) << where;
        } else {
            // Both rows that open the panel lie below the gate's level (9 of 10 and 12 of 20), so
            // the gate stays locked and its label visible.
            EXPECT_TRUE(rig.LabelShown()) << where << ": the label stays below the gate's level";
        }
    }
}

// Level 25 and power 20 would satisfy either gate, so the world number in the record is the one
// thing left that can stop the touch. It is changed after loading because the third world's scene
// has no gate.
TEST(Gate, OutsideTheFirstTwoWorldsTouchingItDoesNothing) {
    GateRig rig(1, 25, 20);
    rig.Record().playerWorld = 3;
    rig.Touch();
    rig.driver.Step();
    EXPECT_FALSE(rig.TheGate().IsPanelOpen());
    EXPECT_EQ(rig.driver.Find(kHint), nullptr);
}

// The text is computed from the power, 99 + 1 = 100, and needs no catalogue entry; the picture
// does. The hint must still appear without one.
TEST(Gate, AHintPickaxeNotInTheCatalogueShowsItsLevelWithoutAPicture) {
    GateRig rig(1, 5, 3);
    rig.TheGate().ShowMessageMiningPower(99);
    GameObject* hint = rig.driver.Find(kHint);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetComponent<eng::FloatingText>()->text, "Level 100");
    EXPECT_EQ(hint->transform().Find("Icon")->gameObject().GetComponent<eng::Image>()->sprite, "");
}

// Pausing is shared: play resumes when the last owner lets go. The gate therefore has to release
// its own hold and must not set the time scale itself.
TEST(Gate, ClosingThePanelResumesPlayOnlyWhenNothingElseHoldsItPaused) {
    GateRig rig(1, 9, 8);
    rig.Touch();
    ASSERT_FLOAT_EQ(eng::Time::timeScale, 0);
    ASSERT_TRUE(rig.driver.PressButton(kClose));
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
    EXPECT_FALSE(rig.Panel().blocksRaycasts);
    rig.driver.Advance(0.3f);
    // Input is freed at once, but the panel takes a moment to fade, so its alpha is checked later
    // than blocksRaycasts.
    EXPECT_FLOAT_EQ(rig.Panel().alpha, 0);

    // The other owner takes its hold before the gate does, so closing the gate's panel leaves one
    // hold in place.
    auto& other = rig.driver.Spawn<eng::Component>("OtherPanel");
    eng::PauseOwner::Request(other, 0);
    rig.Touch();
    ASSERT_TRUE(rig.driver.PressButton(kClose));
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 0) << "the other panel still holds play";
    eng::PauseOwner::Release(other);
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
}

// Confirming empties the camp and the board, never lowers the level, saves once and loads once.
TEST(Gate, LoadTakesTheRecordIntoTheNextWorldWithAFreshCamp) {
    struct Case {
        // The arrival level is the higher of the present level and the gate's own: 9 becomes 10,
        // 17 becomes 20, and 13 stays 13.
        int world, level, power, arrivalLevel;
    } cases[] = {{1, 9, 8, 10}, {1, 10, 8, 10}, {1, 13, 9, 13}, {2, 20, 16, 20}, {2, 17, 16, 20}};
    for (const auto& c : cases) {
        const std::string where = "world " + std::to_string(c.world) + " level " + std::to_string(c.level);
        GateRig rig(c.world, c.level, c.power);
        // A board that was empty from the start would make the later check for an emptied one
        // meaningless.
        ASSERT_FALSE(rig.Record().requestData.empty()) << where;
        // Copied now, because this gate is gone once the next scene is active.
        const std::string next = rig.TheGate().NextScene;
        rig.Touch();
        ASSERT_TRUE(rig.TheGate().IsPanelOpen()) << where;
        const int saves = LogLinesWith(rig.driver, "Save success");
        ASSERT_TRUE(rig.driver.PressButton(kLoad)) << where;
        // The second press comes before the scene has changed. Its result is ignored on purpose;
        // what counts is that it adds no second save.
        rig.driver.PressButton(kLoad);
        EXPECT_EQ(LogLinesWith(rig.driver, "Save success"), saves + 1) << where << ": saved once";

        // Reads the file before the next scene runs. At this point the board must be empty in it,
        // whereas the live record holds four new requests after arrival.
        const eng::Json saved = eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
        EXPECT_EQ(saved["level"], c.arrivalLevel) << where;
        EXPECT_EQ(saved["levelBaseCamp"], 1) << where;
        EXPECT_EQ(saved["forgeMultiplier"], 1) << where;
        EXPECT_EQ(saved["capacityHasilOlah"], 20) << where;
        EXPECT_EQ(saved["requestData"], eng::Json::array()) << where;
        EXPECT_EQ(saved["hasilOlah"], eng::Json::array()) << where;
        EXPECT_EQ(saved["storagesBaseCamp"], eng::Json::array()) << where;
        // The pause has to be released on the way out, or the next world would start with its time
        // stopped.
        EXPECT_FLOAT_EQ(eng::Time::timeScale, 1) << where;

        ASSERT_TRUE(
            rig.driver.StepUntil([&] { return eng::SceneManager::GetActiveScene().name() == next; }, 3))
            << where;
        rig.driver.Step(2);
        EXPECT_EQ(rig.Record().level, c.arrivalLevel) << where;
        EXPECT_EQ(rig.Record().playerWorld, c.world + 1) << where;
        EXPECT_EQ(rig.Record().requestData.size(), 4u) << where << ": the new board draws four";
        EXPECT_TRUE(rig.Record().hasilOlah.empty()) << where;
        EXPECT_TRUE(rig.Record().storagesBaseCamp.empty()) << where;
    }
}

// The gate has to check the scene name before it touches the record, as the reset and the save
// could not be taken back afterwards.
TEST(Gate, ANextSceneOutsideTheBuildClosesThePanelAndChangesNothing) {
    GateRig rig(1, 9, 8);
    rig.TheGate().NextScene = "Gameplay 9";
    rig.Touch();
    // A full copy by value, taken after the touch, so the later comparison covers just what the
    // load button does.
    const PlayerData before = rig.Record();
    const std::string savedBefore = eng::Files::Read(DATA::SavePath()).value_or("");
    ASSERT_TRUE(rig.driver.PressButton(kLoad));
    // Calls the method without the button, which shows that the refusal does not depend on an open
    // panel. Each of the two attempts logs its own line.
    rig.TheGate().LoadNextScene();  // again, with the panel closed
    EXPECT_EQ(LogLinesWith(rig.driver, "Gate: scene 'Gameplay 9' is not in the build; staying here"), 2);
    EXPECT_FALSE(rig.TheGate().IsPanelOpen());
    EXPECT_FALSE(rig.Panel().blocksRaycasts);
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
    EXPECT_EQ(rig.Record(), before);
    EXPECT_EQ(eng::Files::Read(DATA::SavePath()).value_or(""), savedBefore);
    // A few frames pass so that a scene change that had been queued after all would show.
    rig.driver.Step(3);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Gameplay 1");
}

// Two nodes are placed on either side of the clear radius, 4.5 and 5.5 from the gate, so the test
// catches a radius that is too small as well as one that is too large.
TEST(Gate, KeepsMaterialNodesOffItsSurroundings) {
    GateRig rig(1, 5, 3);
    const Vector3 gate = rig.TheGate().transform().position();
    auto stone = eng::Resources::Load<MaterialSO>("Material/Stone");
    // Held as Refs because one of the two is destroyed during the test and is then asked whether
    // it still exists.
    eng::Ref<GameObject> near(MaterialFactory::SummonMaterial(stone)->gameObject());
    eng::Ref<GameObject> far(MaterialFactory::SummonMaterial(stone)->gameObject());
    near->transform().SetPosition(gate - Vector3(4.5f, 0, 0));
    far->transform().SetPosition(gate - Vector3(5.5f, 0, 0));
    // Both are entered in the shared list by hand, so the test can also see that the destroyed
    // node leaves no entry behind and that the other keeps its own.
    RES::EnemyList()->Add(near);
    RES::EnemyList()->Add(far);
    GameplayManager::Instance->RemoveNullableObject();
    rig.driver.Advance(1);

    EXPECT_FALSE(near) << "destroyed";
    ASSERT_TRUE(far);
    EXPECT_TRUE(RES::EnemyList()->Contains(far));
    // Goes over every node in the scene and not just the two placed here, so nodes the world
    // spawned itself must respect the radius too.
    for (const MaterialBase* node : eng::FindObjectsOfType<MaterialBase>())
        EXPECT_GT(eng::Distance(node->transform().position(), gate), Gate::kClearRadius);
    // Empty entries are passed over; a live object within the radius is what would fail this.
    EXPECT_TRUE(std::ranges::none_of(RES::EnemyList()->items, [&](const eng::Ref<GameObject>& entry) {
        return entry && eng::Distance(entry->transform().position(), gate) <= Gate::kClearRadius;
    }));
}

// The menu and the level-up manager outlive the gate. A listener left behind would be called on a
// destroyed object at the next purchase or claim.
TEST(Gate, ItsListenersLeaveWithIt) {
    GateRig rig(1, 10, 7);
    auto& menu = *Nimbrel::WeaponManager::Instance;
    auto& levels = *LevelUpManager::Instance;
    // Others may listen to the same events, so the test compares counts before and after instead
    // of expecting zero.
    const size_t upgrades = menu.onUpgradePickaxe.ListenerCount();
    const size_t claims = levels.onClaimLevelUp.ListenerCount();
    eng::Object::Destroy(rig.driver.Find("Gate"));
    // The destruction is given a frame to take effect before the listeners are counted again.
    rig.driver.Step();
    EXPECT_EQ(menu.onUpgradePickaxe.ListenerCount(), upgrades - 1);
    EXPECT_EQ(levels.onClaimLevelUp.ListenerCount(), claims - 1);
    // Raises both events with the gate gone; the remaining listeners have to run without reaching
    // it.
    menu.onUpgradePickaxe.Invoke();
    levels.onClaimLevelUp.Invoke();
}
