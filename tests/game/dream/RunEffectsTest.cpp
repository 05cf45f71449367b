/*
 * Checks the stat sheet itself: how picked skills and the equipped relic change its fields when a
 * dream level starts. The helpers start a level from a save and hand back the sheet, or flatten
 * the fields listed in kStatRules into a vector, so that whole sheets can be compared with one
 * that has no picks or relics. Tests that alter a skill or relic definition do so after creating
 * the Driver and before StartScene, since the sheet is built from the definitions during the
 * start. The later tests cover rebuilding, leaving the dream, limits and unusable entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DreamScene.h"
#include "RunSave.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/combat/RES.h"
#include "game/config/PlayerSO.h"
#include "game/config/RelicSO.h"
#include "game/config/SkillSO.h"
#include "game/config/StatRule.h"

using eng::testing::Driver;

namespace {

// Every field a skill or relic can move, in table order.
std::vector<float> Moved(const PlayerSO& sheet) {
    std::vector<float> fields;
    // A rule points either to a float field or to an int field; a null real pointer means the int
    // one, which is converted so that both fit one vector.
    for (const StatRule& rule : kStatRules)
        fields.push_back(rule.real ? sheet.*rule.real : static_cast<float>(sheet.*rule.whole));
    return fields;
}

// The sheet in a dream level of `save`, as its start left it.
PlayerSO SheetInLevel(const std::string& save) {
    Driver driver;
    StartScene(driver, save, "LevelScene");
    // Returned as a copy, so the result stays usable after the driver has gone at the end of this
    // function.
    return *RES::PlayerData();
}

using Field = std::function<float(const PlayerSO&)>;

// Wraps a member pointer in a function so that float and int fields can stand in one table. The
// pointer is captured by value because the parameter is gone when the function is called.
Field Real(float PlayerSO::*field) {
    return [field](const PlayerSO& sheet) { return sheet.*field; };
}
Field Whole(int PlayerSO::*field) {
    return [field](const PlayerSO& sheet) { return static_cast<float>(sheet.*field); };
}

}  // namespace

TEST(RunEffects, EachSkillAndRelicMovesItsFieldInADreamLevel) {
    struct Case {
        std::string name;
        std::string picks, relics;
        Field field;
        float before, after;
    };
    // Most effects add their value once per level: 0.1 with two levels of Critical Rate at 0.05
    // gives 0.2. Those that shorten divide by one plus the sum, so two levels of Swift Dash give 2
    // / 1.4, about 1.43 s, and not 2 × 0.6. Slow Enemy Attack starts from 0, which counts as 1, as
    // a factor on 0 would stay 0. Health is a whole number and loses its fraction.
    const Case cases[] = {
        {"cr adds", RunSave::Pick("Anger", "Critical Rate", 2), "", Real(&PlayerSO::criticalChance), 0.1f,
         0.2f},
        {"cd adds", RunSave::Pick("Anger", "Critical Damage", 2), "", Real(&PlayerSO::criticalDamage), 1.5f,
         2},
        {"berserk adds", RunSave::Pick("Anger", "Berserk", 2), "", Real(&PlayerSO::berserkChance), 0, 0.2f},
        {"damageReduction adds", RunSave::Pick("Calm", "Damage Reduction", 2), "",
         Real(&PlayerSO::damageReduction), 0, 0.1f},
        {"shield adds charges", RunSave::Pick("Calm", "Shield", 2), "", Whole(&PlayerSO::maxShieldCount), 0,
         2},
        {"evasion adds", RunSave::Pick("Calm", "Evasion", 2), "", Real(&PlayerSO::evasion), 0, 0.1f},
        {"damage adds", RunSave::Pick("Courage", "Damage Boost", 2), "", Real(&PlayerSO::damageBoost), 1,
         1.2f},
        {"armorPenetration adds", RunSave::Pick("Courage", "Armor Penetration", 2), "",
         Real(&PlayerSO::armorPenetration), 0, 0.2f},
        {"counter adds", RunSave::Pick("Courage", "Counter Attack", 2), "",
         Real(&PlayerSO::counterAttackChance), 0, 0.2f},
        {"lifeStealOnHit adds", RunSave::Pick("Determination", "Life Steal", 2), "",
         Real(&PlayerSO::lifesteal), 0, 0.1f},
        {"doubleAtk adds", RunSave::Pick("Determination", "Double Attack", 2), "",
         Real(&PlayerSO::doubleAttackChance), 0, 0.2f},
        {"slowEnemyAtk lengthens, 0 counting as 1", RunSave::Pick("Determination", "Slow Enemy Attack", 2),
         "", Real(&PlayerSO::slowEnemyAttackSpeed), 0, 1.2f},
        {"atkSpd shortens", RunSave::Pick("Joy", "Attack Speed", 2), "", Real(&PlayerSO::attackSpeed), 1,
         1 / 1.2f},
        {"movementSpeed raises", RunSave::Pick("Joy", "Movement Speed", 2), "", Real(&PlayerSO::moveSpeed),
         0.45f, 0.45f * 1.2f},
        {"swiftDash shortens", RunSave::Pick("Joy", "Swift Dash", 2), "", Real(&PlayerSO::swiftDash), 2,
         2 / 1.4f},
        {"atkBoost adds", "", RunSave::Relic("Ember Fang"), Real(&PlayerSO::damageBoost), 1, 1.1f},
        {"rangeBoost raises the reach", "", RunSave::Relic("Hawk Eye"), Real(&PlayerSO::rangeFactor), 1,
         1.15f},
        {"shieldWhenCriticalHP adds charges", "", RunSave::Relic("Last Ward"),
         Whole(&PlayerSO::criticalHealthShieldCount), 0, 1},
        {"lifesteal adds", "", RunSave::Relic("Leech Tooth"), Real(&PlayerSO::lifesteal), 0, 0.05f},
        {"defBoost adds", "", RunSave::Relic("Stone Heart"), Real(&PlayerSO::damageReduction), 0, 0.1f},
        {"hpBoost raises, truncated", "", RunSave::Relic("Vital Root"), Whole(&PlayerSO::maxHealth), 35, 40},
        {"a pick and a relic add up", RunSave::Pick("Courage", "Damage Boost", 1),
         RunSave::Relic("Ember Fang"), Real(&PlayerSO::damageBoost), 1, 1.2f},
        {"levels add up",
         RunSave::Pick("Anger", "Critical Rate", 1) + "," + RunSave::Pick("Calm", "Evasion", 3), "",
         Real(&PlayerSO::evasion), 0, 0.15f},
        {"an unequipped relic does nothing", "", RunSave::Relic("Ember Fang", false),
         Real(&PlayerSO::damageBoost), 1, 1},
    };
    const PlayerSO unmoved = SheetInLevel(RunSave::Record(""));
    for (const Case& c : cases) {
        // The starting value is checked as well, so a changed base value shows up here and is not
        // mistaken for a wrong effect.
        EXPECT_FLOAT_EQ(c.field(unmoved), c.before) << c.name;
        EXPECT_FLOAT_EQ(c.field(SheetInLevel(RunSave::Record(c.picks, c.relics))), c.after) << c.name;
    }
}

TEST(RunEffects, WeaponKindRelicsMoveNothing) {
    const std::vector<float> unmoved = Moved(SheetInLevel(RunSave::Record("")));
    // Walks the enum by number with both ends included, so it covers the weapon kinds as long as
    // they stay next to each other between these two names.
    for (int type = static_cast<int>(RelicSO::TypeRelic::swordBoost);
         type <= static_cast<int>(RelicSO::TypeRelic::dualBoost); ++type) {
        Driver driver;
        // Gives an existing relic the type under test, before the start that reads it; the save
        // can then go on naming Ember Fang.
        eng::Resources::Load<RelicSO>("Relic/Ember Fang")->typeRelic = static_cast<RelicSO::TypeRelic>(type);
        StartScene(driver, RunSave::Record("", RunSave::Relic("Ember Fang")), "LevelScene");
        EXPECT_EQ(Moved(*RES::PlayerData()), unmoved) << type;
    }
}

TEST(RunEffects, TenRebuildsInARowGiveOneSheet) {
    Driver driver;
    StartScene(
        driver,
        RunSave::Record(RunSave::Pick("Anger", "Critical Rate", 2) + "," +
                            RunSave::Pick("Joy", "Swift Dash", 1) + "," + RunSave::Pick("Calm", "Shield", 1),
                        RunSave::Relic("Vital Root")),
        "LevelScene");
    auto sheet = RES::PlayerData();
    const std::vector<float> once = Moved(*sheet);
    // LoadStats has to begin from the base values each time. If it built on the previous result,
    // the critical chance would climb from 0.2 to 0.3 at the first repeat and the maximum health
    // would grow too.
    for (int i = 0; i < 10; ++i) sheet->LoadStats();
    EXPECT_EQ(Moved(*sheet), once);
    // Shows that the repeats kept the effects; a sheet that had lost them all before the first
    // comparison would also equal itself.
    EXPECT_FLOAT_EQ(sheet->criticalChance, 0.2f);
    EXPECT_EQ(sheet->maxHealth, 40);
}

TEST(RunEffects, OutsideADreamLevelTheSheetIsTheTalentsAloneAndTheRelicActsAgainInTheNextLevel) {
    // Taken from a level without picks or relics, so a match below means that neither of them is
    // acting.
    const std::vector<float> unmoved = Moved(SheetInLevel(RunSave::Record("")));
    const std::string picks =
        RunSave::Pick("Anger", "Critical Rate", 2) + "," + RunSave::Pick("Joy", "Swift Dash", 1);
    struct Case {
        const char* scene;
    } cases[] = {{"MainWithUI"}, {"Gameplay 1"}};
    for (const Case& c : cases) {
        Driver driver;
        StartScene(driver, RunSave::Record(picks, RunSave::Relic("Hawk Eye")), "LevelScene");
        // The same sheet is followed through all scene changes of this case; it must be
        // recalculated in place, without a new start of the game.
        auto sheet = RES::PlayerData();
        ASSERT_FLOAT_EQ(sheet->rangeFactor, 1.15f) << c.scene;

        driver.LoadScene(c.scene);
        driver.Step(2);
        // Compares all movable fields, so a leftover from Critical Rate or Swift Dash would be
        // noticed as well as one from the relic.
        EXPECT_EQ(Moved(*sheet), unmoved) << c.scene;

        driver.LoadScene("LevelScene");
        driver.Step(2);
        EXPECT_FLOAT_EQ(sheet->rangeFactor, 1.15f) << c.scene << ": the relic acts again";
    }
}

TEST(RunEffects, ChancesAndDamageReductionStayWithinOneHoweverManyPicks) {
    Driver driver;
    // Turns the option's value negative before the start: three levels of -1 sum to -3, which
    // tests the lower limit.
    eng::Resources::Load<SkillSO>("Skill/Anger")->skillOptions[2].value = -1;  // Berserk
    StartScene(driver,
               RunSave::Record(RunSave::Pick("Anger", "Critical Rate", 100) + "," +
                                   RunSave::Pick("Calm", "Evasion", 1000) + "," +
                                   RunSave::Pick("Calm", "Damage Reduction", 30) + "," +
                                   RunSave::Pick("Courage", "Counter Attack", 50) + "," +
                                   RunSave::Pick("Determination", "Double Attack", 11) + "," +
                                   RunSave::Pick("Anger", "Berserk", 3),
                               RunSave::Relic("Stone Heart")),
               "LevelScene");
    const auto sheet = RES::PlayerData();
    // Unlimited, the sums would be far too high: 0.1 + 100 × 0.05 = 5.1 here and 50 for evasion.
    // Damage reduction adds a skill and a relic, 30 × 0.05 + 0.1 = 1.6, so the limit must apply to
    // the total. Double attack passes it narrowly with 11 × 0.1 = 1.1.
    EXPECT_FLOAT_EQ(sheet->criticalChance, 1);
    EXPECT_FLOAT_EQ(sheet->evasion, 1);
    EXPECT_FLOAT_EQ(sheet->damageReduction, 1);
    EXPECT_FLOAT_EQ(sheet->counterAttackChance, 1);
    EXPECT_FLOAT_EQ(sheet->doubleAttackChance, 1);
    EXPECT_FLOAT_EQ(sheet->berserkChance, 0) << "a negative sum stops at 0";
}

TEST(RunEffects, PicksAndRelicsWithoutAUsableDefinitionDoNothing) {
    const std::vector<float> unmoved = Moved(SheetInLevel(RunSave::Record("")));
    struct Case {
        std::string name;
        std::string picks, relics;
        std::string log;  // empty: none expected
        // Does nothing by default, so the loop can call it for each case without testing whether
        // it is set.
        std::function<void()> breakCatalogue = [] {};
    };
    // Three kinds of unusable entry: the name is not in the catalogue, the level is negative, or
    // the definition exists but has a type number outside the enum. The last kind needs the
    // catalogue altered, which the fifth member does.
    const Case cases[] = {
        {"an option no skill has", RunSave::Pick("Anger", "Nope", 1), "",
         "Picked skill 'Nope' of 'Anger' has no definition; it has no effect"},
        {"a skill group that does not exist", RunSave::Pick("Nothing", "Critical Rate", 1), "",
         "Picked skill 'Critical Rate' of 'Nothing' has no definition; it has no effect"},
        {"a negative level", RunSave::Pick("Anger", "Critical Rate", -3), "", ""},
        {"an option type beyond the enum", RunSave::Pick("Anger", "Critical Rate", 1), "",
         "Skill option 'Critical Rate' has the unknown type 42; it has no effect",
         [] {
             eng::Resources::Load<SkillSO>("Skill/Anger")->skillOptions[0].typeSkill = TypeOptionSkill(42);
         }},
        {"a relic type beyond the enum", "", RunSave::Relic("Ember Fang"),
         "Relic 'Ember Fang' has the unknown type 12; it has no effect",
         [] { eng::Resources::Load<RelicSO>("Relic/Ember Fang")->typeRelic = RelicSO::TypeRelic(12); }},
        {"a relic without a definition", "", RunSave::Relic("Lost Relic"), ""},
    };
    for (const Case& c : cases) {
        Driver driver;
        // Has to run before StartScene, which reads the definitions; afterwards the sheet would
        // already hold the normal effect.
        c.breakCatalogue();
        StartScene(driver, RunSave::Record(c.picks, c.relics), "LevelScene");
        EXPECT_EQ(Moved(*RES::PlayerData()), unmoved) << c.name;
        if (!c.log.empty()) {
            EXPECT_TRUE(driver.LogContains(c.log)) << c.name;
        }
        const eng::Json saved = SavedRecord();
        // Each case saves at most one pick and one relic. An entry that cannot be used must still
        // be in the save after the level has started.
        EXPECT_EQ(saved["mySkills"].size(), c.picks.empty() ? 0u : 1u) << c.name << ": nothing is dropped";
        EXPECT_EQ(saved["myRelic"].size(), c.relics.empty() ? 0u : 1u) << c.name << ": nothing is dropped";
    }
}

TEST(RunEffects, TheFirstEquippedRelicWithADefinitionActs) {
    struct Case {
        std::string name, relics;
        // Both fields are checked in each case, since Ember Fang moves the first and Hawk Eye the
        // second: a relic that acts in addition to the chosen one shows up at once. With two
        // equipped the result is 1.1 and 1, not 1.1 and 1.15.
        float damageBoost, rangeFactor;
    } cases[] = {
        {"a stale id before it", RunSave::Relic("Lost Relic") + "," + RunSave::Relic("Hawk Eye"), 1, 1.15f},
        {"two equipped", RunSave::Relic("Ember Fang") + "," + RunSave::Relic("Hawk Eye"), 1.1f, 1},
        {"an unequipped one before it",
         RunSave::Relic("Ember Fang", false) + "," + RunSave::Relic("Hawk Eye"), 1, 1.15f},
        {"a locked one marked equipped before it",
         R"({"ID":"Ember Fang","isUnlock":false,"isEquip":true},)" + RunSave::Relic("Hawk Eye"), 1, 1.15f},
    };
    // An entry is passed over if it has no definition, is not equipped or is still locked; the
    // search then goes on to the next, so Hawk Eye acts in three of the four cases.
    for (const Case& c : cases) {
        const PlayerSO sheet = SheetInLevel(RunSave::Record("", c.relics));
        EXPECT_FLOAT_EQ(sheet.damageBoost, c.damageBoost) << c.name;
        EXPECT_FLOAT_EQ(sheet.rangeFactor, c.rangeFactor) << c.name;
    }
}
