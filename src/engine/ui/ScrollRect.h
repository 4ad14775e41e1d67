#pragma once

#include "engine/input/PointerHandler.h"

namespace lumo {

/// Lets a drag slide `content` about behind its object's box, as far as the content's own box reaches, and lets it
/// glide on afterwards. A `RectMask` beside it hides what sticks out.
class ScrollRect : public PointerHandler {
public:
    ObjectRef content;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    /// Pixels a second.
    Vec2 velocity{0, 0};
    /// With the normalised position, whoever moved the content.
    Signal<Vec2> onValueChanged;

    /// From 0, with the content's left or bottom edge in view, to 1.
    Vec2 normalizedPosition() const;
    bool dragging() const { return m_dragging; }

    bool takesDrags() const override { return true; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override { m_dragging = false; }
    void fields(Fields& field) override;

private:
    void onStart() override;
    void onUpdate() override;
    /// The content positions that keep the view covered.
    Rect travel() const;
    void moveTo(Vec2 position);

    bool m_dragging = false;
    Vec2 m_grip{0, 0};
    Vec2 m_lastPosition{0, 0};
};

}  // namespace lumo
