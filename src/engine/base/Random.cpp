#include "engine/base/Random.h"

#include <random>

namespace lumo::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so ranges are taken by hand.
std::mt19937_64 g_generator;

}  // namespace

void seed(uint64_t seed) {
    g_generator.seed(seed);
}

int range(int low, int high) {
    if (high <= low) return low;
    return low + static_cast<int>(g_generator() % static_cast<uint64_t>(high - low));
}

float range(float low, float high) {
    constexpr int kSteps = 1 << 24;
    return low + (high - low) * static_cast<float>(range(0, kSteps)) / kSteps;
}

Vec2 insideUnitCircle() {
    while (true) {
        const Vec2 p{range(-1.f, 1.f), range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}

}  // namespace lumo::Random
