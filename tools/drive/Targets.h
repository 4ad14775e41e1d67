#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace lumo {

/// A control that would take a touch now, were input on. In window pixels from the top left.
struct Target {
    std::string path;
    /// A point where the touch reaches the control.
    Vec2 at;
    Rect box;
    bool drag = false;
};

std::vector<Target> findTargets();

/// Between the window's pixels, from the top, and the engine's, from the bottom.
Vec2 flipVertically(Vec2 pixels);

}  // namespace lumo
