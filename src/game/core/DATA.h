#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/config/MaterialSO.h"
#include "game/config/SkillOption.h"
#include "game/config/WeaponSO.h"
#include "game/core/PlayerData.h"

// Holds the player record for the whole run: loads it once when created, saves it on request.
class DATA : public eng::Component {
public:
    static inline eng::Ref<DATA> d;

    PlayerData playerData;
    bool isAlreadyLoad = false;
    int NextEXP = 0;
    eng::Event<> OnLevelUp;

    void Awake() override;
    void Update() override;

    void LoadData();
    void CreateData();
    void SaveData();
    void HapusData();

    void AddExp(int amount);
    void CheckEXP();
    void LevelUp();
    void CalculateNextExp();
    eng::Event<>::Handle SetOnLevelUp(std::function<void()> listener) {
        return OnLevelUp += std::move(listener);
    }
    void RemoveListenerLevelUp(eng::Event<>::Handle listener) { OnLevelUp -= listener; }

    // Lookups over the record: the first match in list order, exact names; null when none.
    // A returned entry stays valid until its list changes size.
    MyAchivement* FindMyAchivement(std::string_view ID);
    MyShop* FindMyShop(std::string_view ID);
    MyWeapon* FindMyWeapon(std::string_view ID);
    MyWeapon* FindActiveWeapon();
    MyRelic* FindMyRelic(std::string_view ID);
    MySkill* FindMySkill(std::string_view ID);
    Storage* FindStorage(const MaterialSO& material);  // in the carried bag
    Storage* FindStorageOnBaseCamp(const MaterialSO& material);
    Storage* FindStorageOnBaseCamp(std::string_view name);
    Storage* FindStorageAccordingHasilOlah(const Storage& item);
    Storage* FindHasilOlah(std::string_view name);
    Storage* FindHasilOlahName(std::string_view name);
    ProgressionStatus* FindProgressionPlayer(int nomerUrut);
    std::shared_ptr<MaterialSO> FindMaterialAccordingHasilOlah(const Storage& product);
    static const SkillOption* FindSkillOption(std::string_view ID, const std::vector<SkillOption>& options);

    // Pickaxe catalogue lookups ("Pickaxe/...").
    std::shared_ptr<WeaponSO> FindActiveWeaponSO();
    static std::shared_ptr<WeaponSO> GetWeaponSOAccordingMaterialLevel(int level);
    static std::shared_ptr<WeaponSO> FindWeaponSOAccordingMiningPower(int power);
    MyWeapon* FindMyWeaponAccordingMiningPower(int power);

    Storage* AddToBaseCamp(const Storage& entry);
    void AddHasilOlah(const MaterialSO& product);
    static int retieveLevelInt(std::string_view sceneName);

    // Forge planners over the open requests, in board order.
    Storage* MaterialNeedToForgeFirst();
    const Storage* MaterialNeedToForgeForRespawnMaterial();

    static std::string SavePath();

private:
    // Takes the record from a save's text; false when the text is damaged (then set aside).
    bool ReadSave(const std::string& text);
    // The text of a save that needed repairs, kept as "PlayerData.json.repaired"; false when no
    // copy could be written.
    bool KeepRepairedCopy(const std::string& text);
    // A loaded level outside the level table comes back into it.
    void ClampLevel();
    // Says which saved stock, products and pickaxes the catalogue cannot resolve. They stay in the
    // record unchanged and unused (the lookups pass them over), so a repaired install finds them.
    void ReportUnresolvedEntries() const;
    // A save file that could not be read, set aside or copied is left as it is: this run does not
    // write over it. `reason` is what the player is told.
    void HoldSaves(const std::string& reason, const std::string& logLine);
    // Tells the player once per run, on the first scene with a notice, that progress is not kept.
    void ShowSaveProblem();

    std::string savesHeldBecause;  // empty while saves are written
    std::string saveProblem;       // what keeps progress from being saved, if anything
    bool saveProblemShown = false;
    bool lastSaveFailed = false;
    bool levelTableMissingSaid = false;

    std::string unknownPickaxeReported;  // said once, not on every hit
};
