#pragma once
#include <cstdint>

namespace eng {

// A small seedable generator (xorshift128) whose whole state can be saved and restored.
class RandomGenerator {
public:
    struct State {
        uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(int seed = 0) { InitState(seed); }

    void InitState(int seed);
    State state() const { return state_; }
    void SetState(State state) { state_ = state; }

    uint32_t NextUInt();
    float value();                                  // [0, 1], both ends included
    int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    float Range(float minInclusive, float maxInclusive);

private:
    State state_{};
};

}  // namespace eng
