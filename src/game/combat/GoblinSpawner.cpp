/*
 * Counts down to a wave of goblins and remembers which are out. A once-a-second tag search sets
 * maxHasilOlah, and Update lets the count run only while that is true and goblinList is empty. The
 * list empties as goblins take themselves off through RemoveGoblin or are destroyed.
 */
#include "game/combat/GoblinSpawner.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Prefabs.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void GoblinSpawner::Start() {
    instance = this;
    currentReloadSpawn = reloadSpawn;
    StartTask(CheckEverySecond());
}

eng::Task GoblinSpawner::CheckEverySecond() {
    while (true) {
        CheckHasilOlah();
        co_await eng::WaitForSeconds(kCheckInterval);
    }
}

void GoblinSpawner::CheckHasilOlah() {
    maxHasilOlah = eng::GameObject::FindGameObjectsWithTag("HasilOlah").size() >=
                   static_cast<size_t>(kProductsThatDrawGoblins);
}

void GoblinSpawner::Update() {
    std::erase_if(goblinList, [](const eng::Ref<eng::GameObject>& out) { return !out; });
    if (!goblinList.empty() || !maxHasilOlah) return;
    if (currentReloadSpawn <= 0) {
        // The integer range leaves out its top, so 2 or 3.
        StartTask(SpawnMultipleGoblin(eng::Random::Range(2, 4)));
        currentReloadSpawn = reloadSpawn;
    } else {
        // Held back, the count keeps its value: stopped at 20 s, it goes on from 20 s.
        currentReloadSpawn -= eng::Time::deltaTime;
    }
}

eng::Task GoblinSpawner::SpawnMultipleGoblin(int multi) {
    for (int i = 0; i < multi; ++i) {
        Spawngoblin();
        co_await eng::Delay(kGoblinsApartMilliseconds);
    }
}

void GoblinSpawner::Spawngoblin() {
    const float angle = eng::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // Drawing the squared radius spreads goblins evenly over the ring's area: a draw of 625 gives
    // a distance of 25 units. Drawing the plain radius would crowd the inner edge.
    const float r = eng::Random::Range(kRingInnerSquared, kRingOuterSquared);
    const float h = eng::Random::Range(0.1f, 0.2f);
    const eng::Vector3 at{std::cos(angle) * std::sqrt(r), h, std::sin(angle) * std::sqrt(r)};
    if (eng::GameObject* out = eng::Instantiate(goblin, at)) goblinList.emplace_back(out);
}

void GoblinSpawner::RemoveGoblin(const eng::GameObject& goblinObject) {
    std::erase_if(goblinList,
                  [&](const eng::Ref<eng::GameObject>& out) { return !out || out == &goblinObject; });
}
