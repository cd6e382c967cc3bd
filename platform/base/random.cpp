/*
 * Both ranges draw from one shared generator, seeded from the random device on first use, so
 * InitState restarts the sequence for both.
 */
#include "base/random.h"

#include <random>

namespace vorn {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device()()};
    return generator;
}

int Draw(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(Generator());
}

}  // namespace

int Random::Range(int from, int to) {
    if (from == to) return from;
    // Range(5, 2) draws from 3 to 5: `to` is left out in either direction.
    return from < to ? Draw(from, to - 1) : Draw(to + 1, from);
}

float Random::Range(float from, float to) {
    constexpr int kSteps = 1 << 24;
    return std::lerp(from, to, static_cast<float>(Draw(0, kSteps)) / kSteps);
}

void Random::InitState(unsigned seed) {
    Generator().seed(seed);
}

}  // namespace vorn
