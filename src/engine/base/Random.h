#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace lumo {

/// The app's only source of chance. The engine seeds it from the platform, so a seeded run repeats exactly.
namespace Random {
void seed(uint64_t seed);

/// From `low` up to, but not including, `high`.
int range(int low, int high);
float range(float low, float high);
Vec2 insideUnitCircle();
}  // namespace Random

}  // namespace lumo
