#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Storage.h"

// The list of what the base camp has stored: one row per material, named after it, with its
// amount ("txtValue") and icon ("Image"); the latest change moves its row to the top.
class UIMaterialManager : public eng::Component {
public:
    static inline eng::Ref<UIMaterialManager> instance;

    eng::Ref<eng::GameObject> content;  // parent of the rows
    std::string rowTemplate;            // prefab of one row

    eng::GameObject* Content() const { return content.get(); }

    void Awake() override;
    void Start() override;

    // Brings the row of the entry's material in line with the base camp's stock.
    void UpdateUIMaterial(const Storage& entry);

private:
    eng::GameObject* FindRow(const std::string& name) const;
    void CreateRow(const Storage& stored, bool atTop);
};
