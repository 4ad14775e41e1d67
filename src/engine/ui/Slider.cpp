/*
 * Keeps one value within its range and places the handle and the fill to match. Presses and drags
 * become a fraction of the track's width and then a value; changes end in setValueWithoutNotify(),
 * which rounds, clamps and redraws. The minimum must not exceed the maximum, as std::clamp
 * requires.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Graphics.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(Slider);

void Slider::fields(Fields& field) {
    field("value", m_value);
    field("min", m_min);
    field("max", m_max);
    field("wholeNumbers", wholeNumbers);
    field("interactable", interactable);
    field("handle", handle);
    field("fill", fill);
}

// A parent without width is passed over, as fractionAt() divides by the width.
ObjectRef Slider::track() const {
    return handle && handle->parent()->size.x > 0 ? handle->parent() : object();
}

float Slider::fraction() const {
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
}

float Slider::fractionAt(Vec2 world) const {
    return (track()->toLocal(world).x - track()->box().min.x) / track()->size.x;
}

void Slider::setValue(float value) {
    const float before = m_value;
    setValueWithoutNotify(value);
    // Compared after rounding and clamping: at a maximum of 1, setValue(5) changes nothing and
    // emits nothing.
    if (m_value != before) onValueChanged.emit(m_value);
}

void Slider::setValueWithoutNotify(float value) {
    m_value = std::clamp(wholeNumbers ? std::round(value) : value, m_min, m_max);
    if (handle) handle->localPosition.x = track()->box().at({fraction(), 0}).x;
    if (fill) fill->getOrAdd<Wipe>()->hidden.z = 1 - fraction();
}

void Slider::setRange(float min, float max) {
    m_min = min;
    m_max = max;
    setValueWithoutNotify(m_value);
}

void Slider::onPointerDown(const PointerEvent& event) {
    const bool onHandle = handle && handle->worldBox().contains(event.world());
    // A handle at 0.5 that is pressed at 0.53 gives a grip of 0.03, which onDrag() takes off
    // again. A press elsewhere has no grip and moves the value there at once.
    m_grip = onHandle ? fractionAt(event.world()) - fraction() : 0;
    if (!onHandle) onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    setValue(std::lerp(m_min, m_max, fractionAt(event.world()) - m_grip));
}

}  // namespace lumo
