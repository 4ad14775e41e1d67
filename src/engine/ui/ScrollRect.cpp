/*
 * Turns drags and leftover speed into positions of the content, which moveTo() holds within
 * travel(). While a drag lasts, onUpdate() measures the speed from the content's movement since
 * the last frame; afterwards it spends that speed as a glide. A velocity set from outside glides
 * in the same way.
 */
#include "engine/ui/ScrollRect.h"

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(ScrollRect);

namespace {

/// The share of its speed that a glide keeps after one second.
constexpr float kGlideKept = 0.05f;
constexpr float kRestingSpeed = 10;
/// How quickly the measured speed follows the finger.
constexpr float kSpeedResponse = 15;

}  // namespace

void ScrollRect::fields(Fields& field) {
    field("content", content);
    field("horizontal", horizontal);
    field("vertical", vertical);
    field("inertia", inertia);
}

// Works in the space of the content's parent. A view from -50 to 50 and content hung from its top,
// from -300 to 0, give y from 50, with the top in view, to 250, with the bottom in view. Content
// only 40 high gives 50 for both.
Rect ScrollRect::travel() const {
    const ObjectRef space = content->parent();
    const Vec2 a = space->toLocal(object()->toWorld(object()->box().min));
    const Vec2 b = space->toLocal(object()->toWorld(object()->box().max));
    const Vec2 low = glm::max(a, b) - content->box().max * content->localScale;
    const Vec2 high = glm::min(a, b) - content->box().min * content->localScale;
    // Content smaller than the view stays at its left and top.
    return {{std::min(low.x, high.x), low.y}, {high.x, std::max(low.y, high.y)}};
}

Vec2 ScrollRect::normalizedPosition() const {
    const Rect range = travel();
    // The divisor is at least 1, so that content without room to travel does not cause a division
    // by zero.
    return (range.max - content->localPosition) / glm::max(range.size(), 1.f);
}

void ScrollRect::moveTo(Vec2 position) {
    const Rect range = travel();
    position = glm::clamp(position, range.min, range.max);
    if (horizontal) content->localPosition.x = position.x;
    if (vertical) content->localPosition.y = position.y;
}

void ScrollRect::onBeginDrag(const PointerEvent& event) {
    m_dragging = true;
    velocity = {0, 0};
    m_grip = content->localPosition - content->parent()->toLocal(event.world());
}

void ScrollRect::onDrag(const PointerEvent& event) {
    if (m_dragging) moveTo(content->parent()->toLocal(event.world()) + m_grip);
}

void ScrollRect::onStart() {
    m_lastPosition = content->localPosition;
}

void ScrollRect::onUpdate() {
    const float dt = Time::delta();
    if (m_dragging && inertia && dt > 0) {
        // A frame of 0.02 s moves the velocity 0.3 of the way to the newest speed, which evens out
        // jerky input.
        velocity =
            glm::mix(velocity, (content->localPosition - m_lastPosition) / dt, std::min(1.f, dt * kSpeedResponse));
    } else if (velocity != Vec2(0)) {
        const Vec2 before = content->localPosition;
        moveTo(before + velocity * dt);
        // The power makes the decay independent of the frame rate: a speed of 1000 falls to 50
        // within one second.
        velocity *= std::pow(kGlideKept, dt);
        // A glide also ends once it no longer moves the content, as at the end of the travel.
        if (glm::length(velocity) < kRestingSpeed || content->localPosition == before) velocity = {0, 0};
    }
    // Stored only after the speed was measured against the old position; the comparison also
    // catches moves made by other code.
    if (std::exchange(m_lastPosition, content->localPosition) != content->localPosition) {
        onValueChanged.emit(normalizedPosition());
    }
}

}  // namespace lumo
