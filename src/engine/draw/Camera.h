#pragma once

#include <glm/fwd.hpp>

#include "engine/base/Math.h"

namespace lumo {

/// The one camera. It looks at the world's origin from in front of the plane that the pages lie in, and outlives
/// scene loads. Screen positions are pixels from the bottom left.
struct Camera {
    static Camera& main();
    static Vec2 screenSize();

    /// From the plane, in world units: far enough that a turning page looms without filling the screen.
    static constexpr float kDistance = 60;

    bool orthographic = true;
    /// Half the visible height in world units.
    float orthographicSize = 10.25f;
    /// Vertical, in degrees; for perspective.
    float fieldOfView = 19.4f;
    Color background{0, 0, 0, 1};

    /// Half the width and height that it sees of the plane.
    Vec2 halfView() const;
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec2 world) const;
    Rect worldToScreen(const Rect& world) const { return {worldToScreen(world.min), worldToScreen(world.max)}; }
    glm::mat4 worldToClip() const;
};

}  // namespace lumo
