#pragma once
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Sends goblins for the forged products piling up in a mining world: while 20 or more lie about
// and no goblin is out, a 50 s count runs; then 2 or 3 goblins come, 2 s apart, on a ring 20 to 30
// units from the camp.
class GoblinSpawner : public eng::Component {
public:
    static inline eng::Ref<GoblinSpawner> instance;

    static constexpr int kProductsThatDrawGoblins = 20;
    static constexpr float kCheckInterval = 1;  // seconds of game time
    static constexpr int kGoblinsApartMilliseconds = 2000;
    static constexpr float kRingInnerSquared = 400;  // 20 units
    static constexpr float kRingOuterSquared = 900;  // 30 units

    std::string goblin;  // the template
    float reloadSpawn = 50;
    float currentReloadSpawn = 0;
    std::vector<eng::Ref<eng::GameObject>> goblinList;  // the goblins out, in order
    bool maxHasilOlah = false;                          // 20 or more products lie in the world

    void Start() override;
    void Update() override;

    void CheckHasilOlah();
    eng::Task SpawnMultipleGoblin(int multi);
    void Spawngoblin();
    void RemoveGoblin(const eng::GameObject& goblinObject);

private:
    eng::Task CheckEverySecond();
};
