#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace lumo {

class Picture;

/// A picture, or a plain colour, stretched between four corners.
struct Quad {
    /// Clip space with w for perspective: bottom left, bottom right, top right, top left of the picture.
    std::array<Vec4, 4> corners;
    Picture* picture = nullptr;
    /// The part of the picture that is shown, in fractions from its bottom left.
    Rect uv{{0, 0}, {1, 1}};
    Color color = kWhite;
    /// Index of the innermost mask in `DrawList::masks`, or -1.
    int mask = -1;
};

/// One frame, back to front: all that the renderer knows of the scene.
struct DrawList {
    Color background{0, 0, 0, 1};
    std::vector<Quad> quads;
    /// A mask lets through what lies in its quad, where its picture (if any) is at least half opaque, and inside its
    /// own `mask` in turn.
    std::vector<Quad> masks;
};

}  // namespace lumo
