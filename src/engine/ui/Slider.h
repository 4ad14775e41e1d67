#pragma once

#include "engine/input/PointerHandler.h"

namespace lumo {

/// A value that is dragged along the width of its object's box, or along that of the handle's parent if that has one.
/// Turn or mirror the object for another direction.
class Slider : public PointerHandler {
public:
    float value() const { return m_value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    /// Moves the value into the range, without notice.
    void setRange(float min, float max);

    bool wholeNumbers = false;
    bool interactable = true;
    ObjectRef handle;
    /// Is wiped away from the right as the value falls.
    ObjectRef fill;
    Signal<float> onValueChanged;

    bool takesPresses() const override { return interactable; }
    bool takesDrags() const override { return interactable; }
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void fields(Fields& field) override;

private:
    void onAwake() override { setValueWithoutNotify(m_value); }
    ObjectRef track() const;
    float fraction() const;
    float fractionAt(Vec2 world) const;

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    /// Where the handle was taken hold of, so that it does not jump under the finger.
    float m_grip = 0;
};

}  // namespace lumo
