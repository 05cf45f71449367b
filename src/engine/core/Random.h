#pragma once
#include "engine/core/RandomGenerator.h"

namespace eng {

// The engine's shared random generator.
struct Random {
    static RandomGenerator& Generator() {
        static RandomGenerator generator(static_cast<int>(0x5EED));
        return generator;
    }
    static void InitState(int seed) { Generator().InitState(seed); }
    static RandomGenerator::State state() { return Generator().state(); }
    static void SetState(RandomGenerator::State s) { Generator().SetState(s); }
    static float value() { return Generator().value(); }
    static int Range(int minInclusive, int maxExclusive) {
        return Generator().Range(minInclusive, maxExclusive);
    }
    static float Range(float minInclusive, float maxInclusive) {
        return Generator().Range(minInclusive, maxInclusive);
    }
};

}  // namespace eng
