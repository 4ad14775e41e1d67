#pragma once

#include <vector>

#include "engine/draw/Painter.h"

namespace lumo {

/// What would take a touch, as the scene stands when this is made. Positions are screen pixels from the bottom left.
class HitTest {
public:
    HitTest();

    /// The topmost object there that stops touches; null if there is none.
    ObjectRef at(Vec2 screen) const;

    /// A control that a touch can reach.
    struct Target {
        ObjectRef object;
        /// A point where it does.
        Vec2 at;
        Rect box;
        bool drag;
    };
    std::vector<Target> targets() const;

    /// The nearest object from `hit` up that takes presses, or drags.
    static ObjectRef pressTaker(ObjectRef hit);
    static ObjectRef dragTaker(ObjectRef hit);

private:
    struct Candidate {
        ObjectRef object;
        std::pair<int, int> sorting;
        int mask;
        /// Around its touch area, in world units.
        Rect bounds;
        ObjectRef pressTaker;
        ObjectRef dragTaker;
    };
    const Candidate* candidateAt(Vec2 screen) const;

    Painter m_painter;
    /// Topmost first.
    std::vector<Candidate> m_candidates;
};

}  // namespace lumo
