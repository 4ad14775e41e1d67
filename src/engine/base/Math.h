#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace lumo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = glm::vec4;
inline const Color kWhite{1, 1, 1, 1};

/// Local positions and sizes are design pixels; world positions are units of this many pixels. Y points up in both.
inline constexpr float kPixelsPerUnit = 100;

/// An axis-aligned box.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y; }
    bool overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    /// The point at these fractions of the width and height.
    Vec2 at(Vec2 fraction) const { return min + fraction * size(); }
};

}  // namespace lumo
