/*
 * Converts between screen pixels, world units and clip space, all through the half view, so the
 * mappings agree on the plane. The screen size is asked of the platform on each call.
 */
#include "engine/draw/Camera.h"

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"

namespace lumo {

Camera& Camera::main() {
    return Engine::get().state<Camera>();
}

Vec2 Camera::screenSize() {
    // At least one pixel each way, so that a size of 0 cannot cause a division by zero.
    return glm::max(Vec2(Engine::get().platform().display().pixelSize()), 1.f);
}

Vec2 Camera::halfView() const {
    const float height = orthographic ? orthographicSize : kDistance * std::tan(glm::radians(fieldOfView / 2));
    const Vec2 screen = screenSize();
    return {height * screen.x / screen.y, height};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    return (screen / screenSize() * 2.f - 1.f) * halfView();
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    return (world / halfView() + 1.f) / 2.f * screenSize();
}

glm::mat4 Camera::worldToClip() const {
    // Depth is left out: the order of drawing decides what is in front.
    const Vec2 half = halfView();
    glm::mat4 matrix(0);
    matrix[0].x = 1 / half.x;
    matrix[1].y = 1 / half.y;
    // In perspective w becomes 1 + z / 60: z 30 gives 1.5, drawn at two thirds size.
    matrix[2].w = orthographic ? 0 : 1 / kDistance;
    matrix[3].w = 1;
    return matrix;
}

}  // namespace lumo
