#include "fuzz/FuzzEntry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/GameObjectList.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/TolvaneEngine/Scripts/Actors/ActorMovementData.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"
#include "game/TolvaneEngine/Scripts/Data/UniqueIntListVariable.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatherableDefinition.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDatabase.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDefinitionLookup.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerator.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/SellerFloatingImageDefinition.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/SellerFloatingTextDefinition.h"
#include "game/TolvaneEngine/Scripts/Processors/Spawners/SpawnerDefinition.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/MultipleConditionDefinition.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/StockpilerDefinition.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerManager.h"
#include "game/config/BaseCampScalingSO.h"
#include "game/config/BaseCampUpgradeSO.h"
#include "game/config/EnemySO.h"
#include "game/config/LevelConfSO.h"
#include "game/config/LevelUpSO.h"
#include "game/config/MaterialSO.h"
#include "game/config/MeshLooks.h"
#include "game/config/PlayerSO.h"
#include "game/config/RelicSO.h"
#include "game/config/RequestKingSO.h"
#include "game/config/ShopSO.h"
#include "game/config/SkillSO.h"
#include "game/config/WeaponSO.h"
#include "game/core/PlayerData.h"
#include "game/core/SoundEffect.h"
#include "game/scenes/MaterialField.h"

namespace fuzz {

namespace {

template <class T>
bool Loads(std::string_view text, std::string_view path) {
    return eng::Resources::Parse<T>(text, path) != nullptr;
}

struct Kind {
    std::string_view path;  // where such an asset lives; the name part becomes the asset's name
    bool (*load)(std::string_view text, std::string_view path);
};

// Picked by the first byte, wrapping around: new kinds go at the end so that kept inputs keep theirs.
constexpr Kind kKinds[] = {
    {"Animation/Clips/Fuzz", Loads<eng::AnimationClip>},
    {"Animation/Controllers/Fuzz", Loads<eng::AnimatorController>},
    {"Animation/Overrides/Fuzz", Loads<eng::AnimatorOverrideController>},
    {"BaseCamp/Scaling Fuzz", Loads<BaseCampScalingSO>},
    {"BaseCamp/Upgrade Fuzz", Loads<BaseCampUpgradeSO>},
    {"EnemyTarsk/Fuzz", Loads<EnemySO>},
    {"Field/Fuzz", Loads<MaterialField>},
    {"LevelConf/Fuzz", Loads<LevelConfSO>},
    {"LevelUp/Fuzz", Loads<LevelUpSO>},
    {"Manager/Enemies", Loads<eng::GameObjectList>},
    {"Manager/Input Channel", Loads<TolvaneEngine::InputChannel>},
    {"Manager/Movement", Loads<TolvaneEngine::ActorMovementData>},
    {"Manager/PlayerData", Loads<PlayerSO>},
    {"Material/Fuzz", Loads<MaterialSO>},
    {"Mesh/Looks", Loads<MeshLooks>},
    {"Pickaxe/7_Fuzz", Loads<WeaponSO>},
    {"Relic/Fuzz", Loads<RelicSO>},
    {"RequestKing/Fuzz", Loads<RequestKingSO>},
    {"SFX/Fuzz", Loads<SoundEffect>},
    {"Skill/Fuzz", Loads<SkillSO>},
    {"Talent/Talent", Loads<ShopSO>},
    {"Tolvane/Gathering/Fuzz Node", Loads<TolvaneEngine::GatherableDefinition>},
    {"Tolvane/Gathering/Fuzz Tool", Loads<TolvaneEngine::GatheringToolDefinition>},
    {"Tolvane/Gathering/Fuzz Type", Loads<TolvaneEngine::GatheringToolType>},
    {"Tolvane/Gathering/Fuzz Database", Loads<TolvaneEngine::GatheringToolDatabase>},
    {"Tolvane/Gathering/Fuzz Lookup", Loads<TolvaneEngine::GatheringToolDefinitionLookup>},
    {"Tolvane/Processors/Fuzz Recipe", Loads<TolvaneEngine::MultipleConditionRuleset>},
    {"Tolvane/Processors/Fuzz Workbench", Loads<TolvaneEngine::MultipleConditionDefinition>},
    {"Tolvane/Processors/Fuzz Stockpile Rule", Loads<TolvaneEngine::StockpilerRuleset>},
    {"Tolvane/Processors/Fuzz Stockpiler", Loads<TolvaneEngine::StockpilerDefinition>},
    {"Tolvane/Processors/Fuzz Spawner", Loads<TolvaneEngine::SpawnerDefinition>},
    {"Tolvane/Processors/Fuzz Image Seller", Loads<TolvaneEngine::SellerFloatingImageDefinition>},
    {"Tolvane/Processors/Fuzz Text Seller", Loads<TolvaneEngine::SellerFloatingTextDefinition>},
    {"Tolvane/LevelGeneration/Fuzz Level", Loads<TolvaneEngine::LevelGeneratorDefinition>},
    {"Tolvane/LevelGeneration/Fuzz Generator", Loads<TolvaneEngine::LevelGenerator>},
    {"Tolvane/Workers/Fuzz Manager", Loads<TolvaneEngine::WorkerManager>},
};

const Kind* KindOf(std::string_view bytes) {
    if (bytes.empty()) return nullptr;
    return &kKinds[static_cast<unsigned char>(bytes.front()) % std::size(kKinds)];
}

bool ReportedInLog() {
    return std::ranges::any_of(eng::Log::Captured(),
                               [](const eng::LogLine& line) { return line.level != eng::LogLevel::Info; });
}

}  // namespace

Verdict LoadSave(std::string_view text) {
    std::vector<std::string> repairs;
    const std::optional<PlayerData> first = PlayerData::FromSaveText(text, repairs);
    if (!first) return {};
    Verdict verdict;
    verdict.loaded = true;
    std::vector<std::string> repairsAgain;
    const std::optional<PlayerData> again = PlayerData::FromSaveText(first->ToSaveText(), repairsAgain);
    if (!again)
        verdict.fault = "the saved text does not load";
    else if (!repairsAgain.empty())
        verdict.fault = "the saved text needs a repair at " + repairsAgain.front();
    else if (*again != *first)
        verdict.fault = "the record changed on a save and a load";
    return verdict;
}

Verdict LoadCatalogue(std::string_view bytes) {
    const Kind* kind = KindOf(bytes);
    if (!kind) return {};
    eng::Log::StartCapture();
    Verdict verdict;
    verdict.loaded = kind->load(bytes.substr(1), kind->path);
    if (!verdict.loaded && !ReportedInLog()) verdict.fault = "refused without a log line";
    return verdict;
}

namespace {

// A save manager of its own over fresh variables, with the guids of the game's assets.
struct GameData {
    std::shared_ptr<TolvaneEngine::IntVariable> money = std::make_shared<TolvaneEngine::IntVariable>();
    std::shared_ptr<TolvaneEngine::IntVariable> level = std::make_shared<TolvaneEngine::IntVariable>();
    std::shared_ptr<TolvaneEngine::UniqueIntListVariable> tools =
        std::make_shared<TolvaneEngine::UniqueIntListVariable>();
    TolvaneEngine::SaveManager manager;

    GameData() {
        money->_guid = "6f1c2a8e-money";
        level->_guid = "b37d90c4-current-level";
        level->_initialValue = 1;
        tools->_guid = "e4f07b23-owned-tools";
        tools->_initialValue = {0};
        manager._saveables = {money, level, tools};
    }
    bool operator==(const GameData& other) const {
        return money->RuntimeValue() == other.money->RuntimeValue() &&
               level->RuntimeValue() == other.level->RuntimeValue() &&
               tools->RuntimeValue() == other.tools->RuntimeValue();
    }
};

}  // namespace

Verdict LoadGameData(std::string_view text) {
    eng::Log::StartCapture();
    using Result = TolvaneEngine::SaveManager::RestoreResult;
    GameData first;
    std::string why;
    Verdict verdict;
    if (first.manager.RestoreFromText(text, why) == Result::Refused) {
        if (why.empty()) verdict.fault = "refused without a reason";
        return verdict;
    }
    verdict.loaded = true;
    const std::string saved = first.manager.SaveText();
    GameData again;
    const Result result = again.manager.RestoreFromText(saved, why);
    if (result == Result::Refused)
        verdict.fault = "the saved text does not load: " + why;
    else if (result == Result::Repaired)
        verdict.fault = "the saved text needs a repair";
    else if (!(again == first))
        verdict.fault = "the variables changed on a save and a load";
    else if (again.manager.SaveText() != saved)
        verdict.fault = "the saved text changed on a load and a save";
    return verdict;
}

std::string_view CatalogueKind(std::string_view bytes) {
    const Kind* kind = KindOf(bytes);
    return kind ? kind->path : std::string_view();
}

void SetUpLog() {
    eng::Log::keepOn = true;
    eng::Log::toStderr = false;
    eng::Log::StartCapture();
}

int Check(const Verdict& verdict) {
    if (verdict.fault.empty()) return 0;
    std::fprintf(stderr, "fuzz fault: %s\n", verdict.fault.c_str());
    std::abort();
}

}  // namespace fuzz
