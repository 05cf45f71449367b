#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "LevelTable.h"
#include "TutorialDone.h"
#include "engine/assets/Json.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/core/FaceCamera.h"
#include "game/core/IconManager.h"
#include "game/core/UICurrencyManager.h"
#include "game/core/UIMaterialManager.h"

using eng::testing::Driver;

namespace {

std::string TextAt(const Driver& driver, std::string_view path) {
    eng::GameObject* object = driver.Find(path);
    auto* label = object ? object->GetComponent<eng::Text>() : nullptr;
    return label ? label->text : "(no label at " + std::string(path) + ")";
}

eng::Json Saved() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"));
}

// A mining world with its HUD over a record the test prepares before the scene starts.
class MiningHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseLevelTable(kRuleTestLevels);
        data = &driver.Spawn<DATA>("DATA");
        FinishTutorial(data->playerData);
    }

    void StartWorld() {
        data->CalculateNextExp();
        driver.LoadScene("Gameplay 1");
        driver.Step();
        ASSERT_TRUE(UICurrencyManager::Instance);
    }

    std::string Exp(std::string_view child) { return TextAt(driver, "Canvas/HUD/EXP/" + std::string(child)); }

    Driver driver;
    DATA* data = nullptr;
};

// The dream HUD with the icon table, on its own canvas.
class DreamHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = &driver.Spawn<DATA>("DATA");
        driver.Build([] {
            auto& icons = eng::GameObject::Create("IconManager").AddComponent<IconManager>();
            icons.darkness = "darkness picture";
            icons.keys = "keys picture";
            icons.goldSoul = "soul picture";
            icons.heart = "heart picture";
            auto& canvas = eng::GameObject::Create("Canvas");
            canvas.AddComponent<eng::Canvas>();
            eng::Instantiate("CurrencyUI", &canvas.transform())->SetName("CurrencyUI");
        });
        driver.Step();
        ASSERT_TRUE(CurrencyUI::currencyUI);
        ui = CurrencyUI::currencyUI.get();
    }

    Driver driver;
    DATA* data = nullptr;
    CurrencyUI* ui = nullptr;
};

}  // namespace

TEST(CurrencyUI, DifficultyNames) {
    const char* names[] = {"Normal",   "Medium",    "Hard",      "Very Hard",  "Hell I",
                           "Hell II",  "Hell III",  "Inferno I", "Inferno II", "Inferno III",
                           "Heaven I", "Heaven II", "Heaven III"};
    for (int level = 0; level < 13; ++level) EXPECT_EQ(CurrencyUI::GetNameDifficulty(level), names[level]);
    EXPECT_EQ(CurrencyUI::GetNameDifficulty(13), "Unknowns");
    EXPECT_EQ(CurrencyUI::GetNameDifficulty(-1), "Unknowns");
}

TEST(CurrencyUI, CurrencyToStringShortForms) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},          {999, "999"},        {1000, "1k"},          {1500, "1.5k"},  {1250, "1.3k"},
        {999999, "1000k"}, {2000000, "2M"},     {-5000, "-5000"},      {3.5e9, "3.5G"}, {1e18, "1E"},
        {1e20, "100E"},    {1e21, "1.00e+021"}, {2.5e24, "2.50e+024"},
    };
    for (const auto& c : cases) EXPECT_EQ(CurrencyUI::CurrencyToString(c.value), c.text) << c.value;
}

TEST_F(MiningHudTest, StartShowsTheRecordAndRefreshEXPFollowsEveryGain) {
    data->playerData.level = 3;  // needs 26 to finish, the next level 36
    data->playerData.exp = 8;
    data->playerData.currency.coin = -20;
    data->playerData.currency.gem = 7;
    StartWorld();
    EXPECT_EQ(Exp("txtValue"), "8/26");
    EXPECT_EQ(Exp("LevelBadge/txtLevel"), "3");
    auto* slider = driver.Find("Canvas/HUD/EXP/Slider")->GetComponent<eng::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_FLOAT_EQ(slider->maxValue(), 26);
    EXPECT_EQ(TextAt(driver, "Canvas/HUD/Coin/txtValue"), "-20") << "a negative purse shows as negative";
    EXPECT_EQ(TextAt(driver, "Canvas/HUD/Gem/txtValue"), "7");

    struct Case {
        int gain;
        const char* text;
        const char* level;
        float fill;
    } cases[] = {{5, "13/26", "3", 13 / 26.0f}, {20, "0/36", "4", 0}, {9, "9/36", "4", 9 / 36.0f}};
    for (const auto& c : cases) {
        data->AddExp(c.gain);
        EXPECT_EQ(Exp("txtValue"), c.text) << "after +" << c.gain;
        EXPECT_EQ(Exp("LevelBadge/txtLevel"), c.level) << "after +" << c.gain;
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.fill) << "after +" << c.gain;
        EXPECT_FLOAT_EQ(slider->fillImage->fillAmount, c.fill) << "the bar's fill follows the slider";
    }
}

TEST_F(MiningHudTest, CurrencyBurstFliesOntoItsCounterAndCleansUp) {
    StartWorld();
    UICurrencyManager& hud = *UICurrencyManager::Instance;
    eng::Vector2 counter = hud.coinTransform()->screenPosition();
    eng::Transform& bursts = hud.burstParent->transform();
    hud.CurrencyUIAnimation({640, 360, 0}, hud.IconCoin(), {counter.x, counter.y, 0}, {40, 30, 1},
                            {1, 0.8f, 0.2f, 1});
    ASSERT_EQ(bursts.childCount(), 2) << "the marker and the emitter";
    auto* emitter = bursts.gameObject().GetComponentInChildren<eng::UIParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->sprite, "coin");
    EXPECT_EQ(emitter->startSize, eng::Vector3(40, 30, 1));
    ASSERT_FALSE(emitter->particles().empty());
    EXPECT_EQ(emitter->particles()[0].position, eng::Vector2(640, 360));

    int emitted = static_cast<int>(emitter->particles().size());
    int arrived = 0;
    emitter->onParticleArrived += [&] { ++arrived; };
    driver.Advance(2);
    EXPECT_EQ(arrived, emitted) << "every icon lands on the coin counter";
    EXPECT_EQ(bursts.childCount(), 2);
    driver.Advance(1.1f);
    EXPECT_EQ(bursts.childCount(), 0) << "marker and emitter are gone 3 s after the burst";
}

TEST_F(MiningHudTest, MaterialRowsFollowTheBaseCamp) {
    data->playerData.storagesBaseCamp = {{"Stone", 2, false}, {"Wood", 1, false}};
    StartWorld();
    UIMaterialManager& list = *UIMaterialManager::instance;
    auto rows = [&] {
        std::string names;
        for (eng::Transform* row : list.Content()->transform().children())
            if (!row->gameObject().IsDestroying())
                names += row->gameObject().name() + "=" +
                         TextAt(driver, "Canvas/HUD/Materials/" + row->gameObject().name() + "/txtValue") +
                         " ";
        return names;
    };
    EXPECT_EQ(rows(), "Stone=2 Wood=1 ");

    const Storage copper{"Copper", 1, false};
    const Storage stone{"Stone", 1, false};
    struct Case {
        const char* step;
        std::function<void()> change;
        const Storage& entry;
        const char* rows;
    } cases[] = {
        {"first copper", [&] { data->AddToBaseCamp(copper); }, copper, "Copper=1 Stone=2 Wood=1 "},
        {"more copper", [&] { data->AddToBaseCamp(copper); }, copper, "Copper=2 Stone=2 Wood=1 "},
        {"more stone", [&] { data->AddToBaseCamp(stone); }, stone, "Stone=3 Copper=2 Wood=1 "},
        {"stone used up",
         [&] {
             std::erase(data->playerData.storagesBaseCamp, Storage{"Stone", 3, false});
         },
         stone, "Copper=2 Wood=1 "},
    };
    for (const auto& c : cases) {
        c.change();
        list.UpdateUIMaterial(c.entry);
        EXPECT_EQ(rows(), c.rows) << c.step;
        driver.Advance(0.25f);
    }
    EXPECT_EQ(driver.Find("Canvas/HUD/Materials/Copper/Image")->GetComponent<eng::Image>()->sprite,
              "icon_copper");
    EXPECT_EQ(driver.Find("Canvas/HUD/Materials/Copper")->transform().localScale(), eng::Vector3(1))
        << "the punch ends at the row's own size";
}

TEST_F(MiningHudTest, MaterialRowsNameTheirMaterialAndStackTheLatestOnTop) {
    data->playerData.storagesBaseCamp = {{"Stone", 2, false}, {"Wood", 1, false}};
    StartWorld();
    auto rows = [&] {
        std::string shown;
        for (eng::Transform* row : UIMaterialManager::instance->Content()->transform().children()) {
            if (row->gameObject().IsDestroying()) continue;
            const std::string path = "Canvas/HUD/Materials/" + row->gameObject().name();
            const auto* rect = row->gameObject().GetComponent<eng::RectTransform>();
            shown += TextAt(driver, path + "/txtName") + " " + TextAt(driver, path + "/txtValue") + " at " +
                     std::to_string(static_cast<int>(rect->anchoredPosition.y)) + "; ";
        }
        return shown;
    };
    EXPECT_EQ(rows(), "Stone 2 at 0; Wood 1 at -44; ");

    const Storage copper{"Copper", 1, false};
    data->AddToBaseCamp(copper);
    UIMaterialManager::instance->UpdateUIMaterial(copper);
    driver.Step();
    EXPECT_EQ(rows(), "Copper 1 at 0; Stone 2 at -44; Wood 1 at -88; ");
}

TEST_F(DreamHudTest, RewardPaysSavesRedrawsAndFliesToItsPurse) {
    struct Case {
        const char* id;
        const char* savedAs;
        const char* label;
        const char* icon;
        const char* sprite;
        float rate;
        int Currency::*purse;
    } cases[] = {
        {"darkness", "coin", "Darkness", "Darkness/Icon", "darkness picture", 5, &Currency::coin},
        {"keys", "gem", "Keys", "Keys/Icon", "keys picture", 1, &Currency::gem},
        {"goldSoul", "goldSoul", "GoldSoul", "GoldSoul/Icon", "soul picture", 1, &Currency::goldSoul},
        {"heart", "heart", "Heart", "Heart/Icon", "heart picture", 1, &Currency::heart},
    };
    eng::UIParticleEmitter& burst = *ui->sss;
    int arrived = 0;
    burst.onParticleArrived += [&] { ++arrived; };
    for (const auto& c : cases) {
        eng::GameObject* icon = driver.Find("Canvas/CurrencyUI/" + std::string(c.icon));
        EXPECT_EQ(icon->GetComponent<eng::Image>()->sprite, c.sprite) << "icons come from the icon table";

        arrived = 0;
        ui->InitRewardCurrrency(c.id, 5, nullptr);
        EXPECT_EQ(data->playerData.currency.*c.purse, 5) << c.id;
        EXPECT_EQ(Saved()["currency"][c.savedAs], 5) << c.id << " is saved at once";
        EXPECT_EQ(TextAt(driver, "Canvas/CurrencyUI/" + std::string(c.label) + "/txtValue"), "5") << c.id;
        EXPECT_EQ(burst.sprite, c.sprite) << c.id;
        EXPECT_EQ(burst.attractor.get(), icon) << c.id;
        EXPECT_FLOAT_EQ(burst.emissionRate, c.rate) << c.id;

        driver.Advance(4);
        EXPECT_EQ(arrived, static_cast<int>(c.rate * burst.duration))
            << c.id << ": each icon reaches its purse";
    }
}

TEST_F(DreamHudTest, UnknownRewardPaysNothingShowsNoBurstAndSaysSo) {
    eng::UIParticleEmitter& burst = *ui->sss;
    int arrived = 0;
    burst.onParticleArrived += [&] { ++arrived; };
    ui->InitRewardCurrrency("keys", 5, nullptr);
    driver.Advance(4);
    ASSERT_EQ(arrived, static_cast<int>(burst.emissionRate * burst.duration)) << "the keys burst played";
    ASSERT_FALSE(burst.isPlaying());
    eng::Files::Remove(DATA::SavePath());
    const Currency before = data->playerData.currency;

    arrived = 0;
    ui->InitRewardCurrrency("Anger3", 50, nullptr);
    EXPECT_FALSE(burst.isPlaying()) << "the last burst is not replayed";
    driver.Step();
    EXPECT_TRUE(burst.particles().empty());
    driver.Advance(4);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(data->playerData.currency, before);
    EXPECT_TRUE(eng::Files::Exists(DATA::SavePath())) << "the grant still saves";
    EXPECT_TRUE(driver.LogContains("CurrencyUI: no purse for reward 'Anger3'; nothing paid, no burst"));
}

TEST_F(DreamHudTest, Badges) {
    eng::GameObject* map = driver.Find("Canvas/CurrencyUI/MapLevelStatus");
    ui->SetMapLevelStatus(true, 0, 3);
    EXPECT_TRUE(map->activeSelf());
    EXPECT_EQ(TextAt(driver, "Canvas/CurrencyUI/MapLevelStatus/txt"), "1-3");
    ui->SetMapLevelStatus(false, 4, 9);
    EXPECT_FALSE(map->activeSelf());
    ui->SetMapLevelStatus(true, 4, 9);
    EXPECT_EQ(TextAt(driver, "Canvas/CurrencyUI/MapLevelStatus/txt"), "5-9");

    data->playerData.difficulty = 12;
    ui->SetDiffStatus(true);
    EXPECT_EQ(TextAt(driver, "Canvas/CurrencyUI/DiffStatus/txt"), "Heaven III");
    EXPECT_TRUE(driver.Find("Canvas/CurrencyUI/DiffStatus")->activeSelf());
    ui->SetDiffStatus(false);
    EXPECT_FALSE(driver.Find("Canvas/CurrencyUI/DiffStatus")->activeSelf());
}

TEST(FaceCamera, TurnsAboutTheVerticalAxisOnly) {
    Driver driver;
    auto& camera = driver.Spawn<eng::Camera>("Camera", {0, 20, 0});
    auto& label = driver.Spawn<FaceCamera>("Label", {0, 0, 0});
    struct Case {
        eng::Vector3 cameraAt;
        eng::Vector3 forward;
    } cases[] = {
        {{10, 20, 0}, {1, 0, 0}}, {{0, -5, -3}, {0, 0, -1}}, {{-4, 1, 4}, {-0.7071068f, 0, 0.7071068f}}};
    for (const auto& c : cases) {
        camera.transform().SetPosition(c.cameraAt);
        driver.Step();
        eng::Vector3 forward = label.transform().forward();
        EXPECT_NEAR(forward.x, c.forward.x, 1e-5f);
        EXPECT_NEAR(forward.y, c.forward.y, 1e-5f);
        EXPECT_NEAR(forward.z, c.forward.z, 1e-5f);
        EXPECT_NEAR(label.transform().up().y, 1, 1e-5f) << "stays upright";
    }
}
