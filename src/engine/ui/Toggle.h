#pragma once

#include "engine/input/PointerHandler.h"

namespace lumo {

class Toggle;

/// Keeps at most one of the toggles that name it on.
class ToggleGroup : public Component {
public:
    /// Whether a click may switch off the one that is on. Code always may.
    bool allowSwitchOff = true;

    void fields(Fields& field) override;

private:
    friend class Toggle;
    Ref<Toggle> m_on;
};

/// A flag that a click flips.
class Toggle : public PointerHandler {
public:
    bool isOn() const { return m_isOn; }
    void setOn(bool on);

    /// False leaves the flipping to code.
    bool interactable = true;
    Ref<ToggleGroup> group;
    /// Shown while it is on.
    ObjectRef checkmark;
    Signal<bool> onValueChanged;

    bool takesPresses() const override { return interactable; }
    void onPointerClick(const PointerEvent&) override;
    void fields(Fields& field) override;

private:
    void onAwake() override;

    bool m_isOn = false;
};

}  // namespace lumo
