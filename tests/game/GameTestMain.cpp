#include <gtest/gtest.h>

#include "game/scenes/GameScenes.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    GameScenes::RegisterAll();
    return RUN_ALL_TESTS();
}
