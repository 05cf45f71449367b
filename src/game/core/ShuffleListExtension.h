#pragma once
#include <random>
#include <utility>
#include <vector>

// Shuffles lists in place with one shared generator of its own, apart from the engine's random
// generator, so shuffles never depend on the record's seed.
struct ShuffleListExtension {
    static std::mt19937& rng() {
        static std::mt19937 generator{std::random_device{}()};
        return generator;
    }
    static void Seed(unsigned seed) { rng().seed(seed); }

    // Fisher-Yates from the back.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t n = list.size(); n > 1;) {
            size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(rng());
            --n;
            std::swap(list[k], list[n]);
        }
    }
};
