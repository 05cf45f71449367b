/*
 * Checks the shared data assets and the way PlayerSO::LoadStats rebuilds the player's stats from
 * them: catalogue base plus a bonus for owned levels. Resources and RES hand out shared instances,
 * so a test that edits the talent rows or the sheet changes what LoadStats sees. Each test creates
 * its Driver first, and those with owned talents spawn DATA before calling Own. The later tests
 * cover weapon validation, skill lookup, the shared lists and, at the end, whether the shipped
 * folders load without warnings and agree with one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/testing/Driver.h"
#include "game/combat/RES.h"
#include "game/combat/WeaponSystem.h"
#include "game/config/EnemySO.h"
#include "game/config/MaterialSO.h"
#include "game/config/RelicSO.h"
#include "game/config/ShopSO.h"
#include "game/config/SkillSO.h"
#include "game/config/WeaponSO.h"
#include "game/core/DATA.h"
#include "game/core/SoundEffect.h"

using eng::testing::Driver;

namespace {

// Resolves the path on each call and does not keep the pointer. Editing rows through the result
// reaches LoadStats only because both get the same catalogue object.
std::shared_ptr<ShopSO> Talents() {
    return eng::Resources::Load<ShopSO>("Talent/Talent");
}

ShopData Talent(std::string nama, float baseValue, float scalingPerLevel) {
    ShopData talent;
    talent.nama = std::move(nama);
    talent.baseValue = baseValue;
    talent.scalingPerLevel = scalingPerLevel;
    return talent;
}

// Replaces the shared catalogue's rows with values whose fractions show every truncation.
void UseFixtureTalents() {
    Talents()->talentDatas = {
        Talent("Health", 35.9f, 2.7f),     Talent("Move Speed", 0.45f, 0.05f),
        Talent("Capacity", 20.5f, 1.5f),   Talent("Forge Time", 0.5f, 0.25f),
        Talent("Amount Pick", 1.9f, 0.6f), Talent("Damage", 5.99f, 1.5f),
    };
}

// Writes into the live save through DATA::d, so a DATA component must have been spawned first. It
// appends without looking for an existing row, so call it once per talent.
void Own(std::string id, int level) {
    DATA::d->playerData.myShop.push_back({std::move(id), true, level});
}

}  // namespace

TEST(LoadStats, WithoutOwnedTalentsEveryStatIsTheCatalogueBase) {
    Driver driver;
    driver.Spawn<DATA>("DATA");
    auto sheet = RES::PlayerData();
    ASSERT_TRUE(sheet && sheet->weapon);
    // Values that no base produces: a stat that LoadStats skipped would stay at -1 and fail, where
    // a leftover correct value would hide it.
    sheet->maxHealth = sheet->capacityBag = sheet->amountPick = sheet->talentDamage = -1;
    sheet->moveSpeed = sheet->forgeTime = -1;

    sheet->LoadStats();

    auto base = [](const char* id) { return Talents()->FindTalent(id)->baseValue; };
    // The literal pins the shipped asset, and the next line pins the rule. Retuning the Health
    // base breaks only this one.
    EXPECT_EQ(sheet->maxHealth, 35);
    EXPECT_EQ(sheet->maxHealth, static_cast<int>(base("Health")));
    EXPECT_FLOAT_EQ(sheet->moveSpeed, base("Move Speed"));
    EXPECT_EQ(sheet->capacityBag, static_cast<int>(base("Capacity")));
    EXPECT_FLOAT_EQ(sheet->forgeTime, base("Forge Time"));
    EXPECT_EQ(sheet->amountPick, static_cast<int>(base("Amount Pick")));
    EXPECT_EQ(sheet->talentDamage, static_cast<int>(base("Damage")));
}

TEST(LoadStats, OwnedLevelsAddTruncatedBonusesOnTopOfTruncatedBases) {
    Driver driver;
    driver.Spawn<DATA>("DATA");
    UseFixtureTalents();
    // Base and bonus are cut separately for whole-number stats. Health is 35.9 to 35 plus 2.7 x 2
    // = 5.4 to 5, so 40; cutting the sum 41.3 would give 41. Damage is 5 + 4 = 9, where the sum
    // 10.49 would give 10.
    Own("Health", 2);       // 35 + trunc(5.4)
    Own("Move Speed", 0);   // level 0 adds nothing
    Own("Capacity", 3);     // 20 + trunc(4.5): 24, not trunc(25.0)
    Own("Forge Time", 4);   // 0.5 + 1.0, unrounded
    Own("Amount Pick", 0);  // 1
    Own("Damage", 3);       // 5 + trunc(4.5)
    auto sheet = RES::PlayerData();
    const float criticalChance = sheet->criticalChance;

    sheet->LoadStats();

    EXPECT_EQ(sheet->maxHealth, 40);
    EXPECT_FLOAT_EQ(sheet->moveSpeed, 0.45f);
    EXPECT_EQ(sheet->capacityBag, 24);
    EXPECT_FLOAT_EQ(sheet->forgeTime, 1.5f);
    EXPECT_EQ(sheet->amountPick, 1);
    EXPECT_EQ(sheet->talentDamage, 9);
    EXPECT_EQ(sheet->criticalChance, criticalChance) << "combat modifiers are left alone";

    // Adding to the current value instead of the base would give 45 here.
    sheet->LoadStats();
    EXPECT_EQ(sheet->maxHealth, 40) << "a rebuild starts from the base again";
}

// A hand-edited save can own levels no shop sells: the whole-number stats stop at the int range.
TEST(LoadStats, HugeLevelsHoldWholeStatsAtTheIntRange) {
    Driver driver;
    driver.Spawn<DATA>("DATA");
    Talents()->talentDatas = {
        Talent("Health", 35.9f, 2.7f),
        Talent("Capacity", std::numeric_limits<float>::quiet_NaN(), 1.5f),
        Talent("Amount Pick", 1.9f, -1.9f),
        Talent("Damage", 5.99f, 1.5f),
    };
    // Converting a float beyond the int range, or NaN, to int is undefined in C++, so the limit
    // has to be applied before the cast. The sum needs holding too: 35 on top of the largest int
    // would overflow.
    Own("Health", 1'000'000'000);       // 35 + 2.7e9
    Own("Capacity", 2);                 // a base of NaN counts 0, then 0 + trunc(3.0)
    Own("Amount Pick", 2'000'000'000);  // 1 - 3.8e9
    Own("Damage", 2'000'000'000);       // 5 + 3e9
    auto sheet = RES::PlayerData();

    sheet->LoadStats();

    EXPECT_EQ(sheet->maxHealth, std::numeric_limits<int>::max());
    EXPECT_EQ(sheet->capacityBag, 3);
    // Shows that the bonus is limited before the base is added: -3.8e9 is held at the lowest int,
    // and then the base of 1 goes on top. Limiting only the sum would give the lowest int itself.
    EXPECT_EQ(sheet->amountPick, std::numeric_limits<int>::min() + 1);
    EXPECT_EQ(sheet->talentDamage, std::numeric_limits<int>::max());
}

TEST(LoadStats, TheDamageTalentGoesWithEveryWeaponInHand) {
    Driver driver;
    driver.Spawn<DATA>("DATA");
    Own("Damage", 10);
    auto& hands = driver.Spawn<WeaponSystem>("Player");
    // Gives the new WeaponSystem a frame before weapons are changed through it.
    driver.Step();
    auto sheet = RES::PlayerData();
    auto mining = eng::Resources::Load<WeaponSO>("Cobbleton/Mining");
    auto fight = eng::Resources::Load<WeaponSO>("Cobbleton/Fight");
    ASSERT_TRUE(mining && fight);
    hands.ChangeWeapon(mining, false);
    sheet->LoadStats();
    EXPECT_EQ(sheet->talentDamage, 15);  // base 5 and 1 for each of the 10 levels

    // Changing the weapon writes the shared sheet's weapon but must leave talentDamage alone, so
    // 15 is expected both before and after the next rebuild.
    hands.ChangeWeapon(fight, false);
    EXPECT_EQ(sheet->weapon, fight);
    EXPECT_EQ(sheet->talentDamage, 15) << "the fight tool keeps the talent";
    sheet->LoadStats();
    EXPECT_EQ(sheet->talentDamage, 15);
    hands.ChangeWeapon(mining, false);
    EXPECT_EQ(sheet->talentDamage, 15);
}

TEST(LoadStats, LeavesEveryWeaponAssetAsInItsFile) {
    Driver driver;
    driver.Spawn<DATA>("DATA");
    Own("Damage", 10);
    auto sheet = RES::PlayerData();
    struct Asset {
        std::string path;
        std::shared_ptr<WeaponSO> weapon;
    };
    std::vector<Asset> assets;
    for (const char* folder : {"Cobbleton", "Pickaxe"})
        for (auto& weapon : eng::Resources::LoadAll<WeaponSO>(folder))
            assets.push_back({std::string(folder) + "/" + weapon->name, weapon});
    // Keeps the loops below from passing on empty or misnamed folders.
    ASSERT_GE(assets.size(), 4u);

    // Puts each weapon in hand in turn and checks all of them each time, so four assets mean 16
    // comparisons. The assets are shared, so a talent bonus written into one would stay there and
    // show in later rounds.
    for (const Asset& inHand : assets) {
        sheet->weapon = inHand.weapon;
        sheet->LoadStats();
        for (const Asset& asset : assets) {
            // Takes the expected damage from the JSON and not from the loaded object, which could
            // itself have been changed. A file without a damage entry counts as 0.
            const auto file = eng::Resources::ReadJson(asset.path);
            ASSERT_TRUE(file) << asset.path;
            EXPECT_EQ(asset.weapon->damage, file->value("damage", 0))
                << asset.path << " with " << inHand.path << " in hand";
        }
    }
}

TEST(LoadStats, MissingPiecesAreSkippedAndTheRestIsRebuilt) {
    Driver driver;
    auto sheet = RES::PlayerData();
    // Three things are absent at once: a talent row, the weapon and DATA. The stat without a row
    // keeps its 77 and is logged, while Health still goes from 1 to its base of 35.
    std::erase_if(Talents()->talentDatas, [](const ShopData& t) { return t.nama == "Capacity"; });
    sheet->capacityBag = 77;
    sheet->maxHealth = 1;
    sheet->weapon = nullptr;

    sheet->LoadStats();  // no DATA either: owned levels are skipped

    EXPECT_EQ(sheet->capacityBag, 77);
    EXPECT_EQ(sheet->maxHealth, 35);
    EXPECT_TRUE(driver.LogContains("Talent 'Capacity' is not in Talent/Talent"));
}

TEST(LoadStats, WithoutACatalogueNothingChanges) {
    Driver driver;
    const std::string root = eng::Resources::Root();
    // Points the loader at the driver's own data directory, where it finds no catalogue. The sheet
    // is a local object, so the shared one is not involved.
    eng::Resources::SetRoot(driver.dataDir());
    PlayerSO sheet;
    sheet.maxHealth = 3;

    sheet.LoadStats();

    // Put back before the checks, as the root is global and later tests load the real assets.
    eng::Resources::SetRoot(root);
    EXPECT_EQ(sheet.maxHealth, 3);
    EXPECT_TRUE(driver.LogContains("No talent catalogue at Talent/Talent"));
}

TEST(WeaponSO, ValidationNamesLevelsFromTheAssetName) {
    Driver driver;
    struct Case {
        const char* assetName;
        const char* nama;
        int miningPower;
    } cases[] = {
        {"3_Pickaxe", "Level 3", 2}, {"1_Pickaxe", "Level 1", 0},     {"12_Pick_Axe", "Level 12", 11},
        {"Mining", "Old name", 7},   {"Iron_Pickaxe", "Old name", 7}, {"_Pickaxe", "Old name", 7},
    };
    for (const auto& c : cases) {
        WeaponSO weapon;
        weapon.nama = "Old name";
        weapon.desc = "Old text";
        weapon.miningPower = 7;
        weapon.Validate(c.assetName);
        EXPECT_EQ(weapon.nama, c.nama) << c.assetName;
        EXPECT_EQ(weapon.miningPower, c.miningPower) << c.assetName;
        EXPECT_EQ(weapon.desc, "Upgrade Base Camp to unlock it!") << c.assetName;
    }
    EXPECT_TRUE(driver.LogContains("Weapon 'Iron_Pickaxe': 'Iron' is not a level number"));
}

TEST(SkillSO, FindSkillOptionMatchesExactNamesOnly) {
    Driver driver;
    auto calm = eng::Resources::Load<SkillSO>("Skill/Calm");
    ASSERT_TRUE(calm);
    const SkillOption* shield = calm->FindSkillOption("Shield");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->typeSkill, SkillSO::TypeOptionSkill::shield);
    // A different case, a trailing space, an empty name and an unknown name must each return null,
    // not the nearest option.
    for (const char* id : {"shield", "Shield ", "", "Evasions"})
        EXPECT_EQ(calm->FindSkillOption(id), nullptr) << '"' << id << '"';
}

TEST(RES, SharedAssetsAreOneInstanceEach) {
    Driver driver;
    EXPECT_EQ(RES::PlayerData(), RES::PlayerData());
    auto channel = RES::InputChannel();
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel, RES::InputChannel());
    // All three flags must be off in a freshly loaded channel; whoever reads the input has to
    // switch it on.
    EXPECT_FALSE(channel->IsActive || channel->IsDashing || channel->DashReady);

    auto enemies = RES::EnemyList();
    ASSERT_TRUE(enemies);
    EXPECT_EQ(enemies, RES::EnemyList());
    EXPECT_EQ(enemies->Count(), 0u);
}

TEST(RES, EnemyListForgetsNothingByItselfAndNeverMatchesTheDestroyed) {
    Driver driver;
    auto enemies = RES::EnemyList();
    eng::GameObject& rock = driver.Spawn("Rock");
    eng::GameObject& goblin = driver.Spawn("Goblin");
    enemies->Add(rock);
    enemies->Add(goblin);
    EXPECT_TRUE(enemies->Contains(goblin));

    eng::Object::Destroy(rock);
    driver.Step();
    // An empty reference, which points to nothing just as the destroyed rock's entry now does. The
    // list must not take the two for equal, or Remove(gone) would drop the rock's entry.
    eng::Ref<eng::GameObject> gone;
    EXPECT_EQ(enemies->Count(), 2u) << "a destroyed entry stays until it is removed";
    EXPECT_FALSE(enemies->Contains(gone));
    EXPECT_FALSE(enemies->Remove(gone));
    EXPECT_EQ(enemies->Count(), 2u);

    EXPECT_TRUE(enemies->Remove(goblin));
    // Removing twice is harmless: the second call reports false and leaves the count alone.
    EXPECT_FALSE(enemies->Remove(goblin));
    EXPECT_FALSE(enemies->Contains(goblin));
    EXPECT_EQ(enemies->Count(), 1u);
}

TEST(Catalogues, EveryFolderLoadsCleanlyAndFitsTogether) {
    Driver driver;

    auto pickaxes = eng::Resources::LoadAll<WeaponSO>("Pickaxe");
    std::set<int> powers;
    for (const auto& pickaxe : pickaxes) {
        // std::stoi reads the leading digits and stops at the first other character, but throws if
        // there are none, so a pickaxe asset has to start with its level.
        const int level = std::stoi(pickaxe->name);
        EXPECT_EQ(pickaxe->nama, "Level " + std::to_string(level)) << pickaxe->name;
        EXPECT_EQ(pickaxe->miningPower, level - 1) << pickaxe->name;
        powers.insert(pickaxe->miningPower);
    }
    EXPECT_EQ(powers.size(), pickaxes.size()) << "one pickaxe per mining power";
    // Each world raises the need by 8: a material that requires 2 in world 1 needs 10 in world 2
    // and 18 in world 3. A gap in the pickaxe powers would leave that material impossible to mine.
    for (const auto& material : eng::Resources::LoadAll<MaterialSO>("Material"))
        for (int world = 1; world <= 3; ++world)
            EXPECT_TRUE(powers.contains(material->requiredPickaxe + 8 * (world - 1)))
                << material->nama << " in world " << world << " needs a pickaxe";
    for (int gatePower : {8, 16}) EXPECT_TRUE(powers.contains(gatePower));

    for (const char* tool : {"Cobbleton/Fight", "Cobbleton/Mining", "Cobbleton/Chopping"}) {
        auto weapon = eng::Resources::Load<WeaponSO>(tool);
        ASSERT_TRUE(weapon) << tool;
        EXPECT_FALSE(weapon->projectile.empty()) << tool;
        EXPECT_GT(weapon->range, 0) << tool;
        EXPECT_TRUE(eng::Resources::Load<SoundEffect>(weapon->soundEffect)) << tool << " sound";
    }
    for (const auto& pickaxe : pickaxes) {
        // A pickaxe may go without a sound, but a sound it names must load. The three tools above
        // have no such exception.
        if (pickaxe->soundEffect.empty()) continue;
        EXPECT_TRUE(eng::Resources::Load<SoundEffect>(pickaxe->soundEffect)) << pickaxe->name << " sound";
    }

    auto talents = Talents();
    ASSERT_TRUE(talents);
    for (const char* id :
         {"Health", "Move Speed", "Capacity", "Forge Time", "Amount Pick", "Damage", "Soldier"})
        EXPECT_NE(talents->FindTalent(id), nullptr) << id;
    // A PlayerSO built in code and the loaded sheet must both start from the catalogue bases, so
    // the stats agree even before LoadStats has run. Change a base and both defaults have to
    // follow.
    const PlayerSO fresh;
    auto sheet = RES::PlayerData();
    // The cast gives both list entries the same pointer type, without which the braced list could
    // not be deduced.
    for (const PlayerSO* stats : {&fresh, static_cast<const PlayerSO*>(sheet.get())}) {
        EXPECT_EQ(stats->maxHealth, static_cast<int>(talents->FindTalent("Health")->baseValue));
        EXPECT_FLOAT_EQ(stats->moveSpeed, talents->FindTalent("Move Speed")->baseValue);
        EXPECT_EQ(stats->capacityBag, static_cast<int>(talents->FindTalent("Capacity")->baseValue));
    }

    auto skills = eng::Resources::LoadAll<SkillSO>("Skill");
    for (const char* id : {"Anger", "Calm", "Courage", "Determination", "Joy"})
        EXPECT_TRUE(std::ranges::any_of(skills, [id](const auto& s) { return s->name == id; })) << id;
    for (const auto& skill : skills) EXPECT_FALSE(skill->skillOptions.empty()) << skill->name;

    auto relics = eng::Resources::LoadAll<RelicSO>("Relic");
    EXPECT_GE(relics.size(), 4u);
    for (const auto& relic : relics) EXPECT_FALSE(relic->nama.empty()) << relic->name;

    std::set<MaterialType> guarded;
    for (const auto& enemy : eng::Resources::LoadAll<EnemySO>("EnemyTarsk")) {
        EXPECT_FALSE(enemy->prefab.empty());
        // insert reports false in second when the material is already there, so a second enemy on
        // one material fails here, and the size check below then asks for ten different materials.
        EXPECT_TRUE(guarded.insert(enemy->materialType).second) << "two enemies guard one material";
    }
    EXPECT_EQ(guarded.size(), 10u);

    EXPECT_TRUE(RES::InputChannel());
    EXPECT_TRUE(RES::EnemyList());
    // Has to stay last: it fails on any log line above Info level, and so covers the warnings of
    // all the loads before it.
    for (const auto& line : driver.log())
        if (line.level != eng::LogLevel::Info) ADD_FAILURE() << "logged: " << line.text;
}
