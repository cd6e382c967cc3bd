// The engine's random numbers. They are for games, not for secrets, and for the main thread.
#pragma once

namespace vorn {

class Random {
public:
    Random() = delete;

    // From `from` up to, or down to, but not including `to`; `from` when they are equal.
    static int Range(int from, int to);
    // Both ends included.
    static float Range(float from, float to);
    // The same seed gives the same numbers after it.
    static void InitState(unsigned seed);
};

}  // namespace vorn
