#pragma once
#include <string>
#include <vector>

// The enemies of one authored wave (a data type only; the level summons from its map set).
struct EnemyWave {
    std::vector<std::string> enemys;  // prefab names
};
